/*
 * Pins down the binary layout of a project file and the way it is read back. A sample is encoded
 * for a clock family, then either inspected at fixed offsets or decoded and compared field by
 * field. The layout is a fixed part, whose size depends on the texts and the family, followed by
 * entries of 104 bytes up to the end of the file. Since the number of entries follows from the
 * file size alone, the tests on cut files rest on the same size calculation as the layout tests.
 */
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "project_file_samples.h"
#include "timecalc/byte_codec.h"

namespace vorlan {
namespace {

using namespace std::string_literals;

// The values cover the edges of the format: letters outside ASCII, a line break of two bytes, an
// empty channel name and one that fills all 20 characters. Cycle data is set for each family, so a
// family that does not store it can be seen to drop it.
ProjectFileContent SampleContent(int family) {
    ProjectFileContent c;
    c.uhrTypName = "Tala A2 Größe";
    c.projektBeschreibung = "Beleuchtung\r\nHalle 3";
    c.kundenName = "Müller & Söhne";
    c.autor = "J. Weiß";
    c.kanalName = {"Hof", "Eingang-Nord 2", "", "Zwanzig Zeichen Name"};
    c.kanalNameGesetzt = {1, 0, 1, 1};
    c.uhrTypCode = 0x6411;
    c.modellFamilie = family;
    c.zyklen.SetActive(1, true);
    c.zyklen.SetPulse(1, DateTime::TimeOn1980(0, 1, 30));
    c.zyklen.SetPause(1, DateTime::TimeOn1980(1, 0, 0));
    c.entries = test::SampleEntries();
    return c;
}

// Clock type 100, three length fields of 4, the texts, four channels of 20 + 4, two numbers of 4,
// and four cycles of 28 where the family has them. Customer and author count as 14 and 7 because
// size() would give their UTF-8 lengths, 16 and 8; the description is plain ASCII. The sample
// gives 257 bytes without cycles and 369 with them.
std::size_t FixedPart(const ProjectFileContent& c, int family) {
    return 100 + 4 * 3 + c.projektBeschreibung.size() + 14 + 7 + 4 * 24 + 8 +
           (FamilyStoresCycles(family) ? 112 : 0);
}

TEST(ProjectFile, FieldsStandAtTheirPlaces) {
    const ProjectFileContent c = SampleContent(familie::kMero);
    const auto file = EncodeProjectFile(c, familie::kMero);
    ASSERT_TRUE(file);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file->data()),
                                              file->size());
    ASSERT_EQ(file->size(), FixedPart(c, familie::kMero) + 104 * c.entries.size());

    EXPECT_EQ(file->substr(0, 13),
              "Tala A2 Gr\xF6\xDF"
              "e");
    // The type name takes 13 of the 100 bytes, one for each character in the code page, and blanks
    // fill the other 87.
    EXPECT_EQ(file->substr(13, 87), std::string(87, ' '));
    EXPECT_EQ(GetU32(bytes, 100), 20u);  // the line break counts with both bytes
    EXPECT_EQ(file->substr(104, 20), "Beleuchtung\r\nHalle 3");
    // Each text follows its own length, so the offsets build on each other: 104 + 20 = 124, 128 +
    // 14 = 142 and 146 + 7 = 153, where the channels begin.
    EXPECT_EQ(GetU32(bytes, 124), 14u);
    EXPECT_EQ(file->substr(128, 14), "M\xFCller & S\xF6hne");
    EXPECT_EQ(GetU32(bytes, 142), 7u);
    std::size_t at = 146 + 7;
    EXPECT_EQ(file->substr(at, 20), "Hof" + std::string(17, ' '));
    EXPECT_EQ(GetU32(bytes, at + 20), 1u);
    // A name of exactly 20 characters fills its field without a terminator; its flag follows
    // directly.
    EXPECT_EQ(file->substr(at + 3 * 24, 20), "Zwanzig Zeichen Name");
    at += 4 * 24;
    EXPECT_EQ(GetU32(bytes, at), 0x6411u);
    EXPECT_EQ(GetU32(bytes, at + 4), static_cast<std::uint32_t>(familie::kMero));
    at += 8;
    // A cycle takes 28 bytes, so the second one starts at 28, with the active flag first and the
    // pulse time 4 bytes in.
    EXPECT_EQ(bytes[at + 28], 1);  // cycle 2 active
    EXPECT_EQ(GetDateTime(bytes, at + 28 + 4), DateTime::TimeOn1980(0, 1, 30));
    at += 112;
    const FelderBytes first = EncodeFelder(c.entries[0]);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin() + at));
}

