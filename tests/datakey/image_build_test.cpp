/*
 * Pins the byte layout that BuildImage gives a data key and the way channel names are encoded in
 * it. The BuildImage tests fill a ProjectState, build the image and read it back, mostly at
 * literal offsets, so that a shifted field shows even if the layout constants shift with it. The
 * image runs from the clock code at byte 0 over six record blocks, each followed by a two-byte
 * checksum, to the names at 1520 and the cycles at 1648. BuildImage can change the state it is
 * given, which the cycle test checks as well.
 */
#include <gtest/gtest.h>

#include "datakey/datakey_image.h"
#include "datakey/name_block.h"
#include "timecalc/byte_codec.h"

namespace vorlan {
namespace {

// Bit 1 is clear here, which selects the layout that uses all 301 slots.
constexpr std::uint16_t kStandardCode = 0x8D01;
constexpr std::uint16_t kAlternativeCode = 0x6613;  // bit 1 set
constexpr WriteChannels kAllChannels = {true, true, true, true};

ProjectState State(std::uint16_t code, int family = familie::kQuin) {
    ProjectState state;
    state.uhrTypCode = code;
    state.modellFamilie = family;
    state.kanalAnzahl = 4;
    state.bezugsJahr = 2011;
    return state;
}

// Weekly switch records whose minute of day tells them apart.
void AddSwitches(ProjectState& state, int channel, int count, int firstMinute = 0) {
    for (int i = 0; i < count; ++i) {
        _SCData e;
        e.art = art::kWeekly;
        e.modus = modus::kSwitch;
        e.schaltzustand = 1;
        // Wraps after the 1440 minutes of a day, so that hour and minute stay in range below.
        // Records of one call are therefore distinct up to a count of 1440.
        const int minute = (firstMinute + i) % 1440;
        e.uhrzeit = DateTime::TimeOnDayZero(minute / 60, minute % 60, 0);
        state.kanalListen[channel].AddEntry(e);
    }
}

// Takes a byte position, not a slot number, so that a test can name a place independently of
// SlotOffset.
Record RecordAt(const DataKeyImage& image, std::size_t offset) {
    Record r;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(offset), kRecordBytes, r.begin());
    return r;
}

// The minute of day takes eleven bits: the low eight in byte 1, the high three in the low bits of
// byte 2. For 23:59 that is 0x9F + 256 * 5 = 1439.
int MinuteOf(const Record& r) {
    return r[1] + 256 * (r[2] & 0x07);
}

TEST(ImageLayout, SlotsSkipTheBlockChecksums) {
    // Block 0 holds 46 records of five bytes from byte 2 to 231; its checksum sits at 232 and 233,
    // so slot 46 begins at 234. The other five blocks hold 51 records each, 255 bytes plus the
    // checksum, which puts their starts 257 bytes apart.
    EXPECT_EQ(SlotOffset(0), 2u);
    EXPECT_EQ(SlotOffset(45), 227u);
    EXPECT_EQ(SlotOffset(46), 234u);
    EXPECT_EQ(SlotOffset(96), 484u);
    EXPECT_EQ(SlotOffset(97), 491u);
    EXPECT_EQ(SlotOffset(148), 748u);
    EXPECT_EQ(SlotOffset(199), 1005u);
    EXPECT_EQ(SlotOffset(250), 1262u);
    EXPECT_EQ(SlotOffset(300), 1512u);
    for (const RecordBlock& block : kRecordBlocks) {
        EXPECT_EQ(SlotOffset(block.firstSlot), block.offset);
    }
}

TEST(BuildImage, EmptyProjectIsFillWithChecksumsNamesAndCycles) {
    ProjectState state = State(kStandardCode);
    const BuiltImage built = BuildImage(state, kAllChannels);
    const DataKeyImage& image = built.image;
    EXPECT_EQ(built.records, 0);
    EXPECT_EQ(built.dropped, 0);
    EXPECT_EQ(built.capacity, 301);
    EXPECT_EQ(GetU16(image, 0), kStandardCode);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(RecordAt(image, SlotOffset(slot)), kEmptyRecord) << slot;
    }
    // A block checksum is the plain sum of the block's bytes. With fill bytes of 0x0F that is 46 *
    // 5 * 15 = 3450 for block 0 and 51 * 5 * 15 = 3825 for the others.
    const std::array<std::uint16_t, 6> sums = {3450, 3825, 3825, 3825, 3825, 3825};
    const std::array<std::size_t, 6> at = {232, 489, 746, 1003, 1260, 1517};
    for (std::size_t b = 0; b < 6; ++b)
        EXPECT_EQ(GetU16(image, at[b]), sums[b]) << b;
    // This single byte lies between the last checksum and the names and belongs to neither.
    EXPECT_EQ(image[1519], 0x0F);
    // Four names of 32 bytes each; 0x7F throughout is the pattern of a name that is not set.
    for (std::size_t i = 1520; i < 1648; ++i)
        EXPECT_EQ(image[i], 0x7F) << i;
    // Four inactive cycles of one second pulse and pause.
    EXPECT_EQ(image[1648], 0x00);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(GetU16(image, 1649 + 2 * i), 1);
    // The cycle checksum adds up the flag byte and the sixteen time bytes: 0 plus eight times 1.
    EXPECT_EQ(GetU16(image, 1665), 8);
    for (std::size_t i = kTransferBytes; i < kImageBytes; ++i)
        EXPECT_EQ(image[i], 0x0F);
}

