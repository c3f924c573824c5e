#pragma once

// The texts of the German text tables whose English counterpart (same file, section and key, or
// same line of MENUES.TXT) differs: with English active, none of them may show anywhere.

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "resources/cp1252.h"
#include "resources/text_rules.h"

namespace vorlan::test {

// "file|section|key" (or "MENUES.TXT|line") to the text, line breaks ("\n" in the files) and
// menu mnemonics ('&') taken out.
inline std::map<std::string, std::string> ReadTextTable(const std::string& languageFolder) {
    std::map<std::string, std::string> table;
    for (const char* file :
         {"STRINGS.TXT", "HEADERS.TXT", "TYPES.TXT", "TOOLTIPS.TXT", "MENUES.TXT"}) {
        std::ifstream in(languageFolder + file, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in), {}};
        std::string section;
        int lineNumber = 0;
        std::size_t begin = 0;
        while (begin < content.size()) {
            const auto feed = content.find('\n', begin);
            std::string line(TrimRight(std::string_view(content).substr(
                begin, feed == std::string::npos ? std::string::npos : feed - begin)));
            begin = feed == std::string::npos ? content.size() : feed + 1;
            ++lineNumber;
            std::string key;
            std::string text;
            if (std::string_view(file) == "MENUES.TXT") {
                key = std::to_string(lineNumber);
                text = line;
            } else if (!line.empty() && line.front() == '[') {
                section = line;
                continue;
            } else if (const auto equals = line.find('='); equals != std::string::npos) {
                key = section + "|" + line.substr(0, equals);
                text = line.substr(equals + 1);
            } else {
                continue;
            }
            std::string clean;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text.compare(i, 2, "\\n") == 0) {
                    clean += ' ';
                    ++i;
                } else if (text[i] != '&') {
                    clean += text[i];
                }
            }
            table[std::string(file) + "|" + key] = Cp1252ToUtf8(clean);
        }
    }
    return table;
}

// Texts of at least three characters, so that no unit or abbreviation counts.
inline std::set<std::string> GermanOnlyTexts(const std::string& iniFolder) {
    const auto german = ReadTextTable(iniFolder + "Deutsch/");
    const auto english = ReadTextTable(iniFolder + "English/");
    std::set<std::string> only;
    for (const auto& [key, text] : german) {
        const auto other = english.find(key);
        if (text.size() >= 3 && (other == english.end() || other->second != text))
            only.insert(text);
    }
    for (const auto& [key, text] : english)
        only.erase(text);  // the same words elsewhere in English
    return only;
}

// A shown text without mnemonics and line breaks, as GermanOnlyTexts holds them.
inline std::string ShownForm(std::string text) {
    std::string clean;
    for (char c : text) {
        if (c == '\n')
            clean += ' ';
        else if (c != '&')
            clean += c;
    }
    return clean;
}

// Whether a shown text is a German-only text of the text tables, or holds a long one.
inline bool IsGermanOnly(const std::string& shown) {
    static const std::set<std::string> german = GermanOnlyTexts(VORLAN_DATA_DIR "/INI/");
    const std::string form = ShownForm(shown);
    for (const std::string& only : german) {
        if (form == only || (only.size() >= 12 && form.find(only) != std::string::npos))
            return true;
    }
    return false;
}

}  // namespace vorlan::test
