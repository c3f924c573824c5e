#include <gtest/gtest.h>

#include <deque>

#include "editor_fixture.h"
#include "models/location_commands.h"
#include "models/location_prompt.h"
#include "timecalc/astro_location.h"
#include "wizard_fixture.h"

namespace vorlan::test {
namespace {

// The table follows a new location at once: the astro times of the reference date are
// computed again; the same location again moves no time.
TEST(LocationCommandsTest, ChosenLocationRecomputesTheAstroEntriesAtOnce) {
    EditorBench bench(familie::kTalaAstro, 1);
    bench.state.location = {};
    CClockEditor& editor =
        bench.With({Weekly(modus::kAstro, {0}, kAllDays, 0, 0, true), Period({0}, 3, 1, 3, 2)});
    editor.OnReferenceDateChosen(DateTime::FromDate(2011, 12, 21));
    const std::string unplaced = editor.Cell(0, 4).text;

    bench.state.location = {50, 0, 'N', 8, 0, 'E', 1};
    LocationChosen(&editor, bench.texts, bench.port);
    EXPECT_EQ(editor.Entries()[0].astroZeit.Format("%H:%M"), "16:28");
    EXPECT_EQ(editor.Cell(0, 4).text, "16:28");
    EXPECT_NE(unplaced, "16:28");
    EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Astrozeiten neu berechnet"});

    // The same location again moves nothing: the entries stay as they are.
    const std::vector<m_felder> placed = editor.Entries();
    LocationChosen(&editor, bench.texts, bench.port);
    EXPECT_EQ(editor.Entries(), placed);
    EXPECT_EQ(bench.port.shown.size(), 2u);
}

TEST(LocationCommandsTest, AnEmptyTableOrNoEditorIsToldNothing) {
    EditorBench bench(familie::kTalaAstro, 1);
    LocationChosen(bench.editor.get(), bench.texts, bench.port);
    LocationChosen(nullptr, bench.texts, bench.port);
    EXPECT_TRUE(bench.port.shown.empty());
}

// The location dialog as the program opens it by itself: the answers it gives in turn, and the
// reasons it was opened with.
struct ScriptedLocationDialog {
    std::deque<bool> answers;
    std::vector<std::string> reasons;

    bool operator()(const std::string& reason) {
        reasons.push_back(reason);
        const bool ok = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return ok;
    }
};

TEST(LocationPromptTest, AsksOnlyWhileTheProfileHoldsNoLocation) {
    EditorBench bench(familie::kTalaAstro, 1);
    UserProfile profile(bench.folder / "profile.conf");
    ScriptedLocationDialog dialog{{false}, {}};
    const AskLocation ask = std::ref(dialog);
    EXPECT_FALSE(LocationStored(profile));
    EXPECT_FALSE(EnsureLocation(profile, bench.texts, ask));
    EXPECT_EQ(dialog.reasons, std::vector<std::string>{"Erst den Standort waehlen"});

    // Any one key of the location counts as chosen; the dialog is not asked again.
    ASSERT_TRUE(profile.WriteInt(profile_key::TZ, 0));
    EXPECT_TRUE(LocationStored(profile));
    EXPECT_TRUE(EnsureLocation(profile, bench.texts, ask));
    EXPECT_EQ(dialog.reasons.size(), 1u);
}

// Choosing the astro function in the table asks first; Cancel leaves the cell as it was.
TEST(LocationPromptTest, AstroFunctionInTheTableWaitsForALocation) {
    EditorBench bench(familie::kTalaAstro, 1);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, kAllDays, 7, 0)});
    std::deque<bool> answers = {false, true};
    int asked = 0;
    editor.SetLocationCheck([&] {
        ++asked;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    });
    const auto& items = editor.ModeItems();
    const auto astro = std::find_if(items.begin(), items.end(), [](const ModeItem& item) {
        return item.modus == modus::kAstro;
    });
    ASSERT_NE(astro, items.end());
    const int index = static_cast<int>(astro - items.begin());
    const m_felder before = editor.Entries()[0];

    editor.OnComboSelect(0, 2, index);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(editor.Entries()[0], before);

    editor.OnComboSelect(0, 2, index);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(editor.Entries()[0].modus, modus::kAstro);
}

// The wizard asks before its astro offset page, which shows the sun time; Cancel goes back to
// the day page.
TEST(LocationPromptTest, WizardAsksBeforeTheAstroOffsetPage) {
    WizardBench bench(familie::kTalaAstro);
    std::deque<bool> answers = {false, true};
    int asked = 0;
    bench.editor->SetLocationCheck([&] {
        ++asked;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    });
    bench.RunToEnd(
        {Channels({0}), Pick("Woche"), Pick("Astro"), Next(), Days({0}), Days({0}), Offset(10)});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(bench.port.PageNames(), (std::vector<std::string>{"channels", "kind", "mode", "state",
                                                                "days", "days", "offset"}));
}

}  // namespace
}  // namespace vorlan::test
