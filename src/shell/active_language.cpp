#include "shell/active_language.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "resources/folder_paths.h"
#include "resources/language_switch.h"

namespace vorlan {

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string ActiveLanguage(const std::string& iniFolder) {
    const auto active = ReadFile(ResolveInFolder(iniFolder, "STRINGS.TXT"));
    if (!active)
        return {};
    for (const std::string& language : ReadLanguageNames(iniFolder)) {
        if (ReadFile(ResolveInFolder(iniFolder, language + "/STRINGS.TXT")) == active)
            return language;
    }
    return {};
}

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
