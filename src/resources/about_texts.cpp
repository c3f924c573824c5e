/*
 * Gathers the texts of the About box from the language's texts, CONFIG.INI and the version passed
 * in.
 */
#include "resources/about_texts.h"

#include <algorithm>

namespace vorlan {

AboutTexts LoadAboutTexts(const CVermischtes& texts, const std::string& configIniPath,
                          const std::string& programVersion) {
    const auto product = [&](const char* key) {
        return texts.GetIniText(configIniPath, "PRODUCT", key, false);
    };
    // A product line in the active language where its texts have one, else CONFIG.INI's.
    const auto spoken = [&](const char* textKey, const char* productKey) {
        std::string text = texts.GetString("ABOUT", textKey);
        return text.empty() ? product(productKey) : text;
    };
    std::string version = programVersion;
    // Only the commas change: "0, 1, 0, 0" becomes "0. 1. 0. 0", spaces kept.
    std::ranges::replace(version, ',', '.');
    // Filled by position, so the order must follow the fields of AboutTexts; all are strings, and
    // a swap would still compile.
    return {product("VERS"), texts.GetString("ABOUT", "2") + " " + version,
            spoken("401", "COPYRIGHT"), spoken("402", "COMPNAME"), texts.GetString("ABOUT", "1")};
}

}  // namespace vorlan
