#include "timecalc/koordinaten.h"

#include <algorithm>
#include <climits>

#include "resources/cp1252.h"
#include "resources/file_io.h"

namespace vorlan {

namespace {

// Fields are ended by ';'. The text after the last ';' of a line is a field that was not
// ended; past the end of the line every field is empty and not ended.
struct Field {
    std::string_view text;
    bool ended = false;
};

class FieldReader {
  public:
    explicit FieldReader(std::string_view rest) : m_rest(rest) {}

    Field Next() {
        const auto end = m_rest.find(';');
        if (end == std::string_view::npos) {
            const Field last{m_rest, false};
            m_rest = {};
            return last;
        }
        const Field field{m_rest.substr(0, end), true};
        m_rest.remove_prefix(end + 1);
        return field;
    }

  private:
    std::string_view m_rest;
};

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The decimal conversion of the C library: leading white space, an optional sign, digits up to
// the first non-digit; nothing readable gives 0. Saturates instead of overflowing.
int Number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL + INT_MAX);
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

char FirstCharacter(std::string_view text) {
    return text.empty() ? 0 : text.front();
}

// Names in the file write '$' for a space.
std::string Name(std::string_view text) {
    std::string name(text);
    std::replace(name.begin(), name.end(), '$', ' ');
    return name;
}

// Fields 4 to 12 of a line: city, latitude, longitude, an ignored field and the time zone.
_stadtKoordinaten ReadCity(FieldReader& fields, int country) {
    _stadtKoordinaten city;
    city.Country = country;
    city.City = Name(fields.Next().text);
    city.LatHour = Number(fields.Next().text);
    city.LatMin = Number(fields.Next().text);
    city.LatDir = FirstCharacter(fields.Next().text);
    city.LongHour = Number(fields.Next().text);
    city.LongMin = Number(fields.Next().text);
    city.LongDir = FirstCharacter(fields.Next().text);
    fields.Next();
    const Field timeZone = fields.Next();
    city.TZ = timeZone.ended ? Number(timeZone.text) : 0;
    return city;
}

}  // namespace

std::vector<std::string> Koordinaten::CityNames(int countryIndex) const {
    std::vector<std::string> names;
    for (const _stadtKoordinaten& city : staedte) {
        if (city.Country == countryIndex + 1)
            names.push_back(city.City);
    }
    return names;
}

const _stadtKoordinaten* Koordinaten::FindCity(int countryIndex, const std::string& name) const {
    for (const _stadtKoordinaten& city : staedte) {
        if (city.Country == countryIndex + 1 && city.City == name)
            return &city;
    }
    return nullptr;
}

Koordinaten ParseKoordinaten(std::string_view fileBytes) {
    Koordinaten result;
    int country = 0;  // number of the last country line; further city lines belong to it
    while (!fileBytes.empty()) {
        const auto lineEnd = fileBytes.find('\n');
        std::string_view line = fileBytes.substr(0, lineEnd);
        fileBytes.remove_prefix(lineEnd == std::string_view::npos ? fileBytes.size() : lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        if (line.empty())
            break;
        if (line.front() == '0')
            continue;
        if (line.front() == ';') {
            // The name starts behind the ';' that ends the ignored second field; that field
            // must not be empty, so the search starts at the third character.
            const auto nameStart = line.find(';', 2);
            FieldReader fields(nameStart == std::string_view::npos ? std::string_view{}
                                                                   : line.substr(nameStart + 1));
            result.staedte.push_back(ReadCity(fields, country));
            continue;
        }
        FieldReader fields(line);
        country = Number(fields.Next().text);
        result.laender.push_back(Name(fields.Next().text));
        fields.Next();
        result.staedte.push_back(ReadCity(fields, country));
    }
    return result;
}

Koordinaten LoadKoordinaten(const std::string& path) {
    std::string bytes;
    if (ReadFileBytes(path, bytes) != ReadStatus::Ok)
        return {};
    Koordinaten result = ParseKoordinaten(bytes);
    for (std::string& name : result.laender)
        name = Cp1252ToUtf8(name);
    for (_stadtKoordinaten& city : result.staedte)
        city.City = Cp1252ToUtf8(city.City);
    return result;
}

}  // namespace vorlan
