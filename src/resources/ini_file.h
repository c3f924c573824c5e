#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// Encoding of a section-and-key file. The installation data is Windows-1252; the per-user
// files the program keeps for itself are UTF-8, so that any path can be stored.
enum class TextEncoding { Cp1252, Utf8 };

inline constexpr std::size_t kIniValueMaxChars = 511;

// Section-and-key files as the desktop the data files come from reads them: a line "[name]"
// opens a section, "key=value" lines follow; names, keys and values are trimmed of white
// space; section names and keys compare without regard to case; the first matching section
// and in it the first matching key win; a value enclosed in a pair of equal quotes loses them;
// a value is cut at `maxChars` characters. Anything missing gives the empty text. Texts are
// UTF-8 on both sides of these functions.
std::string FindIniValue(std::string_view content, std::string_view section, std::string_view key,
                         TextEncoding encoding, std::size_t maxChars = kIniValueMaxChars);

// The content with one key set: the first matching key line of the first matching section is
// replaced, a missing key is added after the last line of its section, a missing section is
// added at the end. Every other byte stays as it was. Nothing when the texts cannot be stored:
// a character the encoding lacks, a line break, an empty section or key, a key with '=' or
// white space at its ends, a section name with ']'.
std::optional<std::string> SetIniValue(std::string_view content, std::string_view section,
                                       std::string_view key, std::string_view value,
                                       TextEncoding encoding);

// The same on files; a missing or unreadable file reads as empty.
std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                         TextEncoding encoding = TextEncoding::Cp1252,
                         std::size_t maxChars = kIniValueMaxChars);

// Creates the file when needed and replaces it safely (see WriteFileReplacing). On failure
// `error` holds the reason and the file is unchanged.
bool WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value, TextEncoding encoding = TextEncoding::Cp1252,
                   std::string* error = nullptr);

}  // namespace vorlan
