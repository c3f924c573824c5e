#pragma once

#include <string>

#include "resources/texts.h"

namespace vorlan {

// The texts of the About box: the product texts of CONFIG.INI (shown even when empty), the
// program's own file version and the licence notice in the active language. The legal notice
// and the company name are words: the active language's texts give them where they have them.
struct AboutTexts {
    std::string productVersion;  // PRODUCT/VERS
    std::string fileVersion;     // ABOUT/2 and the version, commas turned into points
    std::string copyright;       // ABOUT/401, else PRODUCT/COPYRIGHT
    std::string companyName;     // ABOUT/402, else PRODUCT/COMPNAME
    std::string licence;         // STRINGS.TXT ABOUT/1: free software under the GPL, version 3+
};

// `programVersion` is the program's version as its build states it ("0.1.0" or "0, 1, 0, 0").
AboutTexts LoadAboutTexts(const CVermischtes& texts, const std::string& configIniPath,
                          const std::string& programVersion);

}  // namespace vorlan
