/*
 * Exercises the checks that stand between a key image and the project, and the unpacking that
 * follows them. WrittenImage produces a valid image through BuildImage, a test damages chosen
 * bytes, and CheckAndUnpackImage or CheckImage must name the first fault in a fixed order: clock
 * type, block checksums, cycle checksum. The names are taken over between the last two steps, so a
 * refused image can already have changed the reader's names. Messages go to the scripted user
 * port, where the tests read them back.
 */
#include <gtest/gtest.h>

#include "datakey/datakey_image.h"
#include "datakey/image_check.h"
#include "datakey_test_support.h"
#include "timecalc/byte_codec.h"

namespace vorlan {
namespace {

// Bit 1 of the code separates the two layouts: it is clear here and set in the alternative code.
constexpr std::uint16_t kStandardCode = 0x8D01;
constexpr std::uint16_t kAlternativeCode = 0x6613;

ProjectState State(std::uint16_t code) {
    ProjectState state;
    state.uhrTypCode = code;
    state.modellFamilie = familie::kQuin;
    state.kanalAnzahl = 4;
    state.bezugsJahr = 2011;
    state.zeichenTabelle = test::LetterMap();
    return state;
}

// A key written by a project with names, one active cycle and one record per channel.
DataKeyImage WrittenImage(std::uint16_t code) {
    ProjectState writer = State(code);
    writer.kanalName = {"Flur", "Hof", "", "Dach"};
    writer.kanalNameGesetzt = {1, 1, 0, 1};
    writer.zyklen.SetActive(3, true);
    writer.zyklen.SetPulse(3, DateTime::TimeOn1980(0, 2, 0));
    writer.zyklen.SetPause(3, DateTime::TimeOn1980(1, 0, 0));
    for (int k = 0; k < 4; ++k) {
        _SCData e;
        e.modus = modus::kSwitch;
        // The hour equals the channel number, and channels are written in order, so the four
        // records lie in slots 0 to 3, or 97 to 100 in the alternative layout.
        e.uhrzeit = DateTime::TimeOnDayZero(k, 0, 0);
        writer.kanalListen[k].AddEntry(e);
    }
    return BuildImage(writer, {true, true, true, true}).image;
}

// Holds the reading side. The reader and the collected messages live through a whole test, so a
// test that calls Check more than once clears port.shown itself where earlier messages would get
// in the way.
class CheckAndUnpack : public ::testing::Test {
  protected:
    bool Check(const DataKeyImage& image) {
        // Starts from a fresh table so that no records of an earlier image remain in it.
        table = RecordTable{};
        return CheckAndUnpackImage(image, table, reader, folder.texts, port);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : port.shown)
            texts.push_back(shown.text);
        return texts;
    }

    test::TextFolder folder;
    test::ScriptedUser port;
    ProjectState reader = State(kStandardCode);
    RecordTable table{};
};

TEST_F(CheckAndUnpack, AcceptedImageGivesRecordsNamesAndCycles) {
    reader.kanalName = {"a", "b", "c", "d"};
    reader.zyklen.SetPulse(0, DateTime::TimeOn1980(0, 0, 7));
    ASSERT_TRUE(Check(WrittenImage(kStandardCode)));
    EXPECT_TRUE(port.shown.empty());
    // Channel index 2 was not set on the key, so the reader's "c" is replaced by an empty name.
    EXPECT_EQ(reader.kanalName, (std::array<std::string, 4>{"Flur", "Hof", "", "Dach"}));
    EXPECT_TRUE(reader.zyklen.IsActive(3));
    EXPECT_EQ(reader.zyklen.PulseText(3), "00:02:00");
    EXPECT_EQ(reader.zyklen.PauseText(3), "01:00:00");
    // An inactive cycle keeps the times it had.
    EXPECT_FALSE(reader.zyklen.IsActive(0));
    // The key carries one second for an inactive cycle, yet the reader keeps its own seven.
    EXPECT_EQ(reader.zyklen.PulseText(0), "00:00:07");
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(RecordChannel(table[slot].bytes), slot);
        EXPECT_FALSE(table[slot].taken);
    }
    EXPECT_EQ(table[4].bytes, kEmptyRecord);
}

TEST_F(CheckAndUnpack, WrongClockTypeIsRefusedFirst) {
    // The reader's clock is 0x8D01, so the codes differ in bit 1 alone.
    DataKeyImage image = WrittenImage(0x8D03);
    image[kCycleChecksumOffset] ^= 1;  // not even looked at
    reader.kanalName = {"a", "b", "c", "d"};
    reader.uhrTypName = "Quin 4";
    EXPECT_FALSE(Check(image));
    // The key's clock appears as a hex code, the project's clock by its name.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Falscher Uhrentyp: 0x8D03 (Projekt: Quin 4)"});
    EXPECT_EQ(reader.kanalName, (std::array<std::string, 4>{"a", "b", "c", "d"}));
}

