// Writes the clock description files (*.ckg) from the readable catalogue data/CKG/catalogue.txt.
//   vorlan-make-ckg CATALOGUE OUTPUT-FOLDER
// The output folder ends up holding exactly the catalogue's files: description files of clocks
// that left the catalogue are removed. Any fault in the catalogue stops the build with the line
// that holds it.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/clock_catalogue.h"

namespace {

using vorlan::_uhrdata;

// Parses bracketed clock headers with key = value lines, turns each clock into a packed
// description and writes the encoded bytes to one file per clock. The work runs in stages over one
// vector: ReadCatalogue collects raw numbers, Complete checks their ranges and fills the
// description in place, CheckUnique compares clocks with each other, and WriteFiles encodes and
// stores them. CheckUnique and WriteFiles rely on fields that only Complete sets, so the order
// matters. Faults travel as CatalogueError up to main, which prints them and returns 1.
struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CatalogueClock {
    // Line of the [clock name] header, kept so that checks made after parsing can still point into
    // the catalogue.
    int line = 0;
    std::string file;
    _uhrdata clock;
    // Numbers as read, not yet checked against a range; a missing key stays absent so that Value
    // can tell it from a given 0.
    std::map<std::string, long> values;
};

// Carriage returns count as blanks, so a catalogue with CRLF line ends reads the same. For "  ab "
// first is 2 and the last kept index 3, giving length 2.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 0x7F become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Takes decimal or 0x-prefixed hexadecimal: "0x1F" gives 31. A minus sign passes here and is left
// to the range check in Value.
long ParseNumber(const std::string& text, int line) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // std::from_chars does not accept a 0x prefix itself, so it is skipped. A bare "0x" is too
    // short to count as hex and fails as decimal, stopping at the x.
    const char* begin = text.data() + (hex ? 2 : 0);
    const char* end = text.data() + text.size();
    long value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, hex ? 16 : 10);
    // Comparing stop with end rejects trailing characters such as "12a", which from_chars alone
    // would read as 12.
    if (error != std::errc() || stop != end || begin == end) {
        throw CatalogueError("line " + std::to_string(line) + ": '" + text + "' is no number");
    }
    return value;
}

// Keys accepted by the parser. A new key also needs a Value call in Complete, or it would be read
// and then ignored.
const std::set<std::string> kNumberKeys = {
    "group", "family", "channels", "places", "bits", "adapterVariante", "periodeWiederherstellen"};

std::vector<CatalogueClock> ReadCatalogue(std::istream& in) {
    std::vector<CatalogueClock> clocks;
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        const std::string text = Trim(raw);
        if (text.empty() || text.front() == '#')
            continue;
        if (text.front() == '[') {
            // The size test rejects "[]", and also a lone "[".
            if (text.back() != ']' || text.size() < 3) {
                throw CatalogueError("line " + std::to_string(line) + ": expected [clock name]");
            }
            CatalogueClock clock;
            clock.line = line;
            clock.clock.name = Trim(text.substr(1, text.size() - 2));
            clocks.push_back(clock);
            continue;
        }
        const auto equals = text.find('=');
        // The test for no clocks also guards the clocks.back() below, which needs at least one
        // header to have been read.
        if (equals == std::string::npos || clocks.empty()) {
            throw CatalogueError("line " + std::to_string(line) +
                                 ": expected 'key = value' inside a clock");
        }
        const std::string key = Trim(text.substr(0, equals));
        const std::string value = Trim(text.substr(equals + 1));
        CatalogueClock& clock = clocks.back();
        if (key == "file") {
            clock.file = value;
        } else if (kNumberKeys.count(key) != 0) {
            // emplace leaves an existing entry alone and reports false, which is how a repeated
            // key is noticed.
            if (!clock.values.emplace(key, ParseNumber(value, line)).second) {
                throw CatalogueError("line " + std::to_string(line) + ": '" + key +
                                     "' given twice");
            }
        } else {
            throw CatalogueError("line " + std::to_string(line) + ": unknown key '" + key + "'");
        }
    }
    return clocks;
}

