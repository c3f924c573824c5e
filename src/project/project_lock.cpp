/*
 * Marks a project file as open in this process through a small lock file, whose name is a hash of
 * the project file's resolved path. Hold gives up the previous lock and writes a new one unless
 * another running process has it; OtherHolder answers that question without changing anything. A
 * lock counts only while the process recorded in it runs, so one left behind by a crash blocks
 * nobody.
 */
#include "project/project_lock.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "resources/file_io.h"
#include "resources/xdg_folders.h"

namespace vorlan {

namespace {

constexpr std::size_t kLockFileMaxBytes = 256;

// The same file reached through another link or a relative path gets the same lock.
std::string RealPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    // A path that cannot be resolved is hashed as given. weakly_canonical also accepts a path
    // whose last parts do not exist yet.
    return error ? path : real.string();
}

// FNV-1a: a stable name for a path of any length and any characters.
std::string HashName(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    // Sixteen hex digits and the terminating zero.
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace

std::string ProjectLockFolder() {
    std::string base = RuntimeFolder();
    if (base.empty())
        base = StateHomeFolder();
    return MadeSubfolder(base, "vorlan/locks/");
}

ProjectLock::ProjectLock(std::string folder, ProcessIdentity self)
    : m_folder(std::move(folder)), m_self(self) {}

ProjectLock::~ProjectLock() {
    Release();
}

std::string ProjectLock::LockFileOf(const std::string& path) const {
    return m_folder + HashName(RealPath(path)) + ".lock";
}

std::optional<ProcessIdentity> ProjectLock::HolderOf(const std::string& lockFile) const {
    std::string text;
    if (ReadFileBytes(lockFile, text, nullptr, kLockFileMaxBytes) != ReadStatus::Ok)
        return std::nullopt;
    const std::optional<ProcessIdentity> holder = DecodeProcess(text);
    if (!holder || !IsRunning(*holder))
        return std::nullopt;
    return holder;
}

std::optional<ProcessIdentity> ProjectLock::OtherHolder(const std::string& path) const {
    if (m_folder.empty() || path.empty())
        return std::nullopt;
    const std::optional<ProcessIdentity> holder = HolderOf(LockFileOf(path));
    if (holder && *holder == m_self)
        return std::nullopt;
    return holder;
}

void ProjectLock::Hold(const std::string& path) {
    if (path == m_path)
        return;
    Release();
    m_path = path;
    // The path is already recorded here, so HeldPath names the file even when no lock is taken;
    // m_lockFile then stays empty and Release has nothing to remove.
    if (m_folder.empty() || path.empty() || OtherHolder(path))
        return;
    const std::string lockFile = LockFileOf(path);
    if (WriteFileReplacing(lockFile, EncodeProcess(m_self) + "\n"))
        m_lockFile = lockFile;
}

// Only a lock that still names this instance is removed.
void ProjectLock::Release() {
    if (!m_lockFile.empty()) {
        // Read again from disk, because another instance may have replaced the lock since Hold
        // wrote it.
        const std::optional<ProcessIdentity> holder = HolderOf(m_lockFile);
        if (holder && *holder == m_self)
            ::unlink(m_lockFile.c_str());
    }
    m_lockFile.clear();
    m_path.clear();
}

}  // namespace vorlan