TEST(ProjectFile, OnlyFamiliesTwoToFourStoreCycles) {
    // One content is encoded for all families, so the family passed to the encoder decides the
    // layout, not the one stored in the content.
    const ProjectFileContent c = SampleContent(familie::kTalaAstro);
    for (int family : {familie::kTalaAstro, familie::kTalaList, familie::kMero, familie::kQuin}) {
        const auto file = EncodeProjectFile(c, family);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->size(), FixedPart(c, family) + 104 * c.entries.size()) << family;
    }
}

TEST(ProjectFile, EveryFieldSurvivesSavingAndReading) {
    for (int family : {familie::kTalaAstro, familie::kTalaList, familie::kMero, familie::kQuin}) {
        const ProjectFileContent c = SampleContent(family);
        const auto file = EncodeProjectFile(c, family);
        ASSERT_TRUE(file);
        const auto read = DecodeProjectFile(*file, family);
        ASSERT_TRUE(read) << family;
        EXPECT_EQ(read->uhrTypName, c.uhrTypName);
        EXPECT_EQ(read->projektBeschreibung, c.projektBeschreibung);
        EXPECT_EQ(read->kundenName, c.kundenName);
        EXPECT_EQ(read->autor, c.autor);
        EXPECT_EQ(read->kanalName, c.kanalName);
        EXPECT_EQ(read->kanalNameGesetzt, c.kanalNameGesetzt);
        EXPECT_EQ(read->uhrTypCode, c.uhrTypCode);
        EXPECT_EQ(read->modellFamilie, family);
        // For a family without cycles the reader has to give default cycles, not the ones set in
        // the sample.
        EXPECT_EQ(read->zyklen, FamilyStoresCycles(family) ? c.zyklen : CZyklus());
        EXPECT_EQ(read->entries, c.entries);
        // Encoding what was read must give the same bytes, which would also expose a field that
        // the comparisons above leave out.
        EXPECT_EQ(EncodeProjectFile(*read, family), file) << family;
    }
}

TEST(ProjectFile, LongTextsAreCutToTheirFields) {
    ProjectFileContent c;
    c.uhrTypName = std::string(120, 'T');
    // The limit counts characters after conversion. Cutting the UTF-8 text at 20 bytes would
    // already stop after "Beleuchtung", because Ä and ß take two bytes each.
    c.kanalName = {"Äußere Beleuchtung Süd-West", "x   "};
    const auto file = EncodeProjectFile(c, familie::kTalaAstro);
    ASSERT_TRUE(file);
    const auto read = DecodeProjectFile(*file, familie::kTalaAstro);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->uhrTypName, std::string(100, 'T'));
    EXPECT_EQ(read->kanalName[0], "Äußere Beleuchtung S");  // 20 characters
    EXPECT_EQ(read->kanalName[1], "x");                     // trailing blanks are not kept
}

