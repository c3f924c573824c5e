/*
 * Turns the character map file into a fixed table, one line per slot. ReadCharMap loads the whole
 * file and passes it to ParseCharMap, which cuts the lines and has ParseLine split each one.
 */
#include "resources/char_map_file.h"

#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

char32_t CharacterAt(std::string_view text, std::size_t pos) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    return pos < text.size() ? Cp1252ToCodePoint(static_cast<unsigned char>(text[pos])) : 0;
}

CharMapPair ParseLine(std::string_view line) {
    const auto comma = line.find(',');
    if (comma == std::string_view::npos)
        return CharMapPair{0, CharacterAt(line, 0)};
    // Only the first comma separates, so 44,"," gives code 44 and the comma itself as character.
    std::size_t pos = comma + 1;
    if (pos < line.size() && line[pos] == '"')
        ++pos;
    return CharMapPair{ParseLeadingInt(line.substr(0, comma)), CharacterAt(line, pos)};
}

}  // namespace

CharMap ParseCharMap(std::string_view content) {
    CharMap map{};
    std::size_t begin = 0;
    for (std::size_t i = 0; i < kCharMapSize && begin < content.size(); ++i) {
        const auto feed = content.find('\n', begin);
        std::string_view line = content.substr(
            begin, feed == std::string_view::npos ? std::string_view::npos : feed - begin);
        // Only the line ending goes: a space can be the mapped character.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // An empty line still uses up its slot as a zero pair, so later lines keep their index.
        map[i] = ParseLine(line);
        begin = feed == std::string_view::npos ? content.size() : feed + 1;
    }
    return map;
}

CharMap ReadCharMap(const std::string& path) {
    std::string content;
    if (ReadFileBytes(path, content) != ReadStatus::Ok)
        return CharMap{};
    return ParseCharMap(content);
}

}  // namespace vorlan
