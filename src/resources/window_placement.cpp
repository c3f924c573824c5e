#include "resources/window_placement.h"

#include <filesystem>
#include <system_error>

#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/xdg_folders.h"

namespace vorlan {

std::string WindowPlacementPath(const std::string& programName) {
    return UserDataFolder() + programName + ".ini";
}

bool SaveWindowPlacement(const std::string& path, std::span<const std::uint8_t> record,
                         std::string* error) {
    std::string bytes;
    const auto count = static_cast<std::uint32_t>(record.size());
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    std::error_code ignored;
    std::filesystem::create_directories(FolderOf(path), ignored);
    return WriteFileReplacing(path, bytes, error);
}

std::optional<std::vector<std::uint8_t>> LoadWindowPlacement(const std::string& path) {
    std::string bytes;
    if (ReadFileBytes(path, bytes) != ReadStatus::Ok || bytes.size() < 4)
        return std::nullopt;
    std::uint32_t count = 0;
    for (int i = 3; i >= 0; --i)
        count = (count << 8) | static_cast<unsigned char>(bytes[i]);
    if (bytes.size() - 4 < count)
        return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 4 + count);
}

}  // namespace vorlan
