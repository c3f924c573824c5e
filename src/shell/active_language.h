#pragma once

#include <string>

namespace vorlan {

// The language whose texts are active: the LANG.TXT language whose STRINGS.TXT is the active
// STRINGS.TXT of the INI folder, byte for byte; empty when none is.
std::string ActiveLanguage(const std::string& iniFolder);

// The locale of a language folder for the toolkit's own texts ("de" for Deutsch); empty when
// the toolkit's English is right.
std::string LanguageLocale(const std::string& language);

}  // namespace vorlan
