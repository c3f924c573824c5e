#pragma once

#include <string>

#include "resources/language_switch.h"

namespace vorlan {

// The locale of a language folder for the toolkit's own texts ("de" for Deutsch); empty when
// the toolkit's English is right.
std::string LanguageLocale(const std::string& language);

}  // namespace vorlan
