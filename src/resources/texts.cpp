/*
 * Finds texts by file, section and key, or by line number. The named getters each fix a file name
 * and go through GetIniText, which resolves the path, reads the value and converts its line-break
 * marks. ReadLine shares the path resolution but returns its line with those marks untouched. The
 * two folders are the only state kept, so a call to SetIniFolder takes effect with the next
 * lookup.
 */
#include "resources/texts.h"

#include <utility>

#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/ini_file.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

// The two characters backslash and n stand for a line break in the text files.
std::string ApplyLineBreaks(std::string text, bool singleLine) {
    const std::string replacement = singleLine ? "" : "\n";
    // The search resumes behind the inserted text, so each pass leaves the pair it handled behind
    // and the loop ends.
    for (std::size_t pos = text.find("\\n"); pos != std::string::npos;
         pos = text.find("\\n", pos + replacement.size())) {
        text.replace(pos, 2, replacement);
    }
    return text;
}

}  // namespace

CVermischtes::CVermischtes(std::string iniFolder, std::string languageFolder) {
    SetIniFolder(std::move(iniFolder), std::move(languageFolder));
}

void CVermischtes::SetIniFolder(std::string iniFolder, std::string languageFolder) {
    // An empty name is stored without a slash, because FilePath takes an empty m_languageFolder to
    // mean that no language is active.
    m_iniFolder = iniFolder.empty() ? std::string() : WithTrailingSlash(std::move(iniFolder));
    m_languageFolder =
        languageFolder.empty() ? std::string() : WithTrailingSlash(std::move(languageFolder));
}

std::string CVermischtes::FilePath(const std::string& file) const {
    if (file.find('/') != std::string::npos)
        return ResolvePath(file);
    if (!m_languageFolder.empty()) {
        // ResolveInFolder returns a path even for a name it cannot find, so PathExists has to
        // decide. The choice is made per file: a key missing from the language's file is not
        // looked up in the common one.
        if (std::string own = ResolveInFolder(m_languageFolder, file); PathExists(own))
            return own;
    }
    return ResolveInFolder(m_iniFolder, file);
}

std::string CVermischtes::GetIniText(const std::string& file, const std::string& section,
                                     const std::string& key, bool singleLine) const {
    return ApplyLineBreaks(ReadIniValue(FilePath(file), section, key), singleLine);
}

std::string CVermischtes::GetString(const std::string& section, const std::string& key) const {
    return GetIniText("STRINGS.TXT", section, key, false);
}

std::string CVermischtes::GetHeader(const std::string& section, const std::string& key,
                                    bool singleLine) const {
    return GetIniText("HEADERS.TXT", section, key, singleLine);
}

std::string CVermischtes::GetType(const std::string& section, const std::string& key) const {
    return GetIniText("TYPES.TXT", section, key, false);
}

std::string CVermischtes::GetColorText(const std::string& section, const std::string& key) const {
    return GetIniText("COLORS.TXT", section, key, false);
}

std::string CVermischtes::GetTooltip(const std::string& section, const std::string& key) const {
    return GetIniText("TOOLTIPS.TXT", section, key, false);
}

std::string CVermischtes::ReadLine(const std::string& file, int n) const {
    std::string content;
    if (n < 1 || ReadFileBytes(FilePath(file), content) != ReadStatus::Ok)
        return {};
    std::size_t begin = 0;
    // Skips n - 1 line feeds; for n = 3 that is two, and a file with fewer gives the empty text.
    for (int line = 1; line < n; ++line) {
        const auto feed = content.find('\n', begin);
        if (feed == std::string::npos)
            return {};
        begin = feed + 1;
    }
    // True when the last line feed skipped ends the file, as no line follows it.
    if (begin >= content.size())
        return {};
    const auto feed = content.find('\n', begin);
    const std::string_view line = std::string_view(content).substr(
        begin, feed == std::string::npos ? std::string::npos : feed - begin);
    // Trimming also removes the carriage return of a CR LF line end.
    return Cp1252ToUtf8(TrimRight(line));
}

namespace {

std::string PlaceName(const CVermischtes& texts, const char* section, const std::string& german) {
    std::string name = texts.GetString(section, german);
    // A missing key and an empty value look the same here, so both give the German name.
    return name.empty() ? german : name;
}

}  // namespace

std::string CountryName(const CVermischtes& texts, const std::string& german) {
    return PlaceName(texts, "LAENDER", german);
}

std::string CityName(const CVermischtes& texts, const std::string& german) {
    return PlaceName(texts, "STAEDTE", german);
}

}  // namespace vorlan
