// "Kanal kopieren…": a channel's entries onto another channel, or two channels swapped, within
// the place limit and the family's rules; a refusal changes nothing.

#include "models/channel_copy.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace vorlan::test {
namespace {

using Channels = std::array<std::uint8_t, 4>;

// Takes the four channel flags of each entry in the editor's order, so comparing the result checks
// the order and number of entries as well as their channels.
std::vector<Channels> ChannelsOf(const CClockEditor& editor) {
    std::vector<Channels> channels;
    for (const m_felder& entry : editor.Entries())
        channels.push_back(entry.kanal);
    return channels;
}

// Copying adds no rows: an entry on the source channel also gets the target's flag. A swap
// exchanges the two flags within each entry, so an entry on both channels stays as it is.
TEST(ChannelCopyTest, CopiesOrSwapsTheEntriesOfTwoChannels) {
    // The channels in copy count from 0, source first, then target; the last value chooses a swap.
    // The list in after follows the order in which the entries are added below.
    struct Case {
        const char* name;
        ChannelCopy copy;
        std::vector<Channels> after;
        int places;
    };
    // Channel 1: an ON and an OFF time; channel 2: an impulse; channels 1 and 2: a cycle.
    const Case cases[] = {
        {"1 onto 3", {0, 2, false}, {{1, 0, 1, 0}, {1, 0, 1, 0}, {0, 1, 0, 0}, {1, 1, 1, 0}}, 8},
        {"2 onto 1 keeps 1's own",
         {1, 0, false},
         {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}},
         6},
        {"1 and 2 swapped",
         {0, 1, true},
         {{0, 1, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}},
         5},
        {"1 and 4 swapped",
         {3, 0, true},
         {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 1, 0, 0}, {0, 1, 0, 1}},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorBench bench(familie::kMero);
        CClockEditor& editor =
            bench.With({Weekly(modus::kSwitch, {0}, {0}, 6, 0, true),
                        Weekly(modus::kSwitch, {0}, {0}, 18, 0, false),
                        Weekly(modus::kImpulse, {1}, {1}), Weekly(modus::kSwitch, {0, 1}, {2})});
        EXPECT_TRUE(CopyChannel(editor, c.copy));
        EXPECT_EQ(ChannelsOf(editor), c.after);
        // An entry here takes one place for each of its channels, so the four start with 1 + 1 + 1
        // + 2 = 5. Copying 1 onto 3 gives 2 + 2 + 1 + 3 = 8, while a swap keeps 5.
        EXPECT_EQ(bench.state.belegtePlaetze, c.places);
        EXPECT_EQ(editor.PlacesLabelText(), "Frei: " + std::to_string(50 - c.places) + " von 50");
        EXPECT_TRUE(bench.port.shown.empty());
    }
}

// Each refusal leaves the entries as they were and tells the user why.
TEST(ChannelCopyTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        int familie;
        int maxPlaetze;
        std::vector<m_felder> entries;
        ChannelCopy copy;
        const char* message;
        int beeps;
    };
    // Channel 4 is one past the last of a four-channel clock. In the full clock, two entries hold
    // 2 of 3 places and the copy would need 4. There is nothing to copy when each entry of channel
    // 1 is already on channel 2.
    const Case cases[] = {
        {"the same channel",
         familie::kMero,
         50,
         {Weekly(modus::kSwitch, {0}, {0})},
         {0, 0, false},
         "Zwei Kanaele waehlen",
         0},
        {"a channel the clock lacks",
         familie::kMero,
         50,
         {Weekly(modus::kSwitch, {0}, {0})},
         {0, 4, false},
         "Zwei Kanaele waehlen",
         0},
        {"nothing to copy",
         familie::kMero,
         50,
         {Weekly(modus::kSwitch, {0, 1}, {0}), Weekly(modus::kSwitch, {1}, {1})},
         {0, 1, false},
         "Nichts von 1 nach 2",
         0},
        {"more places than the clock has",
         familie::kMero,
         3,
         {Weekly(modus::kSwitch, {0}, {0}), Weekly(modus::kSwitch, {0}, {1})},
         {0, 1, false},
         "Uhr voll",
         1},
        {"a second period on a channel",
         familie::kTalaList,
         50,
         {Period({0}, 3, 1, 3, 5), Period({1}, 7, 1, 7, 5)},
         {0, 1, false},
         "K2 hat Zeitraum",
         0},
        {"two night entries on one day",
         familie::kTalaAstro,
         50,
         {Weekly(modus::kNight, {0}, {0}, 22, 0), Weekly(modus::kNight, {1}, {0}, 23, 0)},
         {0, 1, false},
         "Gleiche Funktion",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorBench bench(c.familie, 4, c.maxPlaetze);
        // The start entries must all be accepted; otherwise the comparison below could pass on a
        // list that never held the conflict.
        for (const m_felder& entry : c.entries)
            ASSERT_TRUE(bench.editor->AddEntryRow(entry));
        // Held by value, so that the comparison is with the state before the call.
        const std::vector<m_felder> before = bench.editor->Entries();
        const int places = bench.state.belegtePlaetze;
        EXPECT_FALSE(CopyChannel(*bench.editor, c.copy));
        EXPECT_EQ(bench.editor->Entries(), before);
        EXPECT_EQ(bench.state.belegtePlaetze, places);
        // Exactly one message is expected; only the full clock also beeps.
        EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(bench.port.beeps, c.beeps);
    }
}

// Swapping keeps one period per channel, so the Tala families may swap what they may not copy;
// the period flags follow the swap.
TEST(ChannelCopyTest, PeriodsSwapInTheTalaFamilies) {
    EditorBench bench(familie::kTalaList, 3);
    CClockEditor& editor = bench.With({Period({0}, 3, 1, 3, 5), Period({1}, 7, 1, 7, 5)});
    // The period of channel 1 moves to the empty channel 3, while channel 2 keeps its own; the
    // checks below build on this state.
    ASSERT_TRUE(CopyChannel(editor, {0, 2, true}));
    EXPECT_EQ(ChannelsOf(editor), (std::vector<Channels>{{0, 0, 1, 0}, {0, 1, 0, 0}}));
    EXPECT_FALSE(editor.PeriodChannel(0));
    EXPECT_TRUE(editor.PeriodChannel(2));
    // Channel 1 is free for a period again; channel 3 is not.
    EXPECT_FALSE(CopyChannel(editor, {1, 2, false}));
    EXPECT_TRUE(CopyChannel(editor, {1, 0, false}));
}

TEST(ChannelCopyTest, ChoicesNameTheClocksChannels) {
    // With two channels, the third name is not offered although it is set, and an empty name
    // leaves out the brackets.
    EditorBench bench(familie::kQuin, 2);
    bench.state.kanalName = {"Licht", "", "Heizung", ""};
    EXPECT_EQ(ChannelChoices(*bench.editor),
              (std::vector<std::string>{"Kanal 1 (Licht)", "Kanal 2"}));
}

}  // namespace
}  // namespace vorlan::test
