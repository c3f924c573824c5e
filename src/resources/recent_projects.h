#pragma once

#include <string>

namespace vorlan {

// The file of the last project per clock type, in the per-user data folder. UTF-8, so that
// any path can be kept.
std::string RecentProjectsPath();

// Key "1" of section `uhrTypName` becomes `projectPath` (file and section created as needed).
// Nothing happens for an empty path.
bool AddRecentProject(const std::string& recentFile, const std::string& uhrTypName,
                      const std::string& projectPath, std::string* error = nullptr);

// Key "1" of section `uhrTypName` (at most 1023 characters); empty when there is none.
std::string GetRecentProject(const std::string& recentFile, const std::string& uhrTypName);

// The last project of `uhrTypName`, else the first last project of the clock types it may
// open, in the order of the clock type map. Empty when none is known.
std::string FindLastProject(const std::string& recentFile, const std::string& clockTypeMapPath,
                            const std::string& uhrTypName);

}  // namespace vorlan
