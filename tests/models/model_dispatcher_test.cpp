// The one entry point of the main view into the editor of the current family.

#include "models/model_dispatcher.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "resources/recent_projects.h"

namespace vorlan::test {
namespace {

struct DispatcherBench : EditorBench {
    // The dispatcher works on the bench's own state, texts and port, so tests can set the state
    // directly and read messages from the port. The list of recent projects lies in the temporary
    // folder.
    explicit DispatcherBench(int familie)
        : EditorBench(familie, 2), dispatcher(state, texts, port, {folder / "recent.ini", {}}) {}
    CClockEditor& Create() {
        CClockEditor* editor = dispatcher.CreateEditor(DateTime::FromDate(2011, 6, 21));
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    ModelDispatcher dispatcher;
};

TEST(ModelDispatcherTest, NothingWithoutAnEditorOfAFamily) {
    DispatcherBench bench(familie::kMero);
    // Before an editor exists, a call that needs one reports false instead of failing.
    EXPECT_FALSE(bench.dispatcher.RepeatEntry({}));
    EXPECT_FALSE(bench.dispatcher.ReadLastProject());
    // No editor belongs to family 7, so creation yields null.
    bench.state.modellFamilie = 7;
    EXPECT_EQ(bench.dispatcher.CreateEditor(DateTime::FromDate(2011, 1, 1)), nullptr);
    EXPECT_EQ(bench.state.aktiveFamilie, 10000);

    bench.state.modellFamilie = familie::kMero;
    bench.Create();
    bench.dispatcher.DestroyEditor();
    EXPECT_EQ(bench.dispatcher.Editor(), nullptr);
}

TEST(ModelDispatcherTest, CycleOperationsOnlyForFamiliesWithCycles) {
    for (int familie = 1; familie <= 4; ++familie) {
        DispatcherBench bench(familie);
        bench.Create();
        // The three operations share one signature, which lets a single loop run them through
        // member pointers.
        for (auto operation : {&ModelDispatcher::CyclesChanged, &ModelDispatcher::CycleTimesChanged,
                               &ModelDispatcher::RebuildCycleItems}) {
            // Family 1 has no cycles and answers false; families 2 to 4 answer true.
            EXPECT_EQ((bench.dispatcher.*operation)(), familie != 1) << familie;
        }
    }
}

TEST(ModelDispatcherTest, RecalculateTellsTheAstroNoticeOnce) {
    DispatcherBench bench(familie::kTalaAstro);
    CClockEditor& editor = bench.Create();
    editor.AddEntryRow(Weekly(modus::kSwitch, {0, 1}, kAllDays, 6, 0));
    editor.SetWriteBox(1, false);
    // A wrong count is planted so that the 1 below can only come from the recalculation. The entry
    // lies on two channels, but the cleared write box of channel 1 leaves one place in use.
    bench.state.belegtePlaetze = 9;
    EXPECT_TRUE(bench.dispatcher.Recalculate());
    EXPECT_TRUE(bench.dispatcher.Recalculate());
    // Two recalculations leave a single message, so the notice is not repeated for the same
    // editor.
    EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Astrozeiten gelten am Bezugsdatum"});
    EXPECT_EQ(bench.state.belegtePlaetze, 1);
    // One cell per minute of 2011: 365 * 1440 = 525600. Index 7 * 60 is 07:00 on 1 January, an
    // hour after the daily entry switches on.
    ASSERT_EQ(bench.state.Minutenraster[0].size(), 525600u);
    EXPECT_NE(bench.state.Minutenraster[0][7 * 60], 0u);
}

TEST(ModelDispatcherTest, OpenAndOpenLastClearTheGridsAndFillTheYear) {
    DispatcherBench bench(familie::kTalaList);
    CClockEditor& editor = bench.Create();
    editor.AddEntryRow(Weekly(modus::kSwitch, {0}, {0}));
    bench.port.names = {"letztes"};
    ASSERT_TRUE(bench.dispatcher.SaveProject());
    // The save supplies projektPfad, so the project can be entered in the recent list only
    // afterwards; ReadLastProject finds it through that list.
    ASSERT_TRUE(AddRecentProject(bench.folder / "recent.ini", "Uhr A", bench.state.projektPfad));

    // Reading leaves the open project as it is.
    const std::optional<LoadedProject> saved =
        bench.dispatcher.ReadProject(bench.state.projektPfad);
    ASSERT_TRUE(saved);
    // With the table emptied, the row count tells the two steps apart: it stays 0 after reading
    // and becomes 1 only when TakeProject puts the project in.
    editor.ClearRows();
    const std::optional<LoadedProject> last = bench.dispatcher.ReadLastProject();
    ASSERT_TRUE(last);
    EXPECT_EQ(bench.dispatcher.Editor()->RowCount(), 0);
    YearGrid grid;
    EXPECT_TRUE(bench.dispatcher.TakeProject(*last, grid));
    EXPECT_EQ(bench.dispatcher.Editor()->RowCount(), 1);
    EXPECT_NE(grid[0].farbe[0], 0);
    ASSERT_EQ(bench.state.Minutenraster[0].size(), 525600u);
    // Taking a project sizes the minute grid for the whole year but leaves this minute at zero,
    // while the year grid is already filled.
    EXPECT_EQ(bench.state.Minutenraster[0][7 * 60], 0u);
}

TEST(ModelDispatcherTest, ChannelListsAndYearGrid) {
    DispatcherBench bench(familie::kQuin);
    // The entry is on channel 1 alone, so an empty list for channel 0 shows that records go only
    // to the channels an entry names.
    bench.Create().AddEntryRow(Weekly(modus::kSwitch, {1}, {0}));
    EXPECT_TRUE(bench.dispatcher.BuildChannelLists());
    EXPECT_EQ(bench.state.kanalListen[1].Count(), 1u);
    EXPECT_EQ(bench.state.kanalListen[0].Count(), 0u);
    YearGrid grid;
    EXPECT_TRUE(bench.dispatcher.FillYearGrid(grid));
    EXPECT_NE(grid[1].farbe[20], 0);
}

}  // namespace
}  // namespace vorlan::test
