#pragma once

#include <string>

#include "resources/texts.h"

namespace vorlan {

// The texts of the About box: the product texts of CONFIG.INI (shown even when empty), the
// program's own file version and the licence notice in the active language.
struct AboutTexts {
    std::string productVersion;  // PRODUCT/VERS
    std::string fileVersion;     // ABOUT/2 and the version, commas turned into points
    std::string copyright;       // PRODUCT/COPYRIGHT
    std::string companyName;     // PRODUCT/COMPNAME
    std::string licence;         // STRINGS.TXT ABOUT/1: free software under the GPL, version 3+
};

// `programVersion` is the program's version as its build states it ("0.1.0" or "0, 1, 0, 0").
AboutTexts LoadAboutTexts(const CVermischtes& texts, const std::string& configIniPath,
                          const std::string& programVersion);

}  // namespace vorlan