// The value of a key; a key without a fallback must be given.
long Value(const CatalogueClock& clock, const std::string& key, long low, long high,
           std::optional<long> fallback = std::nullopt) {
    const std::string where = "clock at line " + std::to_string(clock.line);
    const auto found = clock.values.find(key);
    if (found == clock.values.end() && !fallback) {
        throw CatalogueError(where + ": '" + key + "' is missing");
    }
    // The fallback can be dereferenced here because the check above has thrown when both it and
    // the key are absent.
    const long value = found == clock.values.end() ? *fallback : found->second;
    // A fallback goes through the same range check as a given value.
    if (value < low || value > high) {
        throw CatalogueError(where + ": '" + key + "' must lie in " + std::to_string(low) + ".." +
                             std::to_string(high));
    }
    return value;
}

// Checks one clock and fills its description.
void Complete(CatalogueClock& clock) {
    const std::string where = "clock at line " + std::to_string(clock.line);
    const std::string extension = Lower(std::filesystem::path(clock.file).extension().string());
    if (clock.file.empty() || clock.file.find('/') != std::string::npos || extension != ".ckg") {
        throw CatalogueError(where + ": 'file' must name a .ckg file in CKG/");
    }
    _uhrdata& d = clock.clock;
    d.gruppe = static_cast<std::uint16_t>(Value(clock, "group", 1, 2));
    d.familie = static_cast<std::uint16_t>(Value(clock, "family", 1, 4));
    d.kanalAnzahl = static_cast<std::uint16_t>(Value(clock, "channels", 1, 4));
    // Read before places, because the upper limit for places depends on it. The limit 0x7F keeps
    // it within the low seven bits of the code.
    const long bits = Value(clock, "bits", 0, 0x7F, 0);
    const long places =
        Value(clock, "places", 1, vorlan::RecordCapacity(static_cast<std::uint16_t>(bits)));
    // Places sit above the seven low bits: places 3 and bits 5 give 3 * 128 + 5 = 389.
    d.code = static_cast<std::uint16_t>(places << 7 | bits);
    d.adapterVariante = static_cast<std::uint8_t>(Value(clock, "adapterVariante", 0, 1, 0));
    d.periodeWiederherstellen =
        static_cast<std::uint8_t>(Value(clock, "periodeWiederherstellen", 0, 1, 0));
}

// Needs completed clocks, since the code is still unset before Complete. Group and family do not
// enter the code, so two clocks differing only there still clash.
void CheckUnique(const std::vector<CatalogueClock>& clocks) {
    std::set<std::string> names, files;
    std::set<std::uint16_t> codes;
    for (const CatalogueClock& c : clocks) {
        const std::string where = "clock at line " + std::to_string(c.line);
        if (!names.insert(c.clock.name).second)
            throw CatalogueError(where + ": name repeated");
        // Compared in lower case because names such as A.ckg and a.ckg would be the same file on a
        // case-insensitive file system.
        if (!files.insert(Lower(c.file)).second)
            throw CatalogueError(where + ": file repeated");
        // The data key tells clocks apart by the code alone.
        if (!codes.insert(c.clock.code).second)
            throw CatalogueError(where + ": code repeated");
    }
}

void WriteFiles(const std::vector<CatalogueClock>& clocks, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::set<std::string> written;
    for (const CatalogueClock& c : clocks) {
        // Encoding happens clock by clock, so a name that fails here leaves the files of earlier
        // clocks already written.
        const auto bytes = vorlan::EncodeClockDescription(c.clock);
        if (!bytes) {
            throw CatalogueError("clock at line " + std::to_string(c.line) +
                                 ": the name does not fit into 100 bytes of Windows-1252");
        }
        std::ofstream out(folder / c.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<std::streamsize>(bytes->size()));
        // Flushing brings buffered write errors to light before the name counts as written; a
        // failed open also ends up here.
        if (!out.flush())
            throw CatalogueError("cannot write " + (folder / c.file).string());
        written.insert(c.file);
    }
    // Runs only after every clock has been written, so a failure above removes nothing. Files with
    // other extensions are left in place.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (Lower(entry.path().extension().string()) == ".ckg" && written.count(name) == 0) {
            std::filesystem::remove(entry.path());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vorlan-make-ckg CATALOGUE OUTPUT-FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "vorlan-make-ckg: cannot read " << argv[1] << '\n';
        return 1;
    }
    try {
        std::vector<CatalogueClock> clocks = ReadCatalogue(in);
        // All clocks are completed and compared before WriteFiles first touches the folder, so a
        // bad number or a repeated code leaves the previous output as it was.
        for (CatalogueClock& clock : clocks)
            Complete(clock);
        CheckUnique(clocks);
        WriteFiles(clocks, argv[2]);
    } catch (const CatalogueError& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "vorlan-make-ckg: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
