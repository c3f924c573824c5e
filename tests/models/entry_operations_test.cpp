// Deleting, repeating and importing entries.

#include <gtest/gtest.h>

#include "datakey/datakey_image.h"
#include "editor_fixture.h"
#include "project/channel_lists.h"

namespace vorlan::test {
namespace {

// Three calls in a row: without a selection only an information message appears, a No leaves the
// table as it was, and a Yes removes the row and gives its place back.
TEST(DeleteEntryTest, NeedsASelectionAndAYes) {
    EditorBench bench(familie::kTalaList);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0})});
    EXPECT_FALSE(editor.DeleteEntry());
    ASSERT_EQ(bench.port.shown.size(), 1u);
    EXPECT_EQ(bench.port.shown[0].text, "Nichts markiert");
    EXPECT_EQ(bench.port.shown[0].icon, MessageIcon::Information);

    // The row is red only while the question is open, so its colour has to be read from inside the
    // question. Starting from VIEWBG makes the check below fail if the question is never asked.
    editor.SetSelection(0);
    ColourKey colourDuringQuestion = ColourKey::VIEWBG;
    bench.port.duringQuestion = [&] { colourDuringQuestion = editor.Cell(0, 4).colour; };
    bench.port.answers = {false};
    EXPECT_FALSE(editor.DeleteEntry());
    EXPECT_EQ(colourDuringQuestion, ColourKey::FEHLER);
    EXPECT_FALSE(bench.state.loeschenAktiv);
    EXPECT_EQ(bench.port.shown.back().text, "Wirklich loeschen?");
    EXPECT_EQ(bench.port.shown.back().icon, MessageIcon::Warning);
    EXPECT_TRUE(bench.port.shown.back().destructive);
    EXPECT_EQ(editor.RowCount(), 1);

    // The selection is not set again here: it has to survive the No for this second call to find
    // its row. After the Yes nothing is selected, which Selection() reports as -1.
    bench.port.answers = {true};
    EXPECT_TRUE(editor.DeleteEntry());
    EXPECT_EQ(editor.RowCount(), 0);
    EXPECT_EQ(bench.state.belegtePlaetze, 0);
    EXPECT_EQ(editor.PlacesLabelText(), "Frei: 50 von 50");
    EXPECT_EQ(editor.Selection(), -1);
}

// A period entry holds its channels for itself in this family, so deleting one must release them
// without taking away a channel that another period entry still uses.
TEST(DeleteEntryTest, FreesPeriodChannelsAndRebuildsTheRows) {
    EditorBench bench(familie::kTalaAstro, 2);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0}), Period({0, 1}, 3, 1, 3, 5),
                                       Period({1}, 4, 1, 4, 5), Weekly(modus::kAstro, {1}, {1})});
    // The third entry lost nothing when it was added; its channel was already taken.
    ASSERT_TRUE(editor.AllChannelsTaken());
    // An entry takes one place per channel: 1 + 2 + 1 + 1 = 5. Deleting the two-channel period in
    // row 1 leaves 3.
    EXPECT_EQ(bench.state.belegtePlaetze, 5);
    editor.SetSelection(1);
    bench.port.answers = {true};
    ASSERT_TRUE(editor.DeleteEntry());
    EXPECT_EQ(bench.state.belegtePlaetze, 3);
    EXPECT_FALSE(editor.PeriodChannel(0));
    // The remaining period entry takes its channel again when its row is rebuilt.
    EXPECT_TRUE(editor.PeriodChannel(1));
    EXPECT_FALSE(editor.AllChannelsTaken());
    // The rows below move up by one, and their masks must move with them: row 1 is now the second
    // period and row 2 the astro entry.
    ASSERT_EQ(editor.RowCount(), 3);
    EXPECT_EQ(editor.Entries()[1].art, art::kPeriod);
    EXPECT_EQ(editor.RowMask(1), Family(1)->RowMask(art::kPeriod, 0, 2));
    EXPECT_EQ(editor.RowMask(2), Family(1)->RowMask(art::kWeekly, modus::kAstro, 2));
    // A new period entry may use channel 1 again.
    editor.OnComboSelect(0, 1, art::kPeriod);
    EXPECT_EQ(editor.Entries()[0].art, art::kPeriod);
}

