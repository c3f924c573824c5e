/*
 * Checks the clock descriptions stored in CKG files, the reading of a folder of them into a
 * catalogue, and the catalogue and compatibility list that are installed with the program. The
 * first tests encode a _uhrdata to bytes and decode it again, pinning the byte layout and the
 * limits of the name. The folder test writes such bytes to a temporary folder and reads them back.
 * The InstalledCatalogue tests work on the data under VORLAN_DATA_DIR instead, so they can fail
 * through a change of data alone.
 */
#include "project/clock_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../resources/temp_folder.h"
#include "resources/clock_type_map.h"
#include "resources/cp1252.h"
#include "resources/ini_file.h"

namespace vorlan {
namespace {

// The name is given in UTF-8. Encoding turns it into Windows-1252 and decoding turns it back.
_uhrdata Clock(std::string name, std::uint16_t code, std::uint16_t channels, std::uint16_t group,
               std::uint16_t family, std::uint8_t adapter = 0, std::uint8_t period = 0) {
    _uhrdata clock;
    clock.name = std::move(name);
    clock.code = code;
    clock.kanalAnzahl = channels;
    clock.gruppe = group;
    clock.familie = family;
    clock.adapterVariante = adapter;
    clock.periodeWiederherstellen = period;
    return clock;
}

std::string AsString(const CkgBytes& bytes) {
    // Building from iterators keeps zero bytes, which a construction from a character pointer
    // would take as the end of the text.
    return std::string(bytes.begin(), bytes.end());
}

// Compares the seven fields that Clock sets, so a description that went through encoding and
// decoding can be checked as a whole.
bool SameClock(const _uhrdata& a, const _uhrdata& b) {
    return a.name == b.name && a.code == b.code && a.kanalAnzahl == b.kanalAnzahl &&
           a.gruppe == b.gruppe && a.familie == b.familie &&
           a.adapterVariante == b.adapterVariante &&
           a.periodeWiederherstellen == b.periodeWiederherstellen;
}

TEST(ClockDescription, GoldenBytes) {
    // The literal is split after \x9F because the following e is a hex digit and would otherwise
    // be read as part of the escape.
    const auto bytes =
        EncodeClockDescription(Clock("Quin 1 Au\xC3\x9F"
                                     "en",
                                     0x4B04, 1, 2, 4, 1, 1));
    ASSERT_TRUE(bytes.has_value());
    // The name in Windows-1252, then zero bytes up to offset 100.
    EXPECT_EQ(AsString(*bytes).substr(0, 13), std::string("Quin 1 Au\xDF"
                                                          "en\0\0",
                                                          13));
    // The converted name takes 12 bytes, as the sharp s is one byte in Windows-1252 and two in
    // UTF-8. The zero bytes therefore fill offsets 12 to 99, which are 88.
    EXPECT_EQ(std::count(bytes->begin() + 12, bytes->begin() + 100, 0), 88);
    // 16-bit values little-endian, combined with the mask; the flags single bytes, unmasked.
    const std::vector<std::uint8_t> tail(bytes->begin() + 100, bytes->end());
    const std::uint16_t m = kCkgMask;
    // The ten bytes are code at 100, channels at 102, group at 104, a flag at 106, family at 107
    // and a flag at 109. There is no padding, so the family starts at an odd offset.
    const std::vector<std::uint8_t> expected = {std::uint8_t((0x4B04 ^ m) & 0xFF),
                                                std::uint8_t((0x4B04 ^ m) >> 8),
                                                std::uint8_t((1 ^ m) & 0xFF),
                                                std::uint8_t((1 ^ m) >> 8),
                                                std::uint8_t((2 ^ m) & 0xFF),
                                                std::uint8_t((2 ^ m) >> 8),
                                                1,
                                                std::uint8_t((4 ^ m) & 0xFF),
                                                std::uint8_t((4 ^ m) >> 8),
                                                1};
    EXPECT_EQ(tail, expected);

    const auto decoded = DecodeClockDescription(*bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(SameClock(*decoded, Clock("Quin 1 Au\xC3\x9F"
                                          "en",
                                          0x4B04, 1, 2, 4, 1, 1)));
    // The place count is the code shifted right by 7 bits: 0x4B04 is 19204, and 19204 / 128 gives
    // 150 with the low bits dropped.
    EXPECT_EQ(decoded->MaxPlaetze(), 150);
}

TEST(ClockDescription, DecodingRules) {
    // Starts from a valid description and changes single bytes, so the masked numbers stay
    // readable and the code still decodes to 0x1234.
    CkgBytes bytes = *EncodeClockDescription(Clock("", 0x1234, 2, 1, 3));
    const std::string name = "Mero 2 \t \0junk";
    std::copy(name.begin(), name.end(), bytes.begin());
    bytes[106] = 0x7E;  // any non-zero flag counts as 1
    bytes[109] = 0xFF;
    // The encoded form has a fixed size, so a vector is needed to append a byte.
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
    longer.push_back(0xAA);  // bytes past the description are ignored

    const auto decoded = DecodeClockDescription(longer);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->name, "Mero 2");  // up to the zero byte, trailing white space removed
    EXPECT_EQ(decoded->adapterVariante, 1);
    EXPECT_EQ(decoded->periodeWiederherstellen, 1);
    EXPECT_EQ(decoded->code, 0x1234);

    // One byte less than a full description gives no result at all, not a partly filled clock.
    EXPECT_FALSE(DecodeClockDescription(std::span(bytes).first(kCkgSize - 1)).has_value());
}

// The limit counts Windows-1252 bytes: 100 fit and 101 are refused. In the last name the euro sign
// exists in that code page, so it is the snowman that makes encoding fail.
TEST(ClockDescription, NameMustFitTheField) {
    const std::string hundred(100, 'x');
    const auto full = EncodeClockDescription(Clock(hundred, 1, 1, 1, 1));
    ASSERT_TRUE(full.has_value());  // no room for a zero byte, and none needed
    EXPECT_EQ(DecodeClockDescription(*full)->name, hundred);

    EXPECT_FALSE(EncodeClockDescription(Clock(hundred + "x", 1, 1, 1, 1)).has_value());
    // A character Windows-1252 lacks cannot be stored at all.
    EXPECT_FALSE(EncodeClockDescription(Clock("Uhr \xE2\x82\xAC\xE2\x98\x83", 1, 1, 1, 1)));
}

// The extension is matched without regard to case, and the order follows the file names, not the
// clock names: a, b, c gives Eins, Zwei, Drei. A file with another extension, a file that is too
// short and a folder with a matching name are passed over without stopping the read.
TEST(ClockCatalogue, ReadsEveryCkgFileOfTheFolderInNameOrder) {
    test::TempFolder folder;
    const auto write = [&](const std::string& file, const _uhrdata& clock) {
        folder.Write("CKG/" + file, AsString(*EncodeClockDescription(clock)));
    };
    write("b.CKG", Clock("Zwei", 2 << 7, 2, 2, 2));
    write("a.ckg", Clock("Eins", 1 << 7, 1, 1, 1));
    write("c.Ckg", Clock("Drei", 3 << 7, 4, 1, 4));
    write("notes.txt", Clock("Keine", 4 << 7, 1, 1, 1));
    folder.Write("CKG/short.ckg", "too short");
    std::filesystem::create_directories(folder / "CKG/folder.ckg");

    const CUhrenList catalogue = ReadClockCatalogue(folder / "CKG");
    std::vector<std::string> names;
    for (const _uhrdata& clock : catalogue.All())
        names.push_back(clock.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Eins", "Zwei", "Drei"}));
    ASSERT_NE(catalogue.Find("Zwei"), nullptr);
    EXPECT_EQ(catalogue.Find("Zwei")->gruppe, 2);

    // A missing folder gives an empty catalogue, so callers get a list in this case too.
    EXPECT_TRUE(ReadClockCatalogue(folder / "missing").All().empty());
}

// The catalogue the build generates for the installation.
class InstalledCatalogue : public ::testing::Test {
  protected:
    const std::string iniFolder = std::string(VORLAN_DATA_DIR) + "/INI/";
    // GoogleTest makes a new fixture object for each test, so the folder is read again for each
    // one.
    const CUhrenList catalogue = ReadClockCatalogue(std::string(VORLAN_DATA_DIR) + "/CKG");
};

TEST_F(InstalledCatalogue, CoversWhatTheProgramMustBeTriedWith) {
    const auto& clocks = catalogue.All();
    // Stops here when nothing was read, because the checks in the loop would pass without having
    // run.
    ASSERT_FALSE(clocks.empty());
    std::set<std::pair<int, int>> familiesInGroups;
    std::set<int> channelCounts;
    std::set<std::string> names;
    std::set<std::uint16_t> codes;
    // Each flag is raised by at least one clock of that sort. Bit 0x10 of the code decides between
    // with and without cycles, and bit 0x2 marks the alternative.
    bool withCycles = false, withoutCycles = false, alternative = false, adapter = false,
         period = false;
    for (const _uhrdata& clock : clocks) {
        SCOPED_TRACE(clock.name);
        EXPECT_TRUE(clock.gruppe == 1 || clock.gruppe == 2);
        EXPECT_TRUE(clock.familie >= 1 && clock.familie <= 4);
        EXPECT_TRUE(clock.kanalAnzahl >= 1 && clock.kanalAnzahl <= 4);
        EXPECT_GE(clock.MaxPlaetze(), 1);
        // The place count comes from the code's upper bits and must not exceed the capacity that
        // RecordCapacity derives from the same code.
        EXPECT_LE(clock.MaxPlaetze(), RecordCapacity(clock.code));
        // insert reports false in second when the value was already there, which is how a
        // duplicate shows up.
        EXPECT_TRUE(names.insert(clock.name).second) << "name repeated";
        EXPECT_TRUE(codes.insert(clock.code).second) << "code repeated";
        familiesInGroups.insert({clock.gruppe, clock.familie});
        channelCounts.insert(clock.kanalAnzahl);
        ((clock.code & 0x10) != 0 ? withCycles : withoutCycles) = true;
        alternative |= (clock.code & 0x2) != 0;
        adapter |= clock.adapterVariante != 0;
        period |= clock.periodeWiederherstellen != 0;
    }
    // Two groups with four families each make eight pairs, so every family has to occur in both
    // groups.
    EXPECT_EQ(familiesInGroups.size(), 8u);
    // Three channels are accepted in the loop but not required here.
    EXPECT_TRUE(channelCounts.count(1) && channelCounts.count(2) && channelCounts.count(4));
    EXPECT_TRUE(withCycles && withoutCycles && alternative && adapter && period);
}

// Checks both directions: the clocks listed under a catalogue clock must exist and differ from it,
// and each section must itself name a catalogue clock.
TEST_F(InstalledCatalogue, CompatibilityListNamesCatalogueClocksWithoutGaps) {
    const std::string mapPath = iniFolder + "CLOCKTYPEMAP.INI";
    const std::string content = test::TempFolder::Read(mapPath);
    ASSERT_FALSE(content.empty());
    int listed = 0;
    for (const _uhrdata& clock : catalogue.All()) {
        const auto compatible = CompatibleClockTypes(mapPath, clock.name);
        for (const std::string& other : compatible) {
            EXPECT_NE(catalogue.Find(other), nullptr) << clock.name << " lists " << other;
            EXPECT_NE(other, clock.name);
        }
        // A gap in the numbering would hide the keys behind it.
        for (std::size_t key = compatible.size() + 2; key < compatible.size() + 10; ++key) {
            // With 3 compatible clocks, keys 1 to 3 were read and key 4 ended the list, so keys 5
            // to 12 are looked up and must be empty.
            EXPECT_EQ(FindIniValue(content, clock.name, std::to_string(key), TextEncoding::Cp1252),
                      "")
                << clock.name << " key " << key;
        }
        listed += static_cast<int>(compatible.size());
    }
    // Without this the test would pass on a file that lists no compatible clock.
    EXPECT_GT(listed, 0);

    // The file is in Windows-1252 while the catalogue holds UTF-8 names, so the text is converted
    // before sections are looked up.
    std::istringstream lines(Cp1252ToUtf8(content));
    for (std::string line; std::getline(lines, line);) {
        // The empty test has to come first, as front() on an empty string is undefined.
        if (line.empty() || line.front() != '[')
            continue;
        // For "[Tala L4]" the bracket is at index 8, so 7 characters from index 1 are taken.
        // Whatever follows the bracket, such as a carriage return, is left out.
        const std::string section = line.substr(1, line.find(']') - 1);
        EXPECT_NE(catalogue.Find(section), nullptr) << "section " << section;
    }
}

}  // namespace
}  // namespace vorlan
