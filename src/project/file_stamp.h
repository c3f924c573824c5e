#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorlan {

// What tells one version of a file on the disk from another: a save by another program, or by
// another instance of this one, changes at least one of these.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at `path` (a symbolic link is followed); nothing when there is none.
std::optional<FileStamp> StampOfFile(const std::string& path);

}  // namespace vorlan