// Offsets add up from copy to copy rather than counting from the first entry: 20:30 + 1:00 =
// 21:30, + 0:45 = 22:15, + 0:60 = 23:15. The state follows the same chain: on, inverted to 0,
// inverted back to 1, then kept at 1 because the third answer does not invert.
TEST(RepeatEntryTest, RepeatsUntilCancel) {
    EditorBench bench(familie::kTalaList);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0}, 20, 30, true)});
    editor.SetSelection(0);
    // One answer per question; the nullopt at the end stands for Cancel and ends the repeating.
    bench.port.repeats = {RepeatOffset{1, 0, true}, RepeatOffset{0, 45, true},
                          RepeatOffset{0, 60, false}, std::nullopt};
    int copies = 0;
    editor.RepeatEntry([&] {
        ++copies;
        // Whoever shows the project sees each copy, with its places, before the next question.
        EXPECT_EQ(bench.state.belegtePlaetze, editor.RowCount());
        // In the callback for copy n exactly n questions have been asked, which proves that it
        // runs before question n + 1.
        EXPECT_EQ(bench.port.repeatRequests.size(), static_cast<std::size_t>(copies));
    });
    EXPECT_EQ(copies, 3);
    ASSERT_EQ(editor.RowCount(), 4);
    EXPECT_EQ(editor.Cell(1, 4).text, "21:30");
    EXPECT_EQ(editor.Entries()[1].schaltzustand, 0);
    EXPECT_EQ(editor.Cell(2, 4).text, "22:15");
    EXPECT_EQ(editor.Entries()[2].schaltzustand, 1);
    EXPECT_EQ(editor.Cell(3, 4).text, "23:15");
    EXPECT_EQ(editor.Entries()[3].schaltzustand, 1);
    // The newest copy ends up selected, not the entry the repeating started from.
    EXPECT_EQ(editor.Selection(), 3);
    EXPECT_EQ(bench.state.belegtePlaetze, 4);
    EXPECT_TRUE(bench.port.shown.empty());

    const auto& requests = bench.port.repeatRequests;
    ASSERT_EQ(requests.size(), 4u);
    // The box starts ticked for a switching entry and afterwards shows the previous answer: the
    // third answer was unticked, so the fourth question is too.
    EXPECT_TRUE(requests[0].checked);
    EXPECT_TRUE(requests[2].checked);
    EXPECT_FALSE(requests[3].checked);  // the user's last choice
    EXPECT_EQ(requests[0].captionApp, "Vorlan");
    EXPECT_EQ(requests[0].captionMode, "Schalten");
    EXPECT_EQ(requests[0].heading, "Versatz");
    EXPECT_EQ(requests[0].firstLabel, "Stunden");
    EXPECT_EQ(requests[0].secondLabel, "Minuten");
    EXPECT_EQ(requests[0].checkText, "Umkehren");
}

// Repeating stops when the day is full: no copy at or past midnight (12:00 + 3 hours four
// times gives 15:00, 18:00 and 21:00, then the day is full). A copy equal to an entry of the
// table (no offset, no change of state) is refused as well.
TEST(RepeatEntryTest, StopsAtTheEndOfTheDayAndNeverCopiesAnEntryAgain) {
    // offsets are the answers in order, times the rows expected at the end including the starting
    // entry, and a null message means that nothing may be reported.
    struct Case {
        const char* name;
        int hour, minute;
        std::vector<std::optional<RepeatOffset>> offsets;
        std::vector<std::string> times;
        const char* message;
    };
    // The limit is the minute 23:59: 23:00 + 59 minutes is still copied, while 24 hours and 60
    // minutes make 1500 minutes, more than the 1440 of a day. With no offset, one inversion gives
    // a new entry at the same time, but the second inversion gives the first entry again and is
    // refused.
    const Case cases[] = {
        {"every 3 hours from noon",
         12,
         0,
         {RepeatOffset{3, 0, true}, RepeatOffset{3, 0, true}, RepeatOffset{3, 0, true},
          RepeatOffset{3, 0, true}},
         {"12:00", "15:00", "18:00", "21:00"},
         "Tag voll"},
        {"23:30 and an hour", 23, 30, {RepeatOffset{1, 0, true}}, {"23:30"}, "Tag voll"},
        {"24 hours and 60 minutes", 0, 0, {RepeatOffset{24, 60, true}}, {"00:00"}, "Tag voll"},
        {"up to 23:59",
         23,
         0,
         {RepeatOffset{0, 59, true}, std::nullopt},
         {"23:00", "23:59"},
         nullptr},
        {"no offset, same state", 8, 0, {RepeatOffset{0, 0, false}}, {"08:00"}, "Gibt es schon"},
        {"no offset, back to the first state",
         8,
         0,
         {RepeatOffset{0, 0, true}, RepeatOffset{0, 0, true}},
         {"08:00", "08:00"},
         "Gibt es schon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorBench bench(familie::kMero);
        CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0}, c.hour, c.minute)});
        editor.SetSelection(0);
        bench.port.repeats = {c.offsets.begin(), c.offsets.end()};
        // An empty callback is allowed; the copies are then made without telling anyone.
        editor.RepeatEntry({});
        std::vector<std::string> times;
        for (int row = 0; row < editor.RowCount(); ++row)
            times.push_back(editor.Cell(row, 4).text);
        EXPECT_EQ(times, c.times);
        // Each scripted answer was used and no question followed the refusal, so a refused copy
        // also ends the repeating.
        EXPECT_EQ(bench.port.repeatRequests.size(), c.offsets.size());
        EXPECT_EQ(bench.port.Messages(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        // Holds because these entries have one channel each; with more channels an entry takes
        // more places than rows.
        EXPECT_EQ(bench.state.belegtePlaetze, editor.RowCount());
    }
}