TEST(ProjectFile, ReadingSkipsZeroBytesAndTrailingWhiteSpace) {
    // The s suffix keeps the zero bytes inside the literals; a plain C string would end at the
    // first one.
    std::string file = "Ta\0la A2\t \r\n"s;
    file += std::string(100 - file.size(), '\0');
    // Writes the length with its low byte first and fills only that byte, so it works for texts of
    // up to 255 bytes.
    const auto text = [](const std::string& bytes) {
        std::string out(4, '\0');
        out[0] = static_cast<char>(bytes.size());
        return out + bytes;
    };
    file += text("Zeile\0 1\n\n"s) + text("") + text(" A ");
    for (const std::string& name : {"Kanal 1 \0\0\0 "s, ""s, ""s, ""s}) {
        file += name + std::string(20 - name.size(), '\0') + std::string(4, '\0');
    }
    // Clock type code and family, both zero. This family has no cycles, so the file ends where
    // entries would begin.
    file += std::string(8, '\0');
    EXPECT_EQ(DecodeProjectClockType(file), "Tala A2");
    const auto read = DecodeProjectFile(file, familie::kTalaAstro);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->projektBeschreibung, "Zeile 1");
    // Only the end is trimmed; the leading blank belongs to the text.
    EXPECT_EQ(read->autor, " A");
    EXPECT_EQ(read->kanalName[0], "Kanal 1");
    EXPECT_TRUE(read->entries.empty());
}

// A file cut anywhere is refused as a whole, inside the fields before the entries or inside
// an entry; only a cut between two entries cannot be told from a shorter project.
TEST(ProjectFile, ACutFileIsRefusedAndNothingHalfIsRead) {
    const ProjectFileContent c = SampleContent(familie::kQuin);
    const auto file = EncodeProjectFile(c, familie::kQuin);
    ASSERT_TRUE(file);
    const std::size_t fixed = FixedPart(c, familie::kQuin);
    // With a single entry, the cut after the first entry would be the whole file and prove
    // nothing.
    ASSERT_GE(c.entries.size(), 2u);
    struct Cut {
        const char* where;
        std::size_t size;
        std::optional<std::size_t> entries;  // nothing: refused
    };
    const Cut cuts[] = {
        {"empty", 0, std::nullopt},
        {"inside the clock type", 99, std::nullopt},
        {"inside the texts", 110, std::nullopt},
        {"one byte before the entries", fixed - 1, std::nullopt},
        {"before the entries", fixed, 0},
        {"one byte into the first entry", fixed + 1, std::nullopt},
        {"inside the first entry", fixed + 52, std::nullopt},
        {"after the first entry", fixed + 104, 1},
        {"one byte short", file->size() - 1, std::nullopt},
        {"ninety bytes short", file->size() - 90, std::nullopt},
        {"whole", file->size(), c.entries.size()},
    };
    for (const Cut& cut : cuts) {
        const auto read = DecodeProjectFile(std::string_view(*file).substr(0, cut.size), 4);
        ASSERT_EQ(read.has_value(), cut.entries.has_value()) << cut.where;
        if (read) {
            EXPECT_EQ(read->entries.size(), *cut.entries) << cut.where;
        }
    }
    // Every other length is refused too.
    for (std::size_t size = 0; size <= file->size(); ++size) {
        // Valid sizes are fixed, fixed + 104, fixed + 208 and so on. The first comparison has to
        // come before the subtraction, which would wrap around for smaller unsigned sizes.
        const bool whole = size >= fixed && (size - fixed) % 104 == 0;
        EXPECT_EQ(DecodeProjectFile(std::string_view(*file).substr(0, size), 4).has_value(), whole)
            << size;
    }
    EXPECT_FALSE(DecodeProjectClockType(file->substr(0, 99)));
}

TEST(ProjectFile, AHugeTextLengthIsAShortRead) {
    std::string file(100, ' ');
    // The description claims 4294967295 bytes while 200 follow. A check that added this to the
    // offset in 32 bits would get 104 + 4294967295 = 103 and let it through.
    file += "\xFF\xFF\xFF\xFF";
    file += std::string(200, 'x');
    EXPECT_FALSE(DecodeProjectFile(file, familie::kTalaAstro));
}

TEST(ProjectFile, TextsOutsideTheCodePageAreNotSaved) {
    ProjectFileContent c;
    c.autor = "Pfeil →";
    std::string unstorable;
    EXPECT_FALSE(EncodeProjectFile(c, familie::kTalaAstro, &unstorable));
    // The caller gets the complete text in UTF-8, not just the character that failed, so that it
    // can be shown in a message.
    EXPECT_EQ(unstorable, "Pfeil →");
}

}  // namespace
}  // namespace vorlan
