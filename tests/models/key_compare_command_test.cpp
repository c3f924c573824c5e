// "Mit Projekt vergleichen" and taking the key's program over, through the view commands.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "models/command_table.h"
#include "models/undo_steps.h"
#include "models/view_commands.h"
#include "project/channel_lists.h"
#include "recording_host.h"

namespace vorlan {
namespace {

using test::Weekly;

constexpr WriteChannels kAll = {true, true, true, true};

// Runs the commands on a project with one light program and a channel name. The recording host
// supplies keyImage as the key and logs what it is told, which is how the tests see what reached
// the views.
class KeyCompareCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteTextFolder(folder);
        texts.SetIniFolder(folder / "INI/");
        state = test::MakeState(familie::kMero);
        // Gives the capitals A to Z a code each, which covers the channel names used here, HOF and
        // TOR.
        for (std::size_t i = 0; i < 26; ++i)
            state.zeichenTabelle[i] = {static_cast<std::int32_t>('A' + i),
                                       static_cast<char32_t>(U'A' + i)};
        state.projektOrdner = folder / "projects/";
        // Answers the new-entry command in place of a user by adding the 06:00 program, so it has
        // to be set before that command runs below.
        host.wizard = [](CClockEditor& editor) {
            for (const m_felder& entry : Program(6))
                editor.AddEntryRow(entry);
            return 1;
        };
        commands = std::make_unique<ViewCommands>(
            state, texts, port, host, host,
            ViewCommands::Files{folder / "recent.ini", folder / "profile.conf"});
        commands->SetAstroReferenceDate(DateTime::FromDate(2011, 6, 21));
        commands->BuildEditor();
        // Named before the first step is made, so that undoing a takeover has HOF to come back to.
        state.kanalName[0] = "HOF";
        state.kanalNameGesetzt[0] = 1;
        // The program becomes the history's first step.
        commands->Execute(command::kNewEntry);
        ASSERT_EQ(commands->History().UndoName(), undo_text::kNewEntries);
        // Drops the calls made while setting up, so that a test sees only its own.
        host.calls.clear();
    }

    // Light on channel 1 from `onHour` to 18:00 every day.
    static std::vector<m_felder> Program(int onHour) {
        // Only the switch-on depends on onHour, so Program(7) on the key and Program(6) in the
        // project differ from 06:00 to 07:00.
        return {Weekly(modus::kSwitch, {0}, test::kAllDays, onHour, 0, true),
                Weekly(modus::kSwitch, {0}, test::kAllDays, 18, 0, false)};
    }

    // The key as writing `entries` with the channel 1 name `name` would leave it.
    DataKeyImage Key(const std::vector<m_felder>& entries, const std::string& name) const {
        // Works on a copy, so the open project keeps its name and lists. Everything else is
        // carried over, which leaves the name and the program as the differences.
        ProjectState written = state;
        written.kanalName[0] = name;
        BuildChannelLists(entries, written);
        return BuildImage(written, kAll).image;
    }

    // What the window and the strips were last told of the comparison.
    std::string LastShown() const {
        // Searches from the newest call backwards. The result is empty if no comparison was
        // reported since the calls were last cleared.
        for (auto call = host.calls.rbegin(); call != host.calls.rend(); ++call) {
            if (call->starts_with("comparison"))
                return *call;
        }
        return {};
    }

    test::TempFolder folder;
    CVermischtes texts;
    ProjectState state;
    test::ScriptedEditorPort port;
    test::RecordingHost host;
    // Declared last and so destroyed first, while the state, texts, port and host it was built
    // with still exist.
    std::unique_ptr<ViewCommands> commands;
};

