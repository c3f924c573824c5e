/*
 * Looks up which clock types a given type accepts and answers the yes-or-no question from that
 * list. An identical name is accepted before the map file is read, so it works even when the file
 * is unreadable.
 */
#include "resources/clock_type_map.h"

#include <algorithm>

#include "resources/file_io.h"
#include "resources/ini_file.h"

namespace vorlan {

std::vector<std::string> CompatibleClockTypes(const std::string& clockTypeMapPath,
                                              const std::string& uhrTypName) {
    std::vector<std::string> types;
    std::string content;
    if (ReadFileBytes(clockTypeMapPath, content) != ReadStatus::Ok)
        return types;
    // With keys 1, 2 and 4 present the loop stops at 3 and returns two types.
    for (int key = 1;; ++key) {
        std::string type =
            FindIniValue(content, uhrTypName, std::to_string(key), TextEncoding::Cp1252);
        if (type.empty())
            break;
        types.push_back(std::move(type));
    }
    return types;
}

bool AcceptsClockType(const std::string& clockTypeMapPath, const std::string& uhrTypName,
                      const std::string& fileClockType) {
    if (fileClockType == uhrTypName)
        return true;
    // The lookup runs one way: a type listed under another does not thereby accept that one's
    // projects.
    const auto types = CompatibleClockTypes(clockTypeMapPath, uhrTypName);
    return std::find(types.begin(), types.end(), fileClockType) != types.end();
}

}  // namespace vorlan