// The invert box starts unticked for impulses (an OFF impulse never fires) and ticked for
// switching entries; each copy reaches the table before the next question; an impulse the user
// inverted anyway shows its OFF state in the table.
TEST(RepeatEntryTest, ImpulsesStartWithoutInvertingAndEachCopyShowsAtOnce) {
    // ticked is both the expected starting state of the box and the first answer, as if the user
    // left the box alone.
    struct Case {
        const char* name;
        int modus;
        bool ticked;
    };
    for (const Case& c :
         {Case{"impulse", modus::kImpulse, false}, Case{"switching", modus::kSwitch, true}}) {
        SCOPED_TRACE(c.name);
        EditorBench bench(familie::kQuin);
        CClockEditor& editor = bench.With({Weekly(c.modus, {0}, {0}, 8, 0)});
        editor.SetSelection(0);
        // The second answer inverts in both cases. For the impulse this differs from its starting
        // state, so the third question shows that the user's choice wins over the default.
        bench.port.repeats = {RepeatOffset{1, 0, c.ticked}, RepeatOffset{1, 0, true}, std::nullopt};
        editor.RepeatEntry({});
        ASSERT_EQ(bench.port.repeatRequests.size(), 3u);
        EXPECT_EQ(bench.port.repeatRequests[0].checked, c.ticked);
        EXPECT_TRUE(bench.port.repeatRequests[2].checked);  // the user's last choice
        // Rows added when each question came up: none before the first, then one more each time.
        EXPECT_EQ(bench.port.rowsAddedAtRepeat, (std::vector<int>{0, 1, 2}));
        ASSERT_EQ(editor.RowCount(), 3);
        EXPECT_EQ(editor.Entries()[1].schaltzustand, c.ticked ? 0 : 1);
    }
    // The ON impulse leaves its state cell empty and only the OFF one is spelled out.
    EditorBench bench(familie::kQuin);
    CClockEditor& editor = bench.With({Weekly(modus::kImpulse, {0}, {0}, 8, 0, true),
                                       Weekly(modus::kImpulse, {0}, {0}, 9, 0, false)});
    EXPECT_EQ(editor.Cell(0, 3).text, "");
    EXPECT_EQ(editor.Cell(1, 3).text, "AUS");
}

// One channel and three places: the entry and two copies fill the clock. Repeating then stops
// without a third question and without a message, as the user has done nothing wrong.
TEST(RepeatEntryTest, AstroSwitchingModeTextAndThePlaceLimit) {
    EditorBench bench(familie::kTalaAstro, 1, 3);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0}, 8, 0)});
    editor.SetSelection(0);
    bench.port.repeats = {RepeatOffset{1, 0, false}, RepeatOffset{1, 0, false}};
    editor.RepeatEntry({});  // ends by itself when the clock is full
    EXPECT_EQ(editor.RowCount(), 3);
    EXPECT_EQ(bench.port.repeatRequests[0].captionMode, "Schaltzeit");
    EXPECT_TRUE(bench.port.shown.empty());

    // Starting again on a clock that is already full does get a beep and a message, unlike running
    // full during the repeating.
    editor.RepeatEntry({});
    EXPECT_EQ(bench.port.beeps, 1);
    EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Uhr voll"});
}

