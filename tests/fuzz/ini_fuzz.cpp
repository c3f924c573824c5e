// The text tables and configuration files live in the installation folder and the user's
// folders, where anyone may have edited them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resources/char_map_file.h"
#include "resources/colour_file.h"
#include "resources/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlan;
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    ParseCharMap(content);
    for (TextEncoding encoding : {TextEncoding::Cp1252, TextEncoding::Utf8}) {
        ParseColour(FindIniValue(content, "COL", "VIEWBG", encoding));
        // Setting a key and reading it back gives the value, whatever else the file holds.
        const auto updated = SetIniValue(content, "Main", "Cap", "Vorlan 2", encoding);
        if (!updated || FindIniValue(*updated, "MAIN", "CAP", encoding) != "Vorlan 2")
            std::abort();
    }
    return 0;
}
