/*
 * Looks up and edits values in section-and-key text held in memory, with thin wrappers that do the
 * same on files. The content is split into line records holding byte positions and views into it,
 * so it must outlive them and stay unchanged meanwhile. FindSection and then FindKey choose a
 * record; reading decodes its value, and writing splices a new line in at its positions. Because
 * the surrounding bytes are copied rather than rebuilt from the records, comments, blank lines and
 * odd spacing survive an edit.
 */
#include "resources/ini_file.h"

#include <cerrno>
#include <vector>

#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/text_rules.h"
#include "resources/utf8.h"

namespace vorlan {

namespace {

// Other covers blank lines and text without '='. No comment character is recognised, so ";a=b" is
// a Key line named ";a".
enum class LineKind { Section, Key, Other };

// One line of the file, as byte positions into the content.
struct IniLine {
    std::size_t begin = 0;
    std::size_t end = 0;   // before the line ending
    std::size_t next = 0;  // start of the next line
    LineKind kind = LineKind::Other;
    std::string_view name;   // section name or key, trimmed, in the file's encoding
    std::string_view value;  // trimmed value of a key line
};

// Has no failure result, so reading always gives some text; FromUtf8, used for writing, refuses
// malformed input instead.
std::string ToUtf8(std::string_view bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Cp1252 ? Cp1252ToUtf8(bytes) : EncodeUtf8(DecodeUtf8(bytes));
}

// For a UTF-8 file the strict decode is only a check: its result is dropped and the bytes are
// stored as given.
std::optional<std::string> FromUtf8(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp1252)
        return Utf8ToCp1252(text);
    std::u32string ignored;
    if (!DecodeUtf8Strict(text, ignored))
        return std::nullopt;
    return std::string(text);
}

// For "a = 1\r\nb=2" and begin 0, end is 5, next is 7, the name is "a" and the value "1".
IniLine ClassifyLine(std::string_view content, std::size_t begin) {
    IniLine line;
    line.begin = begin;
    const auto feed = content.find('\n', begin);
    line.next = feed == std::string_view::npos ? content.size() : feed + 1;
    line.end = feed == std::string_view::npos ? content.size() : feed;
    // The comparison with begin keeps an empty line from looking at the byte before it.
    if (line.end > begin && content[line.end - 1] == '\r')
        --line.end;
    const std::string_view text = Trim(content.substr(begin, line.end - begin));
    if (!text.empty() && text.front() == '[') {
        const std::string_view inner = text.substr(1);
        line.kind = LineKind::Section;
        // Without a ']' the search gives npos and the rest of the line is taken, so "[MAIN" still
        // opens section MAIN.
        line.name = Trim(inner.substr(0, inner.find(']')));
        return line;
    }
    // The first '=' divides the line, so "a=b=c" has the value "b=c".
    const auto equals = text.find('=');
    if (equals != std::string_view::npos) {
        line.kind = LineKind::Key;
        line.name = Trim(text.substr(0, equals));
        line.value = Trim(text.substr(equals + 1));
    }
    return line;
}

std::vector<IniLine> SplitLines(std::string_view content) {
    std::vector<IniLine> lines;
    // next lies beyond pos in each round, so the loop ends. A line feed at the very end opens no
    // further line, and empty content gives no lines.
    for (std::size_t pos = 0; pos < content.size();) {
        lines.push_back(ClassifyLine(content, pos));
        pos = lines.back().next;
    }
    return lines;
}

bool NameMatches(std::string_view fileName, std::string_view wanted, TextEncoding encoding) {
    return EqualsIgnoreCase(ToUtf8(fileName, encoding), wanted);
}

// Takes off one outer pair only. The size check keeps a lone quote from counting as both its own
// start and end.
std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Index of the first line of the first matching section's body and one past its last line.
struct SectionRange {
    // Index of the "[name]" line itself. The body runs from header + 1 up to, but not including,
    // end, and may be empty.
    std::size_t header = 0;
    std::size_t end = 0;
};

// Stops at the first match, so keys under a later section of the same name are not seen.
std::optional<SectionRange> FindSection(const std::vector<IniLine>& lines, std::string_view section,
                                        TextEncoding encoding) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !NameMatches(lines[i].name, section, encoding)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Section)
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<IniLine>& lines, SectionRange range,
                                   std::string_view key, TextEncoding encoding) {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind == LineKind::Key && NameMatches(lines[i].name, key, encoding))
            return i;
    }
    return std::nullopt;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Refuses names that would not be found again after writing: outer white space is trimmed on