// Refused before any question, with a text of its own that differs from the one for deleting.
TEST(RepeatEntryTest, WithoutSelection) {
    EditorBench bench(familie::kQuin);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0})});
    editor.RepeatEntry({});
    ASSERT_EQ(bench.port.shown.size(), 1u);
    EXPECT_EQ(bench.port.shown[0].text, "Erst markieren");
    EXPECT_EQ(bench.port.shown[0].icon, MessageIcon::Information);
}

// A key written from one project and read into an empty editor of the same clock.
class ImportDataKeyTest : public ::testing::Test {
  protected:
    // Set in the state of both writer and reader, because an import is accepted only when the two
    // clock codes agree.
    static constexpr std::uint16_t kCode = 0x8D10;

    // BuildImage is handed the state and the write boxes but not the entries, so BuildChannelLists
    // has to bring them into the state first. The writer has the default number of places, so all
    // entries of a test fit on the key even when the reader is smaller.
    DataKeyImage WriteKey(std::initializer_list<m_felder> entries) {
        EditorBench writer(familie::kTalaList, 3);
        writer.state.uhrTypCode = kCode;
        writer.With(entries);
        BuildChannelLists(writer.editor->Entries(), writer.state);
        return BuildImage(writer.state, writer.editor->WriteBoxes()).image;
    }

    // Three channels like the writer, but only four places, so that an import can run out of room.
    EditorBench reader{familie::kTalaList, 3, 4};
};

// The import succeeds even though one entry is left out. The first entry takes 2 of the 4 places,
// so the one with three channels cannot fit, while the period and the impulse take 1 each and fill
// the clock. The rows do not keep the written order: the period comes before the impulse.
TEST_F(ImportDataKeyTest, EntriesComeBackAsRowsWithTheirChannels) {
    reader.state.uhrTypCode = kCode;
    const DataKeyImage image =
        WriteKey({Weekly(modus::kSwitch, {0, 2}, {0, 1}, 6, 0), Weekly(modus::kImpulse, {1}, {4}),
                  Weekly(modus::kSwitch, {0, 1, 2}, {5}, 9, 0), Period({0}, 8, 1, 8, 14)});
    ASSERT_TRUE(reader.editor->ImportDataKey(image));
    const CClockEditor& editor = *reader.editor;
    // Four places: the second three-channel entry does not fit any more.
    EXPECT_EQ(reader.state.belegtePlaetze, 4);
    EXPECT_EQ(reader.port.Messages(), std::vector<std::string>{"Uhr voll"});
    ASSERT_EQ(editor.RowCount(), 3);
    std::vector<std::string> rows;
    for (int row = 0; row < editor.RowCount(); ++row) {
        const m_felder& e = editor.Entries()[static_cast<std::size_t>(row)];
        rows.push_back(editor.Cell(row, 1).text + " " + editor.Cell(row, 4).text + " " +
                       std::to_string(e.kanal[0]) + std::to_string(e.kanal[1]) +
                       std::to_string(e.kanal[2]));
        EXPECT_EQ(editor.RowMask(row), Family(2)->RowMask(e.art, e.modus, 3));
    }
    // The period has no time, so its time cell is empty and two blanks meet in its text.
    EXPECT_EQ(rows, (std::vector<std::string>{"Wöchentlich 06:00 101", "Ferien  100",
                                              "Wöchentlich 06:00 010"}));
    // An imported period takes its channel just as one entered in the table does.
    EXPECT_TRUE(editor.PeriodChannel(0));
}

// A reader with a different clock code refuses the whole key: one message, no rows.
TEST_F(ImportDataKeyTest, AnImageOfAnotherClockAddsNothing) {
    reader.state.uhrTypCode = kCode + 0x80;
    reader.state.zyklen.SetActive(0, true);
    EXPECT_FALSE(reader.editor->ImportDataKey(WriteKey({Weekly(modus::kSwitch, {0}, {0})})));
    EXPECT_EQ(reader.editor->RowCount(), 0);
    EXPECT_EQ(reader.port.shown.size(), 1u);
}

}  // namespace
}  // namespace vorlan::test
