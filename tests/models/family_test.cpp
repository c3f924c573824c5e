// The differences between the four families, one table per behaviour, driven through the
// editor's table interface.

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace vorlan::test {
namespace {

// Sets one bit per column, both ends of a range included: {{0, 3}, {5, 6}} gives 0x0F | 0x60 =
// 0x6F. Column numbers must stay below 32, the width of the mask.
std::uint32_t Columns(std::initializer_list<std::pair<int, int>> ranges) {
    std::uint32_t mask = 0;
    for (auto [first, last] : ranges) {
        for (int c = first; c <= last; ++c)
            mask |= 1u << c;
    }
    return mask;
}

// One row of the mask table: a kind and mode in a family, and the columns such an entry uses.
struct MaskCase {
    int familie;
    int art;
    int modus;
    std::uint32_t columns;  // without the channel columns
};

// The mask decides which cells of a row are in use. A kind or mode that a family does not have
// must give an empty or reduced mask rather than one borrowed from another family.
TEST(FamilyTest, RowMaskByKindAndMode) {
    const std::uint32_t none = 0;
    // Periods use the date columns 5 and 6 and leave out the time in column 4; a weekly entry does
    // the reverse and adds the weekday columns. Families 3 and 4 also give a period its options in
    // columns 18 and 19.
    const std::uint32_t taPeriod = Columns({{0, 3}, {5, 6}});
    const std::uint32_t weeklySwitch = Columns({{0, 4}, {7, 14}});
    const std::uint32_t mqPeriod = Columns({{0, 3}, {5, 6}, {18, 19}});
    // The mode makes no difference to a period: family 1 gives the same mask for modes 0 and 3.
    // The same mode can differ between families, as mode 5 does: plain switching columns in family
    // 1, cycle columns in family 2, and in family 4 only the option columns of a date-bound entry.
    const MaskCase cases[] = {
        {1, 1, 0, taPeriod},
        {1, 1, 3, taPeriod},
        {1, 0, 0, weeklySwitch},
        {1, 0, 5, weeklySwitch},
        {1, 0, 3, Columns({{0, 4}, {7, 16}})},
        {1, 0, 1, none},
        {1, 0, 2, none},
        {2, 1, 2, taPeriod},
        {2, 0, 0, weeklySwitch},
        {2, 0, 1, Columns({{0, 2}, {4, 4}, {7, 15}})},
        {2, 0, 2, Columns({{0, 2}, {4, 4}, {7, 14}, {16, 17}})},
        {2, 0, 5, Columns({{0, 2}, {4, 4}, {7, 14}, {16, 17}})},
        {2, 0, -1, none},
        {3, 1, 0, mqPeriod},
        {4, 1, 4, mqPeriod},
        {3, 0, 0, weeklySwitch},
        {4, 5, 0, weeklySwitch},
        {4, 2, 0, Columns({{0, 5}, {18, 18}, {20, 20}})},
        {3, 0, 1, Columns({{0, 2}, {4, 4}, {7, 15}})},
        {4, 2, 1, Columns({{0, 2}, {4, 5}, {15, 15}, {18, 18}, {20, 20}})},
        {4, 2, 2, Columns({{0, 2}, {4, 5}, {16, 18}, {20, 20}})},
        {4, 7, 2, Columns({{0, 2}, {4, 4}, {7, 14}, {16, 17}})},
        {4, 5, 4, Columns({{0, 2}, {5, 6}, {18, 19}})},
        {4, 0, 4, Columns({{0, 2}, {5, 6}})},
        {3, 0, 4, Columns({{0, 2}, {5, 6}})},
        {4, 0, 3, none},
        {4, 2, 5, Columns({{18, 18}, {20, 20}})},
        {4, 12, 4, Columns({{0, 2}, {5, 6}, {18, 19}})},
    };
    for (const MaskCase& c : cases) {
        const FamilyDescription& family = *Family(c.familie);
        // Zero channels keeps the channel bits out, so the table need not repeat them for each
        // clock size.
        EXPECT_EQ(family.RowMask(c.art, c.modus, 0), c.columns)
            << "family " << c.familie << " art " << c.art << " modus " << c.modus;
    }
}

// Channels come last in the table, after the columns of the family, so the first channel column
// differs: 17, 18 or 21. The column count is that number plus the channels of the clock, for
// example 18 + 2 = 20 for family 2 with two channels.
TEST(FamilyTest, ChannelColumnsFollowTheFamilyColumns) {
    const struct {
        int familie;
        int kanalAnzahl;
        int firstChannel;
        int columns;
    } cases[] = {{1, 1, 17, 18}, {1, 4, 17, 21}, {2, 2, 18, 20}, {3, 4, 21, 25}, {4, 3, 21, 24}};
    for (const auto& c : cases) {
        EditorBench bench(c.familie, c.kanalAnzahl);
        CClockEditor& editor = bench.With({Weekly(0, {0}, {0})});
        EXPECT_EQ(editor.ColumnCount(), c.columns) << c.familie;
        const std::uint32_t mask = editor.RowMask(0);
        // Runs over four channels even on a smaller clock, so bits and write boxes for channels
        // the clock lacks are checked to be off.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ((mask >> (c.firstChannel + k) & 1u) != 0, k < c.kanalAnzahl) << c.familie;
        EXPECT_EQ(editor.Column(c.firstChannel).kind, ColumnKind::Channel);
        // One write box per channel of the clock.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(editor.WriteBox(k), k < c.kanalAnzahl);
    }
}

// From column 15 on the families differ, so those headers are compared as a whole list and an
// extra or missing column shows up as well. Of the columns before that, two are sampled.
TEST(FamilyTest, HeadersOfEveryColumn) {
    const struct {
        int familie;
        std::vector<std::string> afterColumn14;
    } cases[] = {
        {1, {"Versatz\n(min)", "Astrozeit", "K1", "K2", "K3", "K4"}},
        {2, {"Impuls", "Zyklus\nPuls", "Zyklus\nPause", "K1", "K2", "K3", "K4"}},
        {3,
         {"Impuls", "Zyklus\nPuls", "Zyklus\nPause", "Einmalig", "Ostern", "n-ter\nTag", "K1", "K2",
          "K3", "K4"}},
        {4,
         {"Impuls", "Zyklus\nPuls", "Zyklus\nPause", "Einmalig", "Ostern", "n-ter\nTag", "K1", "K2",
          "K3", "K4"}},
    };
    for (const auto& c : cases) {
        EditorBench bench(c.familie);
        std::vector<std::string> headers;
        for (int column = 15; column < bench.editor->ColumnCount(); ++column)
            headers.push_back(bench.editor->HeaderText(column));
        EXPECT_EQ(headers, c.afterColumn14) << c.familie;
        EXPECT_EQ(bench.editor->HeaderText(4), "Uhr\nzeit");
        EXPECT_EQ(bench.editor->HeaderText(14), "So");
    }
}

// byFamily is indexed by family number minus 1.
struct ColourCase {
    int art;
    int modus;
    bool geloescht;
    std::array<ColourKey, 4> byFamily;
};

// Deletion and the period kind are decided before the mode: a period in mode 3 has the holiday
// colour, not the astro one. A deleted entry is INAKTIV in families 1 to 3 but AKTIV in family 4.
// A mode without a colour of its own falls back to DELMARK in family 1, whereas families 2 and 3
// give ZYKLUS for modes 2 to 5.
TEST(FamilyTest, RowColourByKindAndMode) {
    using enum ColourKey;
    const ColourCase cases[] = {
        {0, 0, true, {INAKTIV, INAKTIV, INAKTIV, AKTIV}},
        {1, 3, false, {FERIEN, FERIEN, FERIEN, FERIEN}},
        {0, 0, false, {SCHALTZEIT, SCHALTZEIT, SCHALTZEIT, SCHALTZEIT}},
        {0, 1, false, {DELMARK, IMPULS, IMPULS, IMPULS}},
        {0, 2, false, {DELMARK, ZYKLUS, ZYKLUS, ZYKLUS}},
        {0, 3, false, {ASTRO, ZYKLUS, ZYKLUS, DELMARK}},
        {0, 4, false, {DELMARK, ZYKLUS, ZYKLUS, AKTIV}},
        {0, 5, false, {NACHT, ZYKLUS, ZYKLUS, DELMARK}},
        {0, 6, false, {DELMARK, DELMARK, DELMARK, DELMARK}},
    };
    for (const ColourCase& c : cases) {
        for (int familie = 1; familie <= 4; ++familie) {
            EXPECT_EQ(Family(familie)->RowColour(c.art, c.modus, c.geloescht),
                      c.byFamily[static_cast<std::size_t>(familie - 1)])
                << "family " << familie << " art " << c.art << " modus " << c.modus;
        }
    }
}

// A position in the kind list is the number stored in art, so order and length matter as much as
// the texts: family 4 has 13 kinds, numbered 0 to 12. Family gives null for numbers outside 1 to
// 4.
TEST(FamilyTest, KindListsAndNumbersOutsideTheFamilies) {
    const std::vector<std::string> two = {"Wöchentlich", "Ferien"};
    const std::vector<std::string> mero = {"Wöchentlich", "Zeitraum"};
    EXPECT_EQ(EditorBench(1).editor->KindTexts(), two);
    EXPECT_EQ(EditorBench(2).editor->KindTexts(), two);
    EXPECT_EQ(EditorBench(3).editor->KindTexts(), mero);
    const std::vector<std::string> quin = EditorBench(4).editor->KindTexts();
    ASSERT_EQ(quin.size(), 13u);
    EXPECT_EQ(quin[2], "Datum");
    EXPECT_EQ(quin[12], "Sondertag 10");
    EXPECT_EQ(Family(0), nullptr);
    EXPECT_EQ(Family(5), nullptr);
}

// index is the list position the user picks; modus and zyklusNr are what the entry must hold
// afterwards, with -1 for a choice that is not a cycle.
struct ModeChoiceCase {
    int familie;
    int art;
    std::vector<std::string> items;
    int index;
    int modus;
    int zyklusNr;
};

// Cycles 1 and 3 are defined.
TEST(FamilyTest, ModeListAndSelectedIndexToMode) {
    // The cycle number comes from the cycle itself, not from its place in the list: "Zyklus 3" is
    // the second cycle shown but is stored as 2, counted from 0. In family 4 a special day gets
    // "Sonderzeitraum" at index 2, so the cycles move back by one and index 2 means a cycle for
    // kind 0 but mode 4 for kind 5.
    const ModeChoiceCase cases[] = {
        {1, 0, {"Astro", "Nacht", "Schaltzeit"}, 0, 3, -1},
        {1, 0, {"Astro", "Nacht", "Schaltzeit"}, 1, 5, -1},
        {1, 0, {"Astro", "Nacht", "Schaltzeit"}, 2, 0, -1},
        {2, 0, {"Schalten", "Impuls", "Zyklus 1", "Zyklus 3"}, 1, 1, -1},
        {2, 0, {"Schalten", "Impuls", "Zyklus 1", "Zyklus 3"}, 3, 2, 2},
        {3, 0, {"Schalten", "Impuls", "Zyklus 1", "Zyklus 3"}, 2, 2, 0},
        {4, 0, {"Schalten", "Impuls", "Zyklus 1", "Zyklus 3"}, 2, 2, 0},
        {4, 2, {"Schalten", "Impuls", "Zyklus 1", "Zyklus 3"}, 3, 2, 2},
        {4, 5, {"Schalten", "Impuls", "Sonderzeitraum", "Zyklus 1", "Zyklus 3"}, 2, 4, -1},
        {4, 5, {"Schalten", "Impuls", "Sonderzeitraum", "Zyklus 1", "Zyklus 3"}, 4, 2, 2},
    };
    for (const ModeChoiceCase& c : cases) {
        EditorBench bench(c.familie);
        bench.state.zyklen.SetActive(0, true);
        bench.state.zyklen.SetActive(2, true);
        // The mode list is built from the active cycles, so the flags have to be set before this
        // call.
        bench.editor->RebuildCycleItems();
        m_felder entry = Weekly(0, {0}, {0});
        entry.art = c.art;
        CClockEditor& editor = bench.With({entry});
        EXPECT_EQ(editor.ComboItems(0, 2), c.items) << c.familie << "/" << c.art;
        EXPECT_EQ(editor.OnCellClick(0, 2), ClickResult::OpenCombo);
        editor.OnComboSelect(0, 2, c.index);
        EXPECT_EQ(editor.Entries()[0].modus, c.modus) << c.familie << "/" << c.index;
        EXPECT_EQ(editor.Entries()[0].zyklusNr, c.zyklusNr) << c.familie << "/" << c.index;
        // Choosing a mode must leave the kind alone; outside family 4 the cases use only kind 0.
        EXPECT_EQ(editor.Entries()[0].art, c.familie == 4 ? c.art : 0);
    }
}

// The mode of a period cannot be chosen here: no items, no reaction to a click, and a selection
// that arrives all the same does not change the kind.
TEST(FamilyTest, QuinPeriodOffersNoMode) {
    EditorBench bench(4);
    CClockEditor& editor = bench.With({Period({0}, 3, 1, 3, 5)});
    EXPECT_TRUE(editor.ComboItems(0, 2).empty());
    EXPECT_EQ(editor.OnCellClick(0, 2), ClickResult::Nothing);
    editor.OnComboSelect(0, 2, 0);
    EXPECT_EQ(editor.Entries()[0].art, art::kPeriod);
}

// Both conditions must hold: the clock has cycles and the family is not 1. Cycles are added at the
// end of the list, so looking at the last item is enough.
TEST(FamilyTest, CycleItemsOnlyWhenTheClockHasCycles) {
    for (int familie = 1; familie <= 4; ++familie) {
        for (bool clockCycles : {false, true}) {
            EditorBench bench(familie, 4, 50, clockCycles);
            bench.state.zyklen.SetActive(1, true);
            bench.editor->RebuildCycleItems();
            const bool expected = clockCycles && familie != 1;
            EXPECT_EQ(bench.editor->ModeItems().back().text == "Zyklus 2", expected)
                << familie << " " << clockCycles;
        }
    }
}

// In family 3 only the first two options exclude each other, so checking the first leaves the
// third set: {0, 0, 1} becomes {1, 0, 1}. In family 4 checking one option clears both others, and
// the same start gives {1, 0, 0}.
TEST(FamilyTest, AdditionalOptionsExcludeEachOtherByFamily) {
    // Options set before, options checked in turn (a period row shows the first two, a
    // date-bound row the first and the third), and the options set afterwards.
    using Options = std::array<std::uint8_t, 3>;
    const struct {
        int familie;
        int art;
        Options before;
        std::vector<int> checks;
        Options after;
    } cases[] = {
        {3, 1, {0, 0, 0}, {0, 1}, {0, 1, 0}}, {3, 1, {0, 0, 0}, {1, 0}, {1, 0, 0}},
        {3, 1, {0, 0, 1}, {0}, {1, 0, 1}},    {4, 1, {0, 0, 1}, {0}, {1, 0, 0}},
        {4, 1, {0, 0, 0}, {0, 1}, {0, 1, 0}}, {4, 2, {0, 0, 0}, {0, 2}, {0, 0, 1}},
        {4, 2, {0, 1, 0}, {2}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        EditorBench bench(c.familie);
        m_felder entry = Period({0}, 3, 1, 3, 5);
        entry.art = c.art;
        entry.zusatz = c.before;
        CClockEditor& editor = bench.With({entry});
        // Option n sits in column 18 + n.
        for (int option : c.checks)
            editor.OnCheckBox(0, 18 + option, true);
        EXPECT_EQ(editor.Entries()[0].zusatz, c.after) << c.familie;
    }
}

// Channel 0 already belongs to the period in row 0. In families 1 and 2 turning row 1 into a
// period on the same channel is refused and its kind stays 0; families 3 and 4 accept it and do
// not mark the channel as taken.
TEST(FamilyTest, OnePeriodEntryPerChannelInTheTalaFamilies) {
    for (int familie = 1; familie <= 4; ++familie) {
        EditorBench bench(familie);
        CClockEditor& editor = bench.With({Period({0}, 3, 1, 3, 5), Weekly(0, {0}, {0})});
        editor.OnComboSelect(1, 1, 1);
        const bool talaFamily = familie <= 2;
        EXPECT_EQ(editor.Entries()[1].art, talaFamily ? 0 : 1) << familie;
        EXPECT_EQ(editor.PeriodChannel(0), talaFamily) << familie;
    }
}

// Both entries share mode and channel and differ only in their day, so ticking Monday in the
// second makes them collide. Family 1 takes the tick back and tage[0] stays 0; the others keep it.
TEST(FamilyTest, ConflictCheckOnTableEditsOnlyInTheAstroFamily) {
    for (int familie = 1; familie <= 4; ++familie) {
        // Two entries of the same non-switching mode on one channel, both on.
        const int modus = familie == 1 ? modus::kNight : modus::kImpulse;
        EditorBench bench(familie);
        CClockEditor& editor = bench.With({Weekly(modus, {0}, {0}), Weekly(modus, {0}, {1})});
        editor.OnCheckBox(1, 8, true);  // Monday
        EXPECT_EQ(editor.Entries()[1].tage[0], familie == 1 ? 0 : 1) << familie;
    }
}

// A kind other than weekly cannot be repeated in any family, while the night and astro modes are
// refused only in family 1. The refusal comes instead of the offset dialog, never along with it.
TEST(FamilyTest, RepeatRefusals) {
    const struct {
        int art;
        int modus;
        std::array<const char*, 4> refusal;  // nullptr: the offset dialog is shown
    } cases[] = {
        {1,
         0,
         {"Nur Wochenprogramm", "Nur Wochenprogramm", "Nur Wochenprogramm", "Nur Wochenprogramm"}},
        {3,
         0,
         {"Nur Wochenprogramm", "Nur Wochenprogramm", "Nur Wochenprogramm", "Nur Wochenprogramm"}},
        {0, 5, {"Keine Nacht", nullptr, nullptr, nullptr}},
        {0, 3, {"Kein Astro", nullptr, nullptr, nullptr}},
        {0, 0, {nullptr, nullptr, nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        for (int familie = 1; familie <= 4; ++familie) {
            EditorBench bench(familie);
            m_felder entry = Weekly(c.modus, {0}, {0});
            entry.art = c.art;
            CClockEditor& editor = bench.With({entry});
            editor.SetSelection(0);
            // Queued for the families that do show the dialog: it cancels at the first question,
            // so no copy is made.
            bench.port.repeats.push_back(std::nullopt);
            editor.RepeatEntry({});
            const char* refusal = c.refusal[static_cast<std::size_t>(familie - 1)];
            if (refusal != nullptr) {
                EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{refusal}) << familie;
                EXPECT_TRUE(bench.port.repeatRequests.empty());
                // After a refusal the queued answer was never asked for, so it is taken out again.
                bench.port.repeats.clear();
            } else {
                EXPECT_TRUE(bench.port.shown.empty()) << familie;
                EXPECT_EQ(bench.port.repeatRequests.size(), 1u) << familie;
            }
        }
    }
}

// Whether an entry colours a week depends on mode and family, not just on its dates. A period in
// mode 0 still colours a week outside its range in families 1, 3 and 4, and only family 2 leaves
// it blank. Mode 5 does not fill the week in any family.
TEST(FamilyTest, ModesThatFillEveryWeekOfTheYearOverview) {
    const struct {
        int art;
        int modus;
        std::array<bool, 4> weekly;
    } cases[] = {
        {0, 0, {true, true, true, true}},    {0, 1, {false, true, true, true}},
        {0, 2, {false, true, true, true}},   {0, 3, {true, false, false, false}},
        {0, 4, {false, false, false, true}}, {0, 5, {false, false, false, false}},
        {1, 0, {true, false, true, true}},   {1, 3, {true, false, false, false}},
        {3, 4, {false, false, false, true}}, {2, 1, {false, true, true, true}},
    };
    for (const auto& c : cases) {
        for (int familie = 1; familie <= 4; ++familie) {
            EditorBench bench(familie);
            // Channel 1 is used, so the result is read from grid[1]. Weeks are stored from 0,
            // which makes farbe[9] week 10.
            m_felder entry = c.art == 1 ? Period({1}, 8, 1, 8, 14) : Weekly(c.modus, {1}, {0});
            // Written after building, because the case's kind and mode must hold whichever builder
            // made the entry.
            entry.art = c.art;
            entry.modus = c.modus;
            CClockEditor& editor = bench.With({entry});
            YearGrid grid;
            editor.FillYearGrid(grid);
            // Week 10 lies outside the period.
            const bool coloured = grid[1].farbe[9] != 0;
            EXPECT_EQ(coloured, c.weekly[static_cast<std::size_t>(familie - 1)])
                << "family " << familie << " art " << c.art << " modus " << c.modus;
        }
    }
}

}  // namespace
}  // namespace vorlan::test
