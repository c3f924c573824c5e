/*
 * Each test fills a writer project, turns it into a key image and imports that image into a
 * separate reader project through a sink. What arrives is checked as short strings of channel
 * flags, time and switch state, next to the count of occupied places and the messages shown. Some
 * tests alter the image or the reader's limits between building and importing, to reach the end
 * record, the refusal of a bad image and the place limit. The last test covers the question asked
 * when records do not fit on the key.
 */
#include "datakey/key_import.h"

#include "datakey/capacity_warning.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "datakey_test_support.h"

namespace vorlan {
namespace {

constexpr std::uint16_t kStandardCode = 0x8D01;
constexpr std::uint16_t kAlternativeCode = 0x6613;

// The limit of 300 places is far above what most tests import, so only a test that lowers
// maxPlaetze can hit it.
ProjectState State(std::uint16_t code, int channels = 4) {
    ProjectState state;
    state.uhrTypCode = code;
    state.modellFamilie = familie::kMero;
    state.kanalAnzahl = channels;
    state.maxPlaetze = 300;
    state.bezugsJahr = 2011;
    return state;
}

// The weekdays are fixed to Monday to Friday, so two of these records are equal exactly when hour,
// minute and state agree.
_SCData Switch(int hour, int minute, std::uint8_t state = 1) {
    _SCData e;
    e.modus = modus::kSwitch;
    e.schaltzustand = state;
    e.uhrzeit = DateTime::TimeOnDayZero(hour, minute, 0);
    e.tage = {1, 1, 1, 1, 1, 0, 0};
    return e;
}

class ImportTest : public ::testing::Test {
  protected:
    // The writer is taken by value, so nothing BuildImage does to the project reaches the caller's
    // copy.
    DataKeyImage Image(ProjectState writer) {
        return BuildImage(writer, {true, true, true, true}).image;
    }
    bool Import(const DataKeyImage& image) {
        return ImportDataKey(image, reader, DateTime::FromDate(2011, 6, 1), folder.texts, port,
                             sink);
    }
    // Channel flags and time of each imported entry, in import order.
    std::vector<std::string> Imported() const {
        // The flags follow the order of kanal: "1101 06:00 on" is an entry for the first, second
        // and fourth channel.
        std::vector<std::string> out;
        for (const m_felder& e : sink.Entries()) {
            std::string channels;
            for (std::uint8_t flag : e.kanal)
                channels += flag != 0 ? '1' : '0';
            out.push_back(channels + " " + e.uhrzeit.Format("%H:%M") +
                          (e.schaltzustand != 0 ? " on" : " off"));
        }
        return out;
    }

