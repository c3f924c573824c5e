#pragma once

#include <cstdio>
#include <string>
#include <type_traits>

namespace vorlan {

namespace detail {
inline const char* FormatArg(const std::string& text) {
    return text.c_str();
}
template <typename T>
requires std::is_arithmetic_v<T> || std::is_same_v<T, const char*> T FormatArg(T value) {
    return value;
}
}  // namespace detail

// printf-style composition of a message from one of the program's format strings
// ("%s <%s>\n%s", "Fehler FT_Open (%s)", ...), taking std::string for %s.
template <typename... Args>
std::string FormatText(const char* format, const Args&... args) {
    const int length = std::snprintf(nullptr, 0, format, detail::FormatArg(args)...);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, detail::FormatArg(args)...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace vorlan