// reading, ']' ends a section name, '=' ends a key, and a key starting with '[' would read as a
// section. A value only has to stay on one line.
bool StorableNames(std::string_view section, std::string_view key, std::string_view value) {
    if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) ||
        HasLineBreak(value)) {
        return false;
    }
    if (section.find(']') != std::string_view::npos || Trim(section) != section)
        return false;
    return key.find('=') == std::string_view::npos && Trim(key) == key && key.front() != '[';
}

}  // namespace

std::string FindIniValue(std::string_view content, std::string_view section, std::string_view key,
                         TextEncoding encoding, std::size_t maxChars) {
    const std::vector<IniLine> lines = SplitLines(content);
    const auto range = FindSection(lines, section, encoding);
    if (!range)
        return {};
    const auto index = FindKey(lines, *range, key, encoding);
    if (!index)
        return {};
    // Quotes go before the cut and so do not use up maxChars: "abc" in quotes with a limit of 2
    // gives ab.
    return Utf8Prefix(ToUtf8(WithoutQuotes(lines[*index].value), encoding), maxChars);
}

std::optional<std::string> SetIniValue(std::string_view content, std::string_view section,
                                       std::string_view key, std::string_view value,
                                       TextEncoding encoding) {
    if (!StorableNames(section, key, value))
        return std::nullopt;
    const auto fileSection = FromUtf8(section, encoding);
    const auto fileKey = FromUtf8(key, encoding);
    const auto fileValue = FromUtf8(value, encoding);
    if (!fileSection || !fileKey || !fileValue)
        return std::nullopt;

    // A single "\r\n" anywhere makes added lines end that way; otherwise, and for empty content,
    // they end in "\n".
    const std::string_view lineEnd = content.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string keyLine = *fileKey + "=" + *fileValue;
    const std::vector<IniLine> lines = SplitLines(content);
    std::string out;
    const auto range = FindSection(lines, section, encoding);
    if (!range) {
        out = content;
        // Ends an unfinished last line first, or the new section header would be joined to it.
        if (!out.empty() && out.back() != '\n')
            out += lineEnd;
        out += "[" + *fileSection + "]";
        out += lineEnd;
        out += keyLine;
        out += lineEnd;
        return out;
    }
    if (const auto index = FindKey(lines, *range, key, encoding)) {
        const IniLine& line = lines[*index];
        // line.end lies before the line ending, so the old ending is kept. The rest of the line is
        // replaced, including the key's spelling and any spaces around '='.
        out = content.substr(0, line.begin);
        out += keyLine;
        out += content.substr(line.end);
        return out;
    }
    // Finds the last non-blank line of the section, starting from the header in case the body is
    // empty. Adding y=2 to A in "[A]\nx=1\n\n[B]\n" puts it right after x=1, and the blank line
    // still separates the sections.
    std::size_t last = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (!Trim(content.substr(lines[i].begin, lines[i].end - lines[i].begin)).empty())
            last = i;
    }
    const IniLine& after = lines[last];
    out = content.substr(0, after.next);
    if (after.next == 0 || content[after.next - 1] != '\n')
        out += lineEnd;  // the last line of the file had no line feed
    out += keyLine;
    out += lineEnd;
    out += content.substr(after.next);
    return out;
}

std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                         TextEncoding encoding, std::size_t maxChars) {
    std::string content;
    if (ReadFileBytes(path, content) != ReadStatus::Ok)
        return {};
    return FindIniValue(content, section, key, encoding, maxChars);
}

bool WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value, TextEncoding encoding, std::string* error) {
    std::string content;
    // A missing file is created; one that cannot be read whole is never written over.
    const ReadStatus read = ReadFileBytes(path, content, error);
    if (read != ReadStatus::Ok && read != ReadStatus::Missing)
        return false;
    // For a missing file the content is empty, so the result is just the section header and the
    // key line.
    const auto updated = SetIniValue(content, section, key, value, encoding);
    if (!updated) {
        if (error)
            *error = SystemErrorText(EILSEQ);
        return false;
    }
    return WriteFileReplacing(path, *updated, error);
}

}  // namespace vorlan
