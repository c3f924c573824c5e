// Checks the installation data the build puts beside the binaries: every text the program asks
// for exists in both languages, and the lists and tables read at start-up are complete.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/char_map_file.h"
#include "resources/colours.h"
#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/ini_file.h"
#include "resources/language_switch.h"
#include "resources/menu_labels.h"
#include "resources/texts.h"

namespace vorlan {
namespace {

// Ends in a slash because the tests append file and folder names to it directly.
const std::string kIni = std::string(VORLAN_DATA_DIR) + "/INI/";
// The order counts: the list read from the installation is compared with this one element by
// element.
const std::vector<std::string> kLanguages = {"Deutsch", "English"};
// The files the language switch copies; each exists once per language and as the active copy.
const std::set<std::string> kLanguageFiles = {"STRINGS.TXT", "HEADERS.TXT", "TYPES.TXT",
                                              "TOOLTIPS.TXT", "MENUES.TXT"};

struct RequiredKey {
    std::string file, section, key;
};

// "7" -> {7}; "1-3" -> {1, 2, 3}; "M1-M3" -> {M1, M2, M3}; "FONT" -> {FONT}.
std::vector<std::string> ExpandKeys(const std::string& token) {
    // Assumes that a token with a dash is a range whose two ends have the same prefix. A dash
    // without a digit before it makes substr throw std::out_of_range.
    const auto dash = token.find('-');
    if (dash == std::string::npos)
        return {token};
    // For M1-M3 the dash is at 2, first is M1, digits is 1 and prefix is M.
    const std::string first = token.substr(0, dash);
    const auto digits = first.find_first_of("0123456789");
    const std::string prefix = first.substr(0, digits);
    std::vector<std::string> keys;
    // The upper end skips the dash and a prefix of the same length: for M1-M3 it starts at 2 + 1 +
    // 1 = 4, which gives 3. The range includes both ends.
    for (int n = std::stoi(first.substr(digits)); n <= std::stoi(token.substr(dash + 1 + digits));
         ++n) {
        keys.push_back(prefix + std::to_string(n));
    }
    return keys;
}

// Each line holds a file, a section and then one or more keys or ranges, separated by blanks;
// empty lines and lines starting with # are skipped. If the list cannot be opened, the result is
// simply empty, so the caller has to check its size.
std::vector<RequiredKey> ReadRequiredKeys() {
    std::ifstream in(std::string(VORLAN_SOURCE_DIR) + "/tests/resources/required_keys.txt");
    std::vector<RequiredKey> keys;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string file, section, token;
        fields >> file >> section;
        while (fields >> token) {
            for (const std::string& key : ExpandKeys(token))
                keys.push_back({file, section, key});
        }
    }
    return keys;
}

// Where a file must exist: the language folders and the active copy, or INI/ alone.
std::vector<std::string> Copies(const std::string& file) {
    std::vector<std::string> paths = {kIni + file};
    if (kLanguageFiles.count(file) != 0) {
        for (const std::string& language : kLanguages)
            paths.push_back(kIni + language + "/" + file);
    }
    return paths;
}

// The read status is dropped: a file that cannot be read gives an empty string, and the comparison
// or search that follows has to notice it.
std::string ReadBytes(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// The section and key names of a section-and-key file, upper-cased.
std::set<std::string> KeyNames(const std::string& bytes) {
    std::set<std::string> names;
    std::string section;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        // The lambda takes an unsigned char because toupper is undefined for negative values,
        // which bytes above 0x7F would be where char is signed.
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (!line.empty() && line.front() == '[') {
            // For [DBS] the bracket is at 4, so three characters are taken from position 1. A
            // carriage return left by getline lies behind the bracket and is cut off with it.
            section = line.substr(1, line.find(']') - 1);
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            // Only the name before the equals sign is kept, as translated values are meant to
            // differ. Blanks around a name are not trimmed and would count as a difference.
            names.insert(section + "/" + line.substr(0, equals));
        }
    }
    return names;
}

// Counts the bytes that do not continue a UTF-8 sequence. An ä is C3 A4, and only C3 is counted,
// which gives one character.
std::size_t Characters(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

TEST(InstallationData, EveryRequiredTextExistsInEveryCopy) {
    const std::vector<RequiredKey> required = ReadRequiredKeys();
    // Without this lower bound, a missing or truncated list would let the loops below pass with
    // little or nothing checked.
    ASSERT_GT(required.size(), 250u);
    for (const RequiredKey& r : required) {
        for (const std::string& path : Copies(r.file)) {
            const std::string value = ReadIniValue(path, r.section, r.key);
            EXPECT_FALSE(value.empty()) << path << " [" << r.section << "] " << r.key;
            // Some texts are used as printf formats; only the one that takes a count may hold
            // a conversion. A few others take a value in place of "%1".
            const std::string id = r.file + "/" + r.section + "/" + r.key;
            const bool takesCount = id == "STRINGS.TXT/DBS/17";
            const bool takesValue = id == "STRINGS.TXT/SLD/16" || id == "STRINGS.TXT/SLD/19" ||
                                    id == "STRINGS.TXT/CHD/8";
            // Counts bare percent signs, so even an escaped %% in a text fails. The listed texts
            // must hold exactly one, and the check below makes sure that it starts the right
            // placeholder.
            EXPECT_EQ(std::count(value.begin(), value.end(), '%'), takesCount || takesValue ? 1 : 0)
                << path << " [" << r.section << "] " << r.key;
            if (takesCount || takesValue) {
                EXPECT_NE(value.find(takesCount ? "%d" : "%1"), std::string::npos) << path;
            }
            if (r.file == "TOOLTIPS.TXT") {
                EXPECT_LE(Characters(value), 79u) << path << " " << r.key;
            }
        }
    }
}

TEST(InstallationData, LanguagesHoldTheSameKeysAndTheActiveOneIsGerman) {
    for (const std::string& file : kLanguageFiles) {
        // The menu file has no sections or keys to compare; its lines are checked by number in the
        // next test.
        if (file == "MENUES.TXT")
            continue;
        const std::string german = ReadBytes(kIni + "Deutsch/" + file);
        EXPECT_EQ(KeyNames(german), KeyNames(ReadBytes(kIni + "English/" + file))) << file;
        // The active copy must match the German file byte for byte, not just in its keys.
        EXPECT_EQ(german, ReadBytes(kIni + file)) << file;
    }
    EXPECT_EQ(ReadLanguageNames(kIni), kLanguages);
    for (const std::string& language : kLanguages) {
        EXPECT_TRUE(std::filesystem::is_directory(kIni + language)) << language;
    }
}

TEST(InstallationData, MenuFileHasOneLinePerMenuLabel) {
    // The expected count comes from the program's own labels, so adding a menu label requires a
    // new line in each copy of the file.
    const int lines = static_cast<int>(MenuLabels().size());
    for (const std::string& path : Copies("MENUES.TXT")) {
        const CVermischtes texts;
        for (int line = 1; line <= lines; ++line) {
            EXPECT_FALSE(texts.ReadLine(path, line).empty()) << path << " line " << line;
        }
        // A surplus line fails too, as it would mean that the texts and the labels have drifted
        // apart.
        EXPECT_TRUE(texts.ReadLine(path, lines + 1).empty()) << path;
    }
}

// The bytes on disk are Windows-1252: the German texts hold umlauts as single bytes.
TEST(InstallationData, TextFilesAreWindows1252) {
    const std::string bytes = ReadBytes(kIni + "STRINGS.TXT");
    // In UTF-8 the ü would be the two bytes C3 BC, so a file saved in that encoding would not
    // contain this sequence.
    EXPECT_NE(bytes.find("schl\xFCssel"), std::string::npos);
    // The same kind of file read through ReadIniValue gives UTF-8, here with ä as two bytes.
    EXPECT_EQ(ReadIniValue(kIni + "Deutsch/STRINGS.TXT", "ALL", "6"), "M\xC3\xA4rz");
}

TEST(InstallationData, CharacterMapCoversChannelNames) {
    const CharMap map = ReadCharMap(kIni + "MAPLIST.TXT");
    std::set<std::int32_t> codes;
    std::set<char32_t> characters;
    for (const CharMapPair& pair : map) {
        // 0 stands for an unknown character and 0x7F ends a name on the data key.
        EXPECT_TRUE(pair.code > 0 && pair.code < 256 && pair.code != 0x7F) << pair.code;
        // The second member of insert's result is false for a repeated value. Codes and characters
        // are both checked, so the map can be used in either direction without ambiguity.
        EXPECT_TRUE(codes.insert(pair.code).second) << "code " << pair.code << " repeated";
        EXPECT_TRUE(characters.insert(pair.zeichen).second) << "character repeated";
    }
    std::u32string needed = U" -\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF";
    // Lower and upper case lie 32 apart in this range: a is 0x61 and A is 0x41. The umlauts are
    // therefore listed above and not derived here.
    for (char32_t c = U'a'; c <= U'z'; ++c)
        needed += {c, static_cast<char32_t>(c - 32)};
    for (char32_t c = U'0'; c <= U'9'; ++c)
        needed += c;
    for (char32_t c : needed)
        EXPECT_EQ(characters.count(c), 1u) << static_cast<int>(c);
}

// The relative luminance defined by WCAG: each sRGB channel is scaled to 0 to 1, made linear and
// weighted by its share in perceived brightness. Black gives 0 and white gives 1.
double Luminance(const Colour& c) {
    const auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The WCAG contrast ratio. Taking the larger luminance as the numerator makes the order of the
// arguments irrelevant. Equal colours give 1, and black on white gives 1.05 / 0.05 = 21, the
// maximum.
double Contrast(const Colour& a, const Colour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(InstallationData, ColoursAreCompleteAndReadable) {
    const std::string content = ReadBytes(kIni + "COLORS.TXT");
    std::map<std::string, Colour> colours;
    for (std::string_view name : kColourKeyNames) {
        const std::string value = FindIniValue(content, "COL", name, TextEncoding::Cp1252);
        // The start value -1 is out of range, so a number that could not be read fails the range
        // check as well.
        int r = -1, g = -1, b = -1;
        char tail = 0;
        // The final %c catches anything after the third number: 1,2,3 converts three fields, but
        // 1,2,3x converts four and fails.
        EXPECT_EQ(std::sscanf(value.c_str(), "%d,%d,%d%c", &r, &g, &b, &tail), 3) << name;
        EXPECT_TRUE(r >= 0 && r < 256 && g >= 0 && g < 256 && b >= 0 && b < 256) << name;
        colours[std::string(name)] = {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
    }
    // Table cells keep the platform's black text; the views write white and legend text on
    // their background; tooltips are black on TTCOL.
    const Colour black = colours["SCHWARZ"];
    for (const char* cell : {"FERIEN", "SCHALTZEIT", "ZYKLUS", "IMPULS", "ASTRO", "NACHT",
                             "DELMARK", "INAKTIV", "AKTIV", "FEHLER", "TTCOL", "DLGBG"}) {
        // 7 and 4.5 are the WCAG contrast ratios for normal text at levels AAA and AA. Changing a
        // colour in COLORS.TXT means keeping to these bounds.
        EXPECT_GE(Contrast(colours[cell], black), 7.0) << cell;
    }
    EXPECT_GE(Contrast(colours["VIEWBG"], colours["WEISS"]), 7.0);
    EXPECT_GE(Contrast(colours["VIEWBG"], colours["LEGTEXT"]), 7.0);
    EXPECT_GE(Contrast(colours["BGSIGNAL"], colours["SIGNAL"]), 4.5);
    EXPECT_EQ(black, (Colour{0, 0, 0}));
    EXPECT_EQ(colours["WEISS"], (Colour{255, 255, 255}));
}

TEST(InstallationData, ConfigurationNamesTwoGroups) {
    const std::string config = kIni + "CONFIG.INI";
    EXPECT_EQ(ReadIniValue(config, "MAIN", "CAP"), "Vorlan");
    EXPECT_EQ(ReadIniValue(config, "MAIN", "CUST"), "2");
    // The two names have to differ, which also fails when both are missing, since both would then
    // read as empty.
    EXPECT_NE(ReadIniValue(config, "MAIN", "MAN1"), ReadIniValue(config, "MAIN", "MAN2"));
    // The program folder is chosen by the user at the first start.
    EXPECT_EQ(ReadIniValue(config, "PATH", "SLPATH"), "");
}

}  // namespace
}  // namespace vorlan
