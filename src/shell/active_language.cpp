/*
 * Looks up a toolkit locale by the exact, case-sensitive language name; a name not in the table
 * gives an empty string.
 */
#include "shell/active_language.h"

#include <array>
#include <utility>

namespace vorlan {

std::string LanguageLocale(const std::string& language) {
    static constexpr std::array<std::pair<const char*, const char*>, 1> kLocales = {{
        {"Deutsch", "de"},
    }};
    for (const auto& [name, locale] : kLocales) {
        if (language == name)
            return locale;
    }
    return {};
}

}  // namespace vorlan