TEST(BuildImage, RecordsFollowChannelOrderAcrossBlocks) {
    ProjectState state = State(kStandardCode);
    AddSwitches(state, 0, 40, 0);
    AddSwitches(state, 1, 30, 100);  // write box not checked
    AddSwitches(state, 2, 58, 200);
    // Channel index 1 is switched off, so its 30 records stay out. The remaining 40 + 58 = 98
    // records fill slots 0 to 97 without a gap.
    const BuiltImage built = BuildImage(state, {true, false, true, false});
    EXPECT_EQ(built.records, 98);
    EXPECT_EQ(MinuteOf(RecordAt(built.image, 2)), 0);
    EXPECT_EQ(MinuteOf(RecordAt(built.image, 2 + 39 * 5)), 39);
    // Channel 3 follows channel 1 directly; its records carry their channel.
    const Record fortyFirst = RecordAt(built.image, SlotOffset(40));
    EXPECT_EQ(MinuteOf(fortyFirst), 200);
    EXPECT_EQ(RecordChannel(fortyFirst), 2);
    // Slots 46 and 97 open blocks 1 and 2. They hold the seventh and the last record of channel
    // index 2, 200 + 6 and 200 + 57, so nothing is lost or split where a checksum lies in between.
    EXPECT_EQ(MinuteOf(RecordAt(built.image, 234)), 206);  // slot 46
    EXPECT_EQ(MinuteOf(RecordAt(built.image, 491)), 257);  // slot 97
    EXPECT_EQ(RecordAt(built.image, SlotOffset(98)), kEmptyRecord);
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(StoredBlockChecksum(built.image, b), ComputedBlockChecksum(built.image, b));
    }
    // 3450 is the sum of an empty block 0; a different value shows that the checksum covers the
    // records that went in.
    EXPECT_NE(StoredBlockChecksum(built.image, 0), 3450);
}

TEST(BuildImage, AlternativeLayoutStartsAtSlot97) {
    ProjectState state = State(kAlternativeCode);
    AddSwitches(state, 0, 2, 60);
    const BuiltImage built = BuildImage(state, kAllChannels);
    // The 97 slots of blocks 0 and 1 are given up: 301 - 97 = 204.
    EXPECT_EQ(built.capacity, 204);
    EXPECT_EQ(built.records, 2);
    for (std::size_t i = 2; i < 491; ++i) {
        // These are the checksum bytes of blocks 0 and 1. They are still written and fit the fill
        // bytes, as the two sums below show.
        if (i == 232 || i == 233 || i == 489 || i == 490)
            continue;
        EXPECT_EQ(built.image[i], 0x0F) << i;
    }
    EXPECT_EQ(GetU16(built.image, 232), 3450);
    EXPECT_EQ(GetU16(built.image, 489), 3825);
    EXPECT_EQ(MinuteOf(RecordAt(built.image, 491)), 60);
    EXPECT_EQ(MinuteOf(RecordAt(built.image, 496)), 61);
}

TEST(BuildImage, CountsTheRecordsThatDoNotFit) {
    struct Case {
        std::uint16_t code;
        int capacity;
    };
    for (const Case c : {Case{kStandardCode, 301}, Case{kAlternativeCode, 204}}) {
        ProjectState state = State(c.code);
        // Channel index 0 leaves ten slots free and channel index 3 brings 13 records, so three
        // are dropped in either layout.
        AddSwitches(state, 0, c.capacity - 10, 0);
        AddSwitches(state, 3, 13, 500);
        const BuiltImage built = BuildImage(state, kAllChannels);
        EXPECT_EQ(built.capacity, c.capacity);
        EXPECT_EQ(built.records, c.capacity);
        EXPECT_EQ(built.dropped, 3);
        // The last slot holds the last record that fits; the checksum behind it is intact.
        EXPECT_EQ(MinuteOf(RecordAt(built.image, 1512)), 509);
        EXPECT_EQ(StoredBlockChecksum(built.image, 5), ComputedBlockChecksum(built.image, 5));
        EXPECT_EQ(built.image[1519], 0x0F);
    }
}

