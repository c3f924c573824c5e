#pragma once

#include <string>
#include <string_view>

#include "resources/char_map.h"

namespace vorlan {

// The character map from the bytes of MAPLIST.TXT: exactly 127 lines, each "code,character",
// the character optionally in double quotes (then the one after the opening quote counts). A
// line without a comma gives code 0 and its first character; missing lines stay zero.
CharMap ParseCharMap(std::string_view content);

// From the file; a file that cannot be read leaves the map all zero.
CharMap ReadCharMap(const std::string& path);

}  // namespace vorlan
