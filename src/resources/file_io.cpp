#include "resources/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

#include "resources/folder_paths.h"

namespace vorlan {

namespace {

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    // Closes now and reports the result; close can report a failed delayed write.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

void SetError(std::string* error, int errorNumber) {
    if (error)
        *error = SystemErrorText(errorNumber);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a path names, with a symbolic link followed so that the link itself survives.
std::string FinalTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

std::string TemporaryName(const std::string& path) {
    static std::mt19937 generator{std::random_device{}()};
    return FolderOf(path) + "." + FileNameOf(path) + "." + std::to_string(generator() % 1000000) +
           ".tmp";
}

// A new file, created exclusively so that no other file is ever overwritten by accident.
int CreateTemporary(const std::string& path, std::string& temporary, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryName(path);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Files and FIFOs can be read; a folder, a device or a socket is refused with the reason.
bool ReadableKind(const struct stat& info, std::string* error) {
    if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode))
        return true;
    if (S_ISDIR(info.st_mode))
        SetError(error, EISDIR);
    else if (error)
        *error = "not a regular file";
    return false;
}

ReadStatus TooLarge(std::size_t maxBytes, std::string* error) {
    if (error)
        *error = "larger than " + std::to_string(maxBytes) + " bytes";
    return ReadStatus::TooLarge;
}

}  // namespace

std::string SystemErrorText(int errorNumber) {
    return std::strerror(errorNumber);
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

ReadStatus ReadFileBytes(const std::string& path, std::string& bytes, std::string* error,
                         std::size_t maxBytes) {
    bytes.clear();
    // Looked at before opening: opening a device can wait or act on the device.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int statError = errno;
        SetError(error, statError);
        return statError == ENOENT || statError == ENOTDIR ? ReadStatus::Missing
                                                           : ReadStatus::Failed;
    }
    if (!ReadableKind(info, error))
        return ReadStatus::Failed;
    if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return TooLarge(maxBytes, error);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) {
        const int openError = errno;
        SetError(error, openError);
        return openError == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    // The path may have been replaced in between.
    if (::fstat(fd.Get(), &info) != 0 || !ReadableKind(info, error))
        return ReadStatus::Failed;
    char buffer[65536];
    for (;;) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
        const ssize_t got = ::read(fd.Get(), buffer, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            SetError(error, errno);
            bytes.clear();
            return ReadStatus::Failed;
        }
        if (got == 0)
            return ReadStatus::Ok;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            bytes.clear();
            return TooLarge(maxBytes, error);
        }
    }
}

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t count) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes(count, '\0');
    std::size_t have = 0;
    while (have < count) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + have, count - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    return bytes;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* error) {
    const std::string target = FinalTarget(path);
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    // Only a file is replaced: renaming over a device or FIFO would put a file in its place.
    if (hadFile && !S_ISREG(old.st_mode)) {
        if (S_ISDIR(old.st_mode))
            SetError(error, EISDIR);
        else if (error)
            *error = "not a regular file";
        return false;
    }
    std::string temporary;
    FileDescriptor fd(CreateTemporary(target, temporary, 0666));
    if (!fd.Valid()) {
        SetError(error, errno);
        return false;
    }
    const auto fail = [&](int errorNumber) {
        ::unlink(temporary.c_str());
        SetError(error, errorNumber);
        return false;
    };
    if (hadFile && ::fchmod(fd.Get(), old.st_mode & 07777) != 0)
        return fail(errno);
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0)
        return fail(errno);
    if (!fd.Close())
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    // The rename itself is only durable once the folder is flushed; a failure here no longer
    // puts the content at risk, so it is not reported.
    const std::string folderPath = FolderOf(target);
    FileDescriptor folder(
        ::open(folderPath.empty() ? "." : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid())
        ::fsync(folder.Get());
    return true;
}

bool CopyFileReplacing(const std::string& source, const std::string& target, std::string* error) {
    std::string bytes;
    if (ReadFileBytes(source, bytes, error, kCopyMaxBytes) != ReadStatus::Ok) {
        if (error && error->empty())
            *error = SystemErrorText(ENOENT);
        return false;
    }
    return WriteFileReplacing(target, bytes, error);
}

}  // namespace vorlan
