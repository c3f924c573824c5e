#pragma once

#include <string>
#include <vector>

namespace vorlan {

// The clock types whose project files `uhrTypName` may open, from its section of
// CLOCKTYPEMAP.INI: keys "1", "2", ... read in turn up to the first missing or empty one.
std::vector<std::string> CompatibleClockTypes(const std::string& clockTypeMapPath,
                                              const std::string& uhrTypName);

// True when a project of `fileClockType` may be opened as `uhrTypName`: the same name
// (compared exactly, without consulting the map) or one the map lists.
bool AcceptsClockType(const std::string& clockTypeMapPath, const std::string& uhrTypName,
                      const std::string& fileClockType);

}  // namespace vorlan
