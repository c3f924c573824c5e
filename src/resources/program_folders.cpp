#include "resources/program_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/xdg_folders.h"

namespace vorlan {

namespace fs = std::filesystem;

std::string ProgramFolders::IniFolder() const {
    return WithTrailingSlash(ResolveInFolder(writableOrdner, "INI"));
}

std::string ProgramFolders::DataFile(const std::string& relative) const {
    if (writableOrdner != programmOrdner) {
        const std::string copy = ResolveInFolder(writableOrdner, relative);
        if (PathExists(copy))
            return copy;
    }
    return ResolveInFolder(programmOrdner, relative);
}

std::string ProgramFolders::WritableFile(const std::string& relative) const {
    // A folder the copy does not have yet gets the installation's spelling.
    const std::string base = WithTrailingSlash(programmOrdner);
    const std::string installed = ResolveInFolder(base, relative);
    return ResolveInFolder(writableOrdner, installed.substr(base.size()));
}

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return WithTrailingSlash(fs::current_path(error).string());
    return WithTrailingSlash(program.parent_path().string());
}

std::string FindProgramFolder(const std::string& executableFolder) {
    if (const char* home = std::getenv("VORLAN_HOME"); home != nullptr && home[0] != '\0') {
        return WithTrailingSlash(home);
    }
    const std::string folder = WithTrailingSlash(executableFolder);
    if (IsDirectory(ResolveInFolder(folder, "INI")))
        return folder;
    return WithTrailingSlash(fs::path(folder + "../share/vorlan").lexically_normal().string());
}

namespace {

bool Writable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Copies INI/ under a temporary name first, so that an interrupted copy is never taken for a
// complete one at the next start.
bool CopyIniFolder(const std::string& programmOrdner, const std::string& target) {
    std::error_code error;
    fs::create_directories(target, error);
    if (error)
        return false;
    const fs::path partial = target + "INI.partial";
    fs::remove_all(partial, error);
    fs::copy(ResolveInFolder(programmOrdner, "INI"), partial,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        return false;
    // The installed files may be read-only; the copy exists to be written.
    for (const auto& entry : fs::recursive_directory_iterator(partial, error)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, error);
    }
    fs::permissions(partial, fs::perms::owner_all, fs::perm_options::add, error);
    fs::rename(partial, target + "INI", error);
    return !error;
}

}  // namespace

bool IsProgramFolderWritable(const std::string& programmOrdner) {
    for (const char* name : {"INI", "PIC", "hlp"}) {
        const std::string folder = ResolveInFolder(programmOrdner, name);
        if (IsDirectory(folder) && !Writable(folder))
            return false;
    }
    return IsDirectory(ResolveInFolder(programmOrdner, "INI")) || Writable(programmOrdner);
}

ProgramFolders PrepareProgramFolders(const std::string& programmOrdner) {
    return PrepareProgramFolders(programmOrdner, IsProgramFolderWritable(programmOrdner));
}

ProgramFolders PrepareProgramFolders(const std::string& programmOrdner, bool writable) {
    ProgramFolders folders;
    folders.programmOrdner = WithTrailingSlash(programmOrdner);
    folders.writableOrdner = folders.programmOrdner;
    if (writable)
        return folders;
    const std::string copy = UserDataFolder();
    if (copy.empty())
        return folders;
    if (IsDirectory(ResolveInFolder(copy, "INI")) || CopyIniFolder(folders.programmOrdner, copy)) {
        folders.writableOrdner = copy;
    }
    return folders;
}

}  // namespace vorlan