TEST_F(KeyCompareCommandTest, ComparingLeavesTheProjectAsItIs) {
    host.keyImage = Key(Program(7), "TOR");
    const std::vector<m_felder> before = commands->Editor()->Entries();
    commands->Execute(command::kCompareKey);
    EXPECT_TRUE(host.Called("read key"));
    EXPECT_EQ(LastShown(), "comparison differs");
    ASSERT_TRUE(commands->Comparison().Open());
    // Only channel 1 has another name, TOR instead of HOF.
    EXPECT_EQ(commands->Comparison().Current()->names.size(), 1u);
    EXPECT_EQ(commands->Editor()->Entries(), before);
    EXPECT_EQ(state.kanalName[0], "HOF");
    // The newest step is still the one from the setup and there is nothing to redo, so comparing
    // left no trace in the history.
    EXPECT_EQ(commands->History().UndoName(), undo_text::kNewEntries);
    EXPECT_FALSE(commands->History().CanRedo());
}

// One undo step takes the key's program back out, and the comparison, still open, follows.
TEST_F(KeyCompareCommandTest, TakingTheKeysProgramOverIsOneUndoStep) {
    host.keyImage = Key(Program(7), "TOR");
    commands->Execute(command::kCompareKey);
    commands->Execute(command::kTakeKeyProgram);
    // No second compare command is given: taking the program over refreshes the open comparison by
    // itself, as does the undo below.
    EXPECT_EQ(LastShown(), "comparison identical");
    EXPECT_EQ(state.kanalName[0], "TOR");
    ASSERT_EQ(commands->Editor()->Entries().size(), 2u);
    EXPECT_EQ(commands->Editor()->Entries()[0].uhrzeit.Format("%H:%M"), "07:00");
    EXPECT_EQ(commands->History().UndoName(), undo_text::kTakeKeyProgram);

    // This single undo has to bring back the name and the entries together, and leaves the setup's
    // step on top again.
    commands->Execute(command::kUndo);
    EXPECT_EQ(LastShown(), "comparison differs");
    EXPECT_EQ(state.kanalName[0], "HOF");
    EXPECT_EQ(commands->Editor()->Entries()[0].uhrzeit.Format("%H:%M"), "06:00");
    EXPECT_EQ(commands->History().UndoName(), undo_text::kNewEntries);
}

TEST_F(KeyCompareCommandTest, AClosedComparisonIsGoneFromTheViews) {
    host.keyImage = Key(Program(7), "TOR");
    commands->Execute(command::kCompareKey);
    commands->CloseKeyComparison();
    EXPECT_EQ(LastShown(), "comparison closed");
    EXPECT_FALSE(commands->Comparison().Open());
    // The earlier "comparison differs" has to go, or the check below would find it.
    host.calls.clear();
    commands->Execute(command::kRecalculate);
    // With no comparison open there is no key program to take, so the name and the history stay as
    // they were.
    commands->Execute(command::kTakeKeyProgram);
    EXPECT_FALSE(host.Called("comparison differs"));
    EXPECT_EQ(state.kanalName[0], "HOF");
    EXPECT_EQ(commands->History().UndoName(), undo_text::kNewEntries);
}

TEST_F(KeyCompareCommandTest, NoComparisonWithoutAKeyThatCanBeCompared) {
    DataKeyImage damaged = Key(Program(7), "TOR");
    // One flipped bit in a record block is enough to make the key unfit for comparison.
    damaged[kRecordBlocks[1].offset] ^= 0x01;
    // The first round has no key to read at all, the second reads the damaged one. Both must ask
    // for the key and end without an open comparison.
    for (const std::optional<DataKeyImage>& image :
         {std::optional<DataKeyImage>{}, std::optional<DataKeyImage>{damaged}}) {
        host.calls.clear();
        host.keyImage = image;
        commands->Execute(command::kCompareKey);
        EXPECT_TRUE(host.Called("read key"));
        EXPECT_FALSE(commands->Comparison().Open());
        EXPECT_FALSE(host.Called("comparison differs"));
    }
    // The calls are cleared at the start of each round, so this message belongs to the damaged
    // key, the last one tried.
    EXPECT_TRUE(host.Called("message " + texts.GetString("DBS", "15") + " 1"));
}

}  // namespace
}  // namespace vorlan