TEST(BuildImage, CycleBlockAndTheTalaAstroException) {
    ProjectState state = State(kStandardCode, familie::kTalaList);
    state.zyklen.SetActive(0, true);
    state.zyklen.SetPulse(0, DateTime::TimeOn1980(9, 59, 59));
    state.zyklen.SetPause(0, DateTime::TimeOn1980(0, 1, 30));
    state.zyklen.SetActive(2, true);
    state.astroListeFlag = 1;  // has no say outside the Tala astro family
    DataKeyImage image = BuildImage(state, kAllChannels).image;
    // Each active cycle has its own bit in the flag byte: cycles 0 and 2 give 0x50 together, cycle
    // 1 alone gives 0x20 further down.
    EXPECT_EQ(image[1648], 0x50);
    // Times are stored in seconds: 9:59:59 is 9 * 3600 + 59 * 60 + 59 = 35999, and 0:01:30 is 90.
    EXPECT_EQ(GetU16(image, 1649), 35999);
    EXPECT_EQ(GetU16(image, 1651), 90);
    // Bytes are summed, not 16-bit values, so 35999 counts as its low byte 159 and its high byte
    // 140. The final 6 comes from the three other cycles with one second of pulse and one of pause
    // each.
    EXPECT_EQ(GetU16(image, 1665), 0x50 + (35999 & 0xFF) + (35999 >> 8) + 90 + 6);
    // The flag is cleared although it left the flag byte alone in this family.
    EXPECT_EQ(state.astroListeFlag, 0);

    ProjectState astro = State(kStandardCode, familie::kTalaAstro);
    astro.zyklen.SetActive(1, true);
    astro.astroListeFlag = 1;
    image = BuildImage(astro, kAllChannels).image;
    // In the Tala astro family with the standard layout the set flag makes the byte 0x01, and the
    // bit of the active cycle 1 does not appear.
    EXPECT_EQ(image[1648], 0x01);
    EXPECT_EQ(StoredCycleChecksum(image), ComputedCycleChecksum(image));
    EXPECT_EQ(astro.astroListeFlag, 0);

    ProjectState alternative = State(kAlternativeCode, familie::kTalaAstro);
    alternative.zyklen.SetActive(1, true);
    alternative.astroListeFlag = 1;
    image = BuildImage(alternative, kAllChannels).image;
    // With the alternative layout the exception does not apply: the byte shows cycle 1 again, and
    // the flag is left standing.
    EXPECT_EQ(image[1648], 0x20);
    EXPECT_EQ(alternative.astroListeFlag, 1);
}

// Pairs a key byte with a character. Plain letters and the blank map to themselves, 'Ä' and 'ö' to
// bytes of their own; 'Ö' and 'ß' are left out on purpose for the tests below.
CharMap TestMap() {
    CharMap map{};
    std::size_t i = 0;
    for (char32_t c = 'A'; c <= 'Z'; ++c)
        map[i++] = {static_cast<std::int32_t>(c), c};
    for (char32_t c = 'a'; c <= 'z'; ++c)
        map[i++] = {static_cast<std::int32_t>(c), c};
    map[i++] = {0x20, U' '};
    map[i++] = {0x5B, U'Ä'};
    map[i++] = {0x7C, U'ö'};
    return map;
}

TEST(NameBlock, NamesGoThroughTheCharacterMap) {
    const CharMap map = TestMap();
    const NameBytes bytes = EncodeChannelName("Licht Öst", true, map);
    // 'Ö' has no pair and arrives as 0x00, which ends the name when read back.
    const NameBytes expected = {'L',  'i',  'c',  'h',  't',  ' ',  0x00, 's',  't',  0x7F, 0x7F,
                                0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F,
                                0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(DecodeChannelName(bytes, map), "Licht ");

    const NameBytes umlauts = EncodeChannelName("Äpfel größer", true, map);
    // A character takes one byte on the key, although 'Ä' takes two in the UTF-8 source string.
    EXPECT_EQ(umlauts[0], 0x5B);
    EXPECT_EQ(DecodeChannelName(umlauts, map), "Äpfel grö");  // 'ß' is not in the map

    // Longer than 21 characters: cut, and the eleven pad bytes stay.
    const NameBytes longName = EncodeChannelName("Aussenbeleuchtung Nord Ost", true, map);
    EXPECT_EQ(DecodeChannelName(longName, map), "Aussenbeleuchtung Nor");
    for (std::size_t i = 21; i < 32; ++i)
        EXPECT_EQ(longName[i], 0x7F);

    NameBytes unset;
    unset.fill(0x7F);
    // With the flag off the text is ignored and the result is all padding, which reads back as an
    // empty name.
    EXPECT_EQ(EncodeChannelName("Licht", false, map), unset);
    EXPECT_EQ(DecodeChannelName(unset, map), "");
}

TEST(BuildImage, WritesOnlyNamesThatAreSet) {
    ProjectState state = State(kStandardCode);
    state.zeichenTabelle = TestMap();
    state.kanalName = {"Flur", "Hof", "Keller", "Dach"};
    state.kanalNameGesetzt = {1, 0, 0, 1};
    const DataKeyImage image = BuildImage(state, kAllChannels).image;
    // Cuts the 32 bytes of channel k out of the name block; channel 3, for example, starts at 1520
    // + 96 = 1616.
    const auto name = [&](std::size_t k) {
        return DecodeChannelName(
            std::span<const std::uint8_t, kNameBytes>(image.data() + 1520 + 32 * k, kNameBytes),
            state.zeichenTabelle);
    };
    EXPECT_EQ(name(0), "Flur");
    // "Hof" and "Keller" are in the project but not marked as set, so the key does not carry them.
    EXPECT_EQ(name(1), "");
    EXPECT_EQ(name(2), "");
    EXPECT_EQ(name(3), "Dach");
}

}  // namespace
}  // namespace vorlan
