#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

// One city of KOORDINATEN.TXT.
struct _stadtKoordinaten {
    int Country = 0;  // 1-based number of the country line it belongs to
    std::string City;
    int LatHour = 0;
    int LatMin = 0;
    char LatDir = 0;
    int LongHour = 0;
    int LongMin = 0;
    char LongDir = 0;
    int TZ = 0;
    friend bool operator==(const _stadtKoordinaten&, const _stadtKoordinaten&) = default;
};

// The countries and cities offered by the location dialog, both in file order.
struct Koordinaten {
    std::vector<std::string> laender;
    std::vector<_stadtKoordinaten> staedte;

    // The cities listed for the country at `countryIndex` (0-based, as in the country list).
    std::vector<std::string> CityNames(int countryIndex) const;
    // The first city of that country with that name, or nullptr.
    const _stadtKoordinaten* FindCity(int countryIndex, const std::string& name) const;
};

// Parses the bytes of a KOORDINATEN.TXT. Names keep the file's encoding (Windows-1252); the
// caller converts them. Never fails: whatever does not fit the line format reads as 0 or empty.
Koordinaten ParseKoordinaten(std::string_view fileBytes);

// Reads and parses the file and converts the names to UTF-8. A file that cannot be read gives
// empty lists.
Koordinaten LoadKoordinaten(const std::string& path);

}  // namespace vorlan
