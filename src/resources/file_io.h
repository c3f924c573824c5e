#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// Result of reading a whole file. TooLarge: the file holds more than the reader can use.
enum class ReadStatus { Ok, Missing, Failed, TooLarge };

// The most a section-and-key or text file of the program is read up to; the largest of them
// is a few kilobytes.
inline constexpr std::size_t kTextFileMaxBytes = std::size_t{1} << 20;

// Reads the whole file into `bytes`, never more than `maxBytes` + 1 bytes of it: a larger file
// gives TooLarge with `bytes` empty, so no file can make the program run out of memory. A
// folder, a device or a socket is refused (Failed) without being read, a FIFO is read like a
// file. On Failed and TooLarge, `error` says why.
ReadStatus ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr,
                         std::size_t maxBytes = kTextFileMaxBytes);

// The first `count` bytes of a regular file, fewer when it is shorter; nothing when the path
// names no regular file or it cannot be read. Never waits on a FIFO or a device.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t count);

// Replaces the file's content without ever leaving it half written: the bytes go to a new
// file in the same folder, which is flushed to the disk and then renamed over the old one. A
// symbolic link is followed, so the file it points to is replaced. The new file keeps the
// permissions of the old one (or the usual ones after the umask for a new file). A folder, a
// device or a FIFO at the path is refused. On failure the old file is untouched and `error`
// holds the reason.
bool WriteFileReplacing(const std::string& path, std::string_view bytes,
                        std::string* error = nullptr);

// The largest file CopyFileReplacing copies.
inline constexpr std::size_t kCopyMaxBytes = std::size_t{64} << 20;

// Copies a file of at most kCopyMaxBytes over `target` the same way.
bool CopyFileReplacing(const std::string& source, const std::string& target,
                       std::string* error = nullptr);

// The system's description of an errno value.
std::string SystemErrorText(int errorNumber);

// True when anything (file, folder, link) exists at the path.
bool PathExists(const std::string& path);

}  // namespace vorlan
