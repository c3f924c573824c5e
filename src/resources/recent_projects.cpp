/*
 * Keeps one last project path per clock type, each in a section named after the type, and looks it
 * up again. No state is held between calls: callers pass the file path each time, and
 * AddRecentProject replaces the single entry that the two lookups read.
 */
#include "resources/recent_projects.h"

#include <filesystem>
#include <system_error>

#include "resources/clock_type_map.h"
#include "resources/folder_paths.h"
#include "resources/ini_file.h"
#include "resources/xdg_folders.h"

namespace vorlan {

namespace {
constexpr std::size_t kRecentPathMaxChars = 1023;
}

std::string RecentProjectsPath() {
    return UserDataFolder() + "DAZARAZIZIDIRODAZU.ini";
}

bool AddRecentProject(const std::string& recentFile, const std::string& uhrTypName,
                      const std::string& projectPath, std::string* error) {
    // Counts as success, and the entry stored earlier stays.
    if (projectPath.empty())
        return true;
    std::error_code ignored;
    // A failure here is not reported by itself; the result of the write below is what the caller
    // gets.
    std::filesystem::create_directories(FolderOf(recentFile), ignored);
    return WriteIniValue(recentFile, uhrTypName, "1", projectPath, TextEncoding::Utf8, error);
}

std::string GetRecentProject(const std::string& recentFile, const std::string& uhrTypName) {
    return ReadIniValue(recentFile, uhrTypName, "1", TextEncoding::Utf8, kRecentPathMaxChars);
}

std::string FindLastProject(const std::string& recentFile, const std::string& clockTypeMapPath,
                            const std::string& uhrTypName) {
    if (std::string path = GetRecentProject(recentFile, uhrTypName); !path.empty())
        return path;
    // Reached only when the type has no path of its own. A path is returned as stored, without
    // checking that the project still exists.
    for (const std::string& type : CompatibleClockTypes(clockTypeMapPath, uhrTypName)) {
        if (std::string path = GetRecentProject(recentFile, type); !path.empty())
            return path;
    }
    return {};
}

}  // namespace vorlan
