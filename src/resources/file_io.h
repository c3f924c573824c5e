#pragma once

#include <string>
#include <string_view>

namespace vorlan {

// Result of reading a whole file.
enum class ReadStatus { Ok, Missing, Failed };

// Reads the whole file into `bytes`. On Failed, `error` holds the system's text of the failure.
ReadStatus ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr);

// Replaces the file's content without ever leaving it half written: the bytes go to a new
// file in the same folder, which is flushed to the disk and then renamed over the old one. A
// symbolic link is followed, so the file it points to is replaced. The new file keeps the
// permissions of the old one (or the usual ones after the umask for a new file). On failure
// the old file is untouched and `error` holds the system's text of the failure.
bool WriteFileReplacing(const std::string& path, std::string_view bytes,
                        std::string* error = nullptr);

// Copies a file over `target` the same way.
bool CopyFileReplacing(const std::string& source, const std::string& target,
                       std::string* error = nullptr);

// The system's description of an errno value.
std::string SystemErrorText(int errorNumber);

// True when anything (file, folder, link) exists at the path.
bool PathExists(const std::string& path);

}  // namespace vorlan
