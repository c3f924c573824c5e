#include "models/location_commands.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace vorlan::testing {
namespace {

// The table follows a new location at once: the astro times of the reference date are
// computed again, and the project counts as changed only when a time moved.
TEST(LocationCommandsTest, ChosenLocationRecomputesTheAstroEntriesAtOnce) {
    EditorBench bench(familie::kTalaAstro, 1);
    bench.state.location = {};
    CClockEditor& editor =
        bench.With({Weekly(modus::kAstro, {0}, kAllDays, 0, 0, true), Period({0}, 3, 1, 3, 2)});
    editor.OnReferenceDateChosen(DateTime::FromDate(2011, 12, 21));
    const std::string unplaced = editor.Cell(0, 4).text;

    bench.state.location = {50, 0, 'N', 8, 0, 'E', 1};
    bench.state.geaendert = false;
    LocationChosen(&editor, bench.texts, bench.port);
    EXPECT_EQ(editor.Entries()[0].astroZeit.Format("%H:%M"), "16:28");
    EXPECT_EQ(editor.Cell(0, 4).text, "16:28");
    EXPECT_NE(unplaced, "16:28");
    EXPECT_TRUE(bench.state.geaendert);
    EXPECT_EQ(bench.port.Texts(), std::vector<std::string>{"Astrozeiten neu berechnet"});

    // The same location again moves nothing: the project stays unchanged.
    bench.state.geaendert = false;
    LocationChosen(&editor, bench.texts, bench.port);
    EXPECT_FALSE(bench.state.geaendert);
    EXPECT_EQ(bench.port.shown.size(), 2u);
}

TEST(LocationCommandsTest, AnEmptyTableOrNoEditorIsToldNothing) {
    EditorBench bench(familie::kTalaAstro, 1);
    LocationChosen(bench.editor.get(), bench.texts, bench.port);
    LocationChosen(nullptr, bench.texts, bench.port);
    EXPECT_TRUE(bench.port.shown.empty());
    EXPECT_FALSE(bench.state.geaendert);
}

}  // namespace
}  // namespace vorlan::testing