    test::TextFolder folder;
    test::ScriptedUser port;
    ProjectState reader = State(kStandardCode);
    // Has to stay below reader, folder and port: members are initialised in declaration order, and
    // the sink is built from all three.
    PlaceCountingSink sink{reader, folder.texts, port};
};

TEST_F(ImportTest, EqualRecordsOfLaterChannelsJoinOneEntry) {
    ProjectState writer = State(kStandardCode);
    writer.kanalListen[0].AddEntry(Switch(6, 0));
    writer.kanalListen[0].AddEntry(Switch(7, 0));
    writer.kanalListen[1].AddEntry(Switch(7, 0));
    writer.kanalListen[1].AddEntry(Switch(6, 0, 0));  // differs in the state bit only
    writer.kanalListen[1].AddEntry(Switch(6, 0));
    writer.kanalListen[1].AddEntry(Switch(6, 0));  // the second copy stays an entry
    // Two entries for 06:00 on lack the fourth channel by now; the record joins the earlier one,
    // giving 1101.
    writer.kanalListen[3].AddEntry(Switch(6, 0));
    ASSERT_TRUE(Import(Image(writer)));
    EXPECT_EQ(Imported(), (std::vector<std::string>{"1101 06:00 on", "1100 07:00 on",
                                                    "0100 06:00 off", "0100 06:00 on"}));
    // Places are counted per channel flag, not per entry: 3 + 2 + 1 + 1 = 7, one for each record
    // written.
    EXPECT_EQ(reader.belegtePlaetze, 7);
}

TEST_F(ImportTest, TheFirstEndRecordEndsTheWalk) {
    ProjectState writer = State(kStandardCode);
    // Record i gets the time 00:i, so the time of an imported entry tells which slot it came from.
    for (int i = 0; i < 60; ++i)
        writer.kanalListen[0].AddEntry(Switch(i / 60, i % 60));
    DataKeyImage image = Image(writer);
    // Slot 50 becomes an end record; the block checksum is made to fit again.
    const std::size_t at = SlotOffset(50);
    // Computed while image[at] still holds the old byte: the old value is taken out of the sum and
    // the new one added. A first byte of 0x00 would become 0x0F and raise the sum by 15.
    const std::uint16_t sum =
        static_cast<std::uint16_t>(StoredBlockChecksum(image, 1) - image[at] + (image[at] | 0x0F));
    // Only the low four bits mark the end; the upper four keep what the record had there.
    image[at] |= 0x0F;
    // The checksum is stored low byte first.
    image[kRecordBlocks[1].ChecksumOffset()] = static_cast<std::uint8_t>(sum);
    image[kRecordBlocks[1].ChecksumOffset() + 1] = static_cast<std::uint8_t>(sum >> 8);
    ASSERT_TRUE(Import(image));
    // Slots 51 to 59 still hold good records, yet slots 0 to 49 are all that may arrive.
    ASSERT_EQ(sink.Entries().size(), 50u);
    EXPECT_EQ(sink.Entries().back().uhrzeit.Format("%H:%M"), "00:49");
}

TEST_F(ImportTest, AlternativeLayoutAndChannelCount) {
    reader = State(kAlternativeCode, 2);
    ProjectState writer = State(kAlternativeCode);
    writer.kanalListen[0].AddEntry(Switch(5, 0));
    writer.kanalListen[2].AddEntry(Switch(5, 0));  // beyond the clock's two channels
    writer.kanalListen[1].AddEntry(Switch(5, 0));
    ASSERT_TRUE(Import(Image(writer)));
    // The equal record of the third channel adds neither a flag, which would give 1110, nor an
    // entry of its own.
    EXPECT_EQ(Imported(), std::vector<std::string>{"1100 05:00 on"});
}

TEST_F(ImportTest, EntriesBeyondThePlaceLimitAreRefusedOneByOne) {
    reader.maxPlaetze = 4;
    // Three places are free. The 01:00 entry takes two (3 used), 02:00 would need two more (5 of
    // 4) and is refused whole, and 03:00 takes the last one.
    reader.belegtePlaetze = 1;
    ProjectState writer = State(kStandardCode);
    writer.kanalListen[0].AddEntry(Switch(1, 0));
    writer.kanalListen[1].AddEntry(Switch(1, 0));  // joins: 2 places
    writer.kanalListen[0].AddEntry(Switch(2, 0));
    writer.kanalListen[1].AddEntry(Switch(2, 0));  // 2 more do not fit
    writer.kanalListen[2].AddEntry(Switch(3, 0));  // 1 still does
    ASSERT_TRUE(Import(Image(writer)));
    EXPECT_EQ(Imported(), (std::vector<std::string>{"1100 01:00 on", "0010 03:00 on"}));
    EXPECT_EQ(reader.belegtePlaetze, 4);
    // Counts entries, not records: the refused 02:00 entry stood for two channels. The import as a
    // whole still succeeds.
    EXPECT_EQ(sink.Refused(), 1);
    EXPECT_EQ(port.beeps, 1);
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown[0].text, "Kein Platz mehr frei");
    EXPECT_EQ(port.shown[0].icon, MessageIcon::Warning);
}

TEST_F(ImportTest, RefusedImageAddsNothing) {
    DataKeyImage image = Image(State(kStandardCode));
    // Unlike in the end record test the checksum is not made to fit again, so the whole image has
    // to be refused, with one message and no place taken.
    image[kRecordBlocks[4].offset] = 0x00;
    EXPECT_FALSE(Import(image));
    EXPECT_TRUE(sink.Entries().empty());
    EXPECT_EQ(reader.belegtePlaetze, 0);
    EXPECT_EQ(port.shown.size(), 1u);
}

// Reading a key and writing the program back must not lose the names it carried.
TEST_F(ImportTest, ChannelNamesReadFromAKeyAreWrittenBack) {
    ProjectState writer = State(kStandardCode);
    writer.zeichenTabelle = test::LetterMap();
    writer.kanalName = {"Flur", "Hof", "Keller", "Dach"};
    // Only the first and last name are marked as set, so Hof and Keller must come back empty.
    writer.kanalNameGesetzt = {1, 0, 0, 1};
    const DataKeyImage image = Image(writer);
    reader.zeichenTabelle = writer.zeichenTabelle;
    reader.kanalNameGesetzt = {0, 1, 1, 0};  // the key decides, not what the project had

    ASSERT_TRUE(Import(image));
    EXPECT_EQ(reader.kanalName, (std::array<std::string, 4>{"Flur", "", "", "Dach"}));
    EXPECT_EQ(reader.kanalNameGesetzt, (std::array<std::int32_t, 4>{1, 0, 0, 1}));
    const DataKeyImage again = Image(reader);
    const auto names = image.begin() + kNameBlockOffset;
    // Compares the name fields of all four channels, including the two left unset; the rest of the
    // image is not looked at.
    EXPECT_TRUE(
        std::equal(names, names + kChannels * kNameBytes, again.begin() + kNameBlockOffset));
}

TEST(ConfirmRecordsLeftOut, TellsHowManyAndLetsTheUserDecide) {
    test::TextFolder folder;
    test::ScriptedUser port;
    // With nothing left out there is no question and the answer is yes, so a caller needs no check
    // of its own for zero.
    EXPECT_TRUE(ConfirmRecordsLeftOut(0, folder.texts, port));
    EXPECT_TRUE(port.shown.empty());

    port.answers = {false, true};
    EXPECT_FALSE(ConfirmRecordsLeftOut(12, folder.texts, port));
    EXPECT_TRUE(ConfirmRecordsLeftOut(1, folder.texts, port));
    ASSERT_EQ(port.shown.size(), 2u);
    EXPECT_TRUE(port.shown[0].question);
    EXPECT_EQ(port.shown[0].text,
              "12 Schaltbefehle passen nicht auf den Schluessel. Trotzdem schreiben?");
    EXPECT_EQ(port.shown[0].icon, MessageIcon::Warning);

    // Without the text the number is still told.
    port.answers = {true};
    EXPECT_TRUE(ConfirmRecordsLeftOut(3, CVermischtes(), port));
    EXPECT_EQ(port.shown.back().text, "3");
}

}  // namespace
}  // namespace vorlan