// A blank key is told apart from one of another clock type; both before any checksum.
TEST(ImageCheck, FindsTheFirstFaultOfAReadImage) {
    using Kind = ImageFault::Kind;
    struct Case {
        const char* what;
        std::uint16_t writtenClock, projectClock;
        std::size_t offset;
        std::uint8_t flip;
        Kind kind;
        int block;
    };
    // Each row flips bits of one byte; a flip of 0 leaves the image sound. The second row carries
    // two faults, clock type and cycle checksum, and must report the clock. 0x8D03 has bit 1 set,
    // so the damage to block 0 in the last row goes unnoticed.
    const Case cases[] = {
        {"sound", kStandardCode, kStandardCode, 0, 0, Kind::None, 0},
        {"other clock", kStandardCode, 0x8D03, kCycleChecksumOffset, 1, Kind::OtherClock, 0},
        {"block 4", kStandardCode, kStandardCode, kRecordBlocks[4].offset, 2, Kind::BlockChecksum,
         4},
        {"cycles", kStandardCode, kStandardCode, kCycleTimesOffset, 1, Kind::CycleChecksum, 0},
        {"block 0 in the alternative layout", 0x8D03, 0x8D03, kRecordBlocks[0].offset, 1,
         Kind::None, 0},
    };
    for (const Case& c : cases) {
        DataKeyImage image = WrittenImage(c.writtenClock);
        image[c.offset] ^= c.flip;
        const ImageFault fault = CheckImage(image, c.projectClock);
        EXPECT_EQ(fault.kind, c.kind) << c.what;
        EXPECT_EQ(fault.block, c.block) << c.what;
    }
    DataKeyImage blank{};
    // Every byte is 0xFF, so the clock code differs from the project's and no checksum fits
    // either; Blank still wins over both.
    blank.fill(0xFF);
    EXPECT_EQ(CheckImage(blank, kStandardCode).kind, Kind::Blank);
}

TEST(ImageCheck, NamesClockTypesFromTheCatalogue) {
    test::TextFolder folder;
    CUhrenList catalogue;
    _uhrdata clock;
    clock.name = "Quin 4";
    clock.code = kStandardCode;
    catalogue.Add(clock);
    EXPECT_EQ(ClockTypeName(catalogue, kStandardCode), "Quin 4");
    // A code that the catalogue does not hold falls back to its hex form.
    EXPECT_EQ(ClockTypeName(catalogue, 0x6401), "0x6401");
    const ImageFault other{ImageFault::Kind::OtherClock, 0x6401};
    EXPECT_EQ(ImageFaultText(other, folder.texts, "Tala 2", "Quin 4"),
              "Falscher Uhrentyp: Tala 2 (Projekt: Quin 4)");
    EXPECT_EQ(ImageFaultText({ImageFault::Kind::Blank, kBlankClockCode}, folder.texts, "", ""),
              "Der Schluessel ist leer.");
}

TEST_F(CheckAndUnpack, WrongBlockChecksumNamesTheFirstBadBlock) {
    for (int block : {0, 3, 5}) {
        DataKeyImage image = WrittenImage(kStandardCode);
        // Byte 7 of a block belongs to its second record, so damage past the first record counts
        // too.
        image[kRecordBlocks[block].offset + 7] ^= 0x40;
        // Block 5 is damaged in each round, so rounds 0 and 3 have two bad blocks and must report
        // the lower one. In round 5 the two flips change the sum by 64 and by 1 and cannot cancel
        // out.
        image[kRecordBlocks[5].offset] ^= 0x01;
        port.shown.clear();
        EXPECT_FALSE(Check(image));
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"Pruefsummenfehler im Block " + std::to_string(block)});
    }
    // A damaged checksum counts as much as a damaged record.
    DataKeyImage image = WrittenImage(kStandardCode);
    image[kRecordBlocks[2].ChecksumOffset() + 1] ^= 0x80;
    port.shown.clear();
    reader.kanalName[0] = "x";
    EXPECT_FALSE(Check(image));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Pruefsummenfehler im Block 2"});
    // The block checksums are tested before any name is taken over, so the reader's name survives.
    EXPECT_EQ(reader.kanalName[0], "x");
}

TEST_F(CheckAndUnpack, WrongCycleChecksumComesAfterTheNames) {
    DataKeyImage image = WrittenImage(kStandardCode);
    image[kCycleTimesOffset] ^= 0x01;
    EXPECT_FALSE(Check(image));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Pruefsummenfehler der Zyklen"});
    // The names are already in the reader when the cycle checksum fails, while the cycles are not.
    // A false result therefore does not mean an untouched project.
    EXPECT_EQ(reader.kanalName[0], "Flur");
    EXPECT_FALSE(reader.zyklen.IsActive(3));
}

TEST_F(CheckAndUnpack, AlternativeLayoutChecksOnlyBlocksTwoToFive) {
    reader.uhrTypCode = kAlternativeCode;
    DataKeyImage image = WrittenImage(kAlternativeCode);
    // Damages a record byte of block 0 and the stored checksum of block 1. In the standard layout
    // either one would refuse the image.
    image[kRecordBlocks[0].offset] = 0x00;
    image[kRecordBlocks[1].ChecksumOffset()] = 0x00;
    ASSERT_TRUE(Check(image));
    // The byte changed in block 0 does not reach the table; its slot stays empty.
    EXPECT_EQ(table[0].bytes, kEmptyRecord);
    EXPECT_EQ(RecordChannel(table[97].bytes), 0);
    EXPECT_EQ(RecordChannel(table[100].bytes), 3);

    image[kRecordBlocks[2].offset] ^= 0x01;
    EXPECT_FALSE(Check(image));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Pruefsummenfehler im Block 2"});
}

}  // namespace
}  // namespace vorlan
