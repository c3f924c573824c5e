/*
 * Gathers the About box texts from the given INI file's product section and the language texts,
 * changing only a copy of the version.
 */
#include "resources/about_texts.h"

#include <algorithm>

namespace vorlan {

AboutTexts LoadAboutTexts(const CVermischtes& texts, const std::string& configIniPath,
                          const std::string& programVersion) {
    const auto product = [&](const char* key) {
        return texts.GetIniText(configIniPath, "PRODUCT", key, false);
    };
    std::string version = programVersion;
    std::ranges::replace(version, ',', '.');
    // These values fill AboutTexts by position, so their order must match its members.
    return {product("VERS"), texts.GetString("ABOUT", "2") + " " + version, product("COPYRIGHT"),
            product("COMPNAME"), texts.GetString("ABOUT", "1")};
}

}  // namespace vorlan
