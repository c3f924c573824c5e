/*
 * Exercises the undo history on two levels: first directly, with hand-built project snapshots,
 * then through the main view's commands working on a real editor. Recorded snapshots are walked
 * back and forth and compared with the original ones, while the modified flag must follow the
 * state that was last marked as saved. In the command tests, picker and dialog answers are queued
 * in the port or host before the command runs, because the command consumes them while it
 * executes. A table of changes feeds one parameterized test, which takes each change through undo,
 * redo and a second save.
 */
#include "models/undo_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "datakey/datakey_image.h"
#include "editor_fixture.h"
#include "models/command_table.h"
#include "models/location_commands.h"
#include "models/undo_steps.h"
#include "models/view_commands.h"
#include "project/channel_lists.h"
#include "project/settings_copies.h"
#include "recording_host.h"
#include "resources/ini_file.h"

namespace vorlan {
namespace {

using test::MakeState;
using test::RecordingHost;
using test::ScriptedEditorPort;
using test::TempFolder;
using test::Weekly;

// The entries differ in nothing but the hour, so equal hours give equal entries; the {4, 4, 4}
// state below relies on that.
std::vector<m_felder> Numbered(std::initializer_list<int> hours) {
    std::vector<m_felder> entries;
    for (int hour : hours)
        entries.push_back(Weekly(0, {0}, {0}, hour));
    return entries;
}

// Everything except the entries and the description keeps its default, so two snapshots can differ
// only in these two parts.
ProjectSnapshot Snapshot(std::vector<m_felder> entries, std::string beschreibung = {}) {
    ProjectSnapshot snapshot;
    snapshot.entries = std::move(entries);
    snapshot.data.projektBeschreibung = std::move(beschreibung);
    return snapshot;
}

TEST(UndoHistoryTest, EveryKindOfListChangeGoesBackAndForthExactly) {
    // Each neighbouring pair is one step, so the order matters: seven states make six steps.
    const std::vector<std::vector<m_felder>> states = {
        Numbered({1, 2, 3}),    Numbered({1, 9, 3}),  // one entry changed
        Numbered({1, 9, 7, 3}),                       // inserted in the middle
        Numbered({9, 7, 3}),                          // removed at the front
        Numbered({}),           Numbered({4, 4, 4}),  // emptied, refilled with equal entries
        Numbered({4, 4}),                             // one of equal entries removed
    };
    UndoHistory history;
    // The first state is the baseline and no step of its own, which is why recording starts at
    // index 1.
    history.Reset(Snapshot(states[0]));
    for (std::size_t i = 1; i < states.size(); ++i)
        ASSERT_TRUE(history.Record(undo_text::kEditEntry, Snapshot(states[i])));
    // The index is unsigned, so the loop stops at 1 and i - 1 stays valid: i = 6 expects
    // states[5], and i = 1 expects states[0].
    for (std::size_t i = states.size() - 1; i > 0; --i)
        EXPECT_EQ(history.Undo()->entries, states[i - 1]) << "undo to " << i - 1;
    // With all six steps taken back, a further undo returns null instead of a snapshot. The loops
    // dereference the result directly because they run exactly as often as there are steps.
    EXPECT_EQ(history.Undo(), nullptr);
    for (std::size_t i = 1; i < states.size(); ++i)
        EXPECT_EQ(history.Redo()->entries, states[i]) << "redo to " << i;
    EXPECT_EQ(history.Redo(), nullptr);
}

TEST(UndoHistoryTest, NothingChangedIsNoStep) {
    UndoHistory history;
    history.Reset(Snapshot(Numbered({1})));
    // The snapshot is built anew, so it is the content that has to be recognised as equal. Record
    // reports with false that no step was made.
    EXPECT_FALSE(history.Record(undo_text::kEditEntry, Snapshot(Numbered({1}))));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Modified());
}

TEST(UndoHistoryTest, TheCleanMarkFollowsSavingAndIsLostWithTheStepsDropped) {
    UndoHistory history;
    history.Reset(Snapshot(Numbered({1})));
    history.Record(undo_text::kDescription, Snapshot(Numbered({1}), "Halle"));
    // The description stays \"Halle\" here, so this step removes only the entry, and undoing it
    // must leave the description in place.
    history.Record(undo_text::kDeleteEntry, Snapshot(Numbered({}), "Halle"));
    EXPECT_TRUE(history.Modified());
    EXPECT_EQ(history.UndoName(), undo_text::kDeleteEntry);
    history.Undo();
    EXPECT_EQ(history.Current().data.projektBeschreibung, "Halle");
    // The step just undone is now the one to redo, and it keeps its name.
    EXPECT_EQ(history.RedoName(), undo_text::kDeleteEntry);
    // The mark is set between the two steps, with one step still to redo. Leaving this position in
    // either direction must count as modified, and returning to it must not.
    history.MarkClean();
    EXPECT_FALSE(history.Modified());
    history.Undo();
    EXPECT_TRUE(history.Modified());
    EXPECT_EQ(history.Current().data.projektBeschreibung, "");
    history.Redo();
    EXPECT_FALSE(history.Modified());

    // A new step after undoing past the saved one drops it: no step is saved any more.
    history.Undo();
    history.Record(undo_text::kEditEntry, Snapshot(Numbered({5})));
    EXPECT_FALSE(history.CanRedo());
    // This is the state given to Reset. It was clean at first, but MarkClean moved the mark away
    // from it, so it counts as modified now.
    history.Undo();
    EXPECT_TRUE(history.Modified());
}

// --- Every change a user makes, through the main view's commands ---------------------------

// The main view's commands over a real editor; the cases below reach into it.
class UndoCommandsTest : public ::testing::Test {
  public:
    // Takes the clock family as an argument, so each test calls it itself before touching the
    // editor. The texts and the state are filled before the commands are built on them.
    void Start(int familie) {
        test::WriteTextFolder(folder);
        texts.SetIniFolder(folder / "INI/");
        state = MakeState(familie);
        state.projektOrdner = folder / "projects/";
        std::filesystem::create_directories(state.projektOrdner);
        // Stands in for the new-entry wizard. The list is read when the wizard runs, not when the
        // lambda is stored, so AddEntries can replace it before each run.
        host.wizard = [this](CClockEditor& editor) {
            for (const m_felder& entry : wizardEntries)
                editor.AddEntryRow(entry);
            return 1;
        };
        commands = std::make_unique<ViewCommands>(
            state, texts, port, host, host,
            ViewCommands::Files{folder / "recent.ini", folder / "profile.conf"});
        // A fixed reference date keeps the astro times independent of the day on which the tests
        // run.
        commands->SetAstroReferenceDate(DateTime::FromDate(2011, 6, 21));
        commands->BuildEditor();
    }

    // Asks the commands for the editor on each call. Needs Start first, with a family that has an
    // editor, since the pointer is dereferenced.
    CClockEditor& Editor() { return *commands->Editor(); }
    // Finds a column by its kind so that the cases need not know its position. A missing column is
    // reported as a failure, and 0 is returned so that the test can run on.
    int ColumnOf(ColumnKind kind) {
        for (int c = 0; c < Editor().ColumnCount(); ++c) {
            if (Editor().Column(c).kind == kind)
                return c;
        }
        ADD_FAILURE() << "no such column";
        return 0;
    }
    // Replaces the wizard's list and runs the wizard once, so all entries passed in one call
    // belong to a single step.
    void AddEntries(std::vector<m_felder> entries) {
        wizardEntries = std::move(entries);
        commands->Execute(command::kNewEntry);
    }
    // The entries are held by the editor and the remaining project data by the state, so a full
    // comparison needs both.
    ProjectSnapshot Now() { return {Editor().Entries(), state.Data()}; }

    TempFolder folder;
    CVermischtes texts;
    ProjectState state;
    ScriptedEditorPort port;
    RecordingHost host;
    // Declared after the state, texts, port and host it is given, so it is destroyed before them.
    std::unique_ptr<ViewCommands> commands;
    std::vector<m_felder> wizardEntries;
};

// The table is built before any fixture exists, so each change receives the running test as an
// argument. That is also why the fixture's members are public.
struct ChangeCase {
    const char* name;
    int familie;
    int step;  // the name the step carries
    std::function<void(UndoCommandsTest&)> change;
};

// One case per kind of change a user can make; each starts from a saved project of two
// entries (one astro entry for the astro clock).
const ChangeCase kChangeCases[] = {
    {"check box", familie::kMero, undo_text::kEditEntry,
     [](UndoCommandsTest& t) { t.Editor().OnCheckBox(0, t.ColumnOf(ColumnKind::Day) + 3, true); }},
    {"kind combo", familie::kTalaList, undo_text::kEditEntry,
     [](UndoCommandsTest& t) {
         // The last kind is the period, which takes the entry's channels for itself.
         const int period = static_cast<int>(t.Editor().KindTexts().size()) - 1;
         t.Editor().OnComboSelect(1, t.ColumnOf(ColumnKind::Kind), period);
     }},
    {"mode combo", familie::kMero, undo_text::kEditEntry,
     [](UndoCommandsTest& t) {
         // The combo takes a position, so the wanted mode is searched for in the list and its
         // distance from the beginning is passed on.
         const auto& items = t.Editor().ModeItems();
         const auto impulse = std::find_if(items.begin(), items.end(), [](const ModeItem& item) {
             return item.modus == modus::kImpulse;
         });
         t.Editor().OnComboSelect(0, t.ColumnOf(ColumnKind::Mode),
                                  static_cast<int>(impulse - items.begin()));
     }},
    {"time", familie::kMero, undo_text::kEditEntry,
     [](UndoCommandsTest& t) {
         // The first entry stands at 6 o'clock, so 9:15 is a real change.
         t.port.dates = {DateTime::TimeOnDayZero(9, 15, 0)};
         t.Editor().OnCellClick(0, t.ColumnOf(ColumnKind::Time));
     }},
    {"astro offset", familie::kTalaAstro, undo_text::kEditEntry,
     [](UndoCommandsTest& t) {
         // Row 1 holds the astro entry when the test runs with the astro clock; row 0 is an
         // ordinary one.
         t.port.offsets = {25};
         t.Editor().OnCellClick(1, t.ColumnOf(ColumnKind::AstroOffset));
     }},
    {"astro times for a new reference date", familie::kTalaAstro, undo_text::kAstroTimes,
     [](UndoCommandsTest& t) {
         // Start set 21 June. Half a year later the sun times differ clearly, so the astro entry
         // must change.
         t.Editor().OnReferenceDateChosen(DateTime::FromDate(2011, 12, 21));
     }},
    {"new entries, two in one run", familie::kMero, undo_text::kNewEntries,
     [](UndoCommandsTest& t) {
         t.AddEntries({Weekly(0, {1}, {2}, 3), Weekly(0, {2}, {3}, 4)});
     }},
    {"delete", familie::kMero, undo_text::kDeleteEntry,
     [](UndoCommandsTest& t) {
         t.Editor().SetSelection(0);
         t.port.answers = {true};
         t.commands->Execute(command::kDeleteEntry);
     }},
    {"repeat with offset", familie::kMero, undo_text::kRepeat,
     [](UndoCommandsTest& t) {
         t.Editor().SetSelection(1);
         // Two repeats are answered and the empty third answer ends the questions. Both copies
         // together must form one step.
         t.port.repeats = {RepeatOffset{1, 0, false}, RepeatOffset{1, 0, false}, std::nullopt};
         t.commands->Execute(command::kRepeat);
     }},
    {"copy channel", familie::kMero, undo_text::kCopyChannel,
     [](UndoCommandsTest& t) {
         // Source and target are channel indexes, and the last value selects swapping: here
         // channel 0 is copied to 3, while the next case exchanges 1 and 0.
         t.host.channelCopy = ChannelCopy{0, 3, false};
         t.commands->Execute(command::kCopyChannel);
     }},
    {"swap channels", familie::kMero, undo_text::kCopyChannel,
     [](UndoCommandsTest& t) {
         t.host.channelCopy = ChannelCopy{1, 0, true};
         t.commands->Execute(command::kCopyChannel);
     }},
    {"cycle settings", familie::kMero, undo_text::kCycles,
     [](UndoCommandsTest& t) {
         // Toggling instead of setting a fixed value guarantees a difference, whatever the cycle's
         // state was.
         t.host.cycleEdit = [](CZyklus& zyklen) { zyklen.SetActive(1, !zyklen.IsActive(1)); };
         t.host.cycleAnswer = true;
         t.commands->Execute(command::kCycles);
     }},
    {"project description", familie::kMero, undo_text::kDescription,
     [](UndoCommandsTest& t) {
         ProjectDescription description = ProjectDescription::FromState(t.state);
         description.kundenName = "Stadtwerke";
         description.ApplyTo(t.state);
         // The description was written straight into the state, outside Execute, so the commands
         // have to be told about it.
         t.commands->ProjectChangedBy(command::kDescription);
     }},
    {"channel names", familie::kMero, undo_text::kChannelNames,
     [](UndoCommandsTest& t) {
         ChannelNameSettings names = ChannelNameSettings::FromState(t.state);
         names.kanalName[2] = "Halle";
         names.kanalNameGesetzt[2] = true;
         names.ApplyTo(t.state);
         t.commands->ProjectChangedBy(command::kChannelNames);
     }},
    {"location", familie::kTalaAstro, undo_text::kEditEntry,
     [](UndoCommandsTest& t) {
         // The location must be in the state before LocationChosen works out the astro times from
         // it. This call and the one after it may together leave only one step.
         t.state.location = {48, 8, 'N', 11, 34, 'E', 1};
         LocationChosen(&t.Editor(), t.texts, t.port);
         t.commands->ProjectChangedBy(command::kLocation);
     }},
};

class ChangeKindTest : public UndoCommandsTest, public ::testing::WithParamInterface<ChangeCase> {};

// The week, day and hour views draw the minute grids: after undo and redo they must be the
// grids of the restored project, and every strip is drawn again.
TEST_P(ChangeKindTest, IsOneNamedStepAndTheModifiedFlagFollowsTheSavedStep) {
    const ChangeCase& c = GetParam();
    Start(c.familie);
    // Only the astro clock gets an astro entry; the offset, reference date and location cases need
    // one to have something to change.
    const int mode = c.familie == familie::kTalaAstro ? modus::kAstro : 0;
    // The two entries differ in channel, days and hour, so that deleting, copying or swapping
    // gives a visibly different project.
    AddEntries({Weekly(0, {0}, {0}, 6), Weekly(mode, {1}, {1, 2}, 18)});
    port.names = {std::string("halle")};
    commands->Execute(command::kSave);
    ASSERT_FALSE(state.geaendert);
    const ProjectSnapshot before = Now();
    // A copy, since the change computes the grids in the state anew.
    const auto gridsBefore = state.Minutenraster;
    // Adding the entries already made a step, so the count is compared relative to this value.
    const std::size_t steps = commands->History().StepCount();

    c.change(*this);
    const ProjectSnapshot after = Now();
    const auto gridsAfter = state.Minutenraster;
    // Stops here if the change had no effect, because the comparisons after undo would then pass
    // without proving anything.
    ASSERT_NE(after, before) << "the change changed nothing";
    EXPECT_EQ(commands->History().StepCount(), steps + 1);
    EXPECT_EQ(commands->History().UndoName(), c.step);
    EXPECT_TRUE(state.geaendert);

    // Cleared so that the checks below see only the calls made by the undo itself.
    host.calls.clear();
    commands->Execute(command::kUndo);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(state.belegtePlaetze, Editor().CountAllPlaces());
    EXPECT_FALSE(state.geaendert);  // back at the saved step
    EXPECT_TRUE(state.Minutenraster == gridsBefore);
    for (const char* call : {"rows", "year", "week+day", "repaint", "states"})
        EXPECT_TRUE(host.Called(call)) << call;
    host.calls.clear();
    commands->Execute(command::kRedo);
    EXPECT_EQ(Now(), after);
    EXPECT_TRUE(state.geaendert);
    EXPECT_TRUE(state.Minutenraster == gridsAfter);
    EXPECT_TRUE(host.Called("week+day"));

    // The project has its name from the first save, so this one asks for none and no answer is
    // queued.
    port.names = {};
    // Moves the saved mark from the state before the change to the one after it. The same undo
    // that cleared the flag above must now set it.
    commands->Execute(command::kSave);
    EXPECT_FALSE(state.geaendert);
    commands->Execute(command::kUndo);
    EXPECT_TRUE(state.geaendert);  // away from the saved step
    commands->Execute(command::kRedo);
    EXPECT_FALSE(state.geaendert);
    EXPECT_EQ(Now(), after);
}

INSTANTIATE_TEST_SUITE_P(EveryChange, ChangeKindTest, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. \"new entries, two in one run\"
                             // becomes \"newentriestwoinonerun\".
                             std::string name = info.param.name;
                             std::erase_if(name, [](char ch) {
                                 // Passing a negative char to isalnum is undefined, hence the
                                 // cast.
                                 return !std::isalnum(static_cast<unsigned char>(ch));
                             });
                             return name;
                         });

// A settings dialog left with OK but nothing edited, or the location chosen again, is no step:
// the saved project stays unchanged.
TEST_F(UndoCommandsTest, ASettingsDialogThatChangedNothingIsNoStep) {
    Start(familie::kTalaAstro);
    AddEntries({Weekly(modus::kAstro, {0}, {0}, 6)});
    // Brings the entry's astro times in line with the location before saving, so that the same
    // call after the save finds nothing left to change.
    LocationChosen(&Editor(), texts, port);  // the times of the table's location
    commands->ProjectChangedBy(command::kLocation);
    port.names = {std::string("halle")};
    commands->Execute(command::kSave);
    const std::size_t steps = commands->History().StepCount();
    // Reading the settings out and writing them back must reproduce the state exactly, or the
    // comparison would find a change.
    ProjectDescription::FromState(state).ApplyTo(state);
    commands->ProjectChangedBy(command::kDescription);
    ChannelNameSettings::FromState(state).ApplyTo(state);
    commands->ProjectChangedBy(command::kChannelNames);
    LocationChosen(&Editor(), texts, port);
    commands->ProjectChangedBy(command::kLocation);
    EXPECT_EQ(commands->History().StepCount(), steps);
    EXPECT_FALSE(state.geaendert);
}

// A picker answered with the value its cell shows changes nothing, even where the stored value
// is carried on another day than the picker gives back: no step, no modified flag.
TEST_F(UndoCommandsTest, APickedValueTheCellShowsIsNoStep) {
    Start(familie::kMero);
    m_felder impulse = test::Impulse(6, 0, 1, 30).ChannelIndexes({0});
    // Same time of day as the picker will answer, but on a 1980 date instead of day zero.
    impulse.uhrzeit = DateTime::TimeOn1980(6, 0, 0);
    m_felder period = test::Period({1}, 3, 1, 3, 5);
    // The start carries 12:00 as well, while the picker answers with the bare date; the cell's day
    // is the same.
    period.datumVon = DateTime::FromComponents(2011, 3, 1, 12, 0, 0);
    AddEntries({impulse, period});
    port.names = {std::string("halle")};
    commands->Execute(command::kSave);
    const ProjectSnapshot saved = Now();
    const std::size_t steps = commands->History().StepCount();
    const struct {
        int row;
        ColumnKind column;
        DateTime picked;
    } cases[] = {
        {0, ColumnKind::Time, DateTime::TimeOnDayZero(6, 0, 0)},
        {0, ColumnKind::Impulse, DateTime::TimeOn1970(0, 1, 30)},
        {1, ColumnKind::DateFrom, DateTime::FromDate(2011, 3, 1)},
    };
    for (const auto& c : cases) {
        port.dates = {c.picked};
        Editor().OnCellClick(c.row, ColumnOf(c.column));
        // An emptied queue proves that the click really opened the picker. Otherwise an unchanged
        // project would say nothing.
        EXPECT_EQ(port.dates.size(), 0U) << "the picker was not asked";
        EXPECT_EQ(Now(), saved) << "column " << static_cast<int>(c.column);
        EXPECT_EQ(commands->History().StepCount(), steps);
        EXPECT_FALSE(state.geaendert);
    }
    // The counterpart to the cases above: 1:31 instead of the stored 1:30 must be recorded, so
    // ignoring equal values does not swallow real edits.
    port.dates = {DateTime::TimeOn1970(0, 1, 31)};  // one second more is an edit
    Editor().OnCellClick(0, ColumnOf(ColumnKind::Impulse));
    EXPECT_EQ(commands->History().StepCount(), steps + 1);
    EXPECT_TRUE(state.geaendert);
}

TEST_F(UndoCommandsTest, AKeyReadIntoTheEmptyProjectIsOneStep) {
    Start(familie::kMero);
    AddEntries({Weekly(0, {0}, {0}, 6), Weekly(0, {1}, {1}, 7)});
    // The image is built from the state, so the channel lists have to be filled from the entries
    // first. This must happen before the project is closed.
    BuildChannelLists(Editor().Entries(), state);
    host.keyImage = BuildImage(state, {true, true, true, true}).image;
    const std::vector<m_felder> onKey = Editor().Entries();
    // The added entries are unsaved, so closing raises the save question; discarding lets it go
    // on.
    port.saveAnswers = {SaveAnswer::Discard};
    commands->Execute(command::kCloseAndRestart);
    // Reading a key is refused while the project has entries, so the rest of the test depends on
    // an empty table.
    ASSERT_EQ(Editor().RowCount(), 0);
    EXPECT_FALSE(commands->History().CanUndo());  // a new project starts a new history

    commands->Execute(command::kReadKey);
    ASSERT_EQ(Editor().RowCount(), 2);
    EXPECT_EQ(commands->History().UndoName(), undo_text::kReadKey);
    EXPECT_TRUE(state.geaendert);
    commands->Execute(command::kUndo);
    EXPECT_EQ(Editor().RowCount(), 0);
    EXPECT_EQ(state.belegtePlaetze, 0);
    // The empty project is the clean starting state of the new history, so undoing the read leaves
    // nothing to save.
    EXPECT_FALSE(state.geaendert);
}

TEST_F(UndoCommandsTest, UndoAndRedoAreEnabledOnlyWithAStepAndNameIt) {
    Start(familie::kMero);
    WriteIniValue(folder / "INI/STRINGS.TXT", "UNDO", "1", "Undo");
    WriteIniValue(folder / "INI/STRINGS.TXT", "UNDO", "2", "Redo");
    WriteIniValue(folder / "INI/STRINGS.TXT", "UNDO", "6", "Delete entry");
    // Set again because the three texts were written after Start had already set this folder.
    texts.SetIniFolder(folder / "INI/");
    // A reference, so the checks below see the history as it stands after each command.
    const UndoHistory& history = commands->History();
    EXPECT_FALSE(CommandEnabled(command::kUndo, state, &history));
    // Without a history to ask, undo is disabled too.
    EXPECT_FALSE(CommandEnabled(command::kUndo, state));
    EXPECT_EQ(UndoMenuText(history, texts, false), "Undo");
    AddEntries({Weekly(0, {0}, {0}, 6)});
    Editor().SetSelection(0);
    port.answers = {true};
    commands->Execute(command::kDeleteEntry);
    EXPECT_TRUE(CommandEnabled(command::kUndo, state, &history));
    EXPECT_FALSE(CommandEnabled(command::kRedo, state, &history));
    // Two steps exist by now, adding and deleting; the menu names the latest one, which undo would
    // take back first.
    EXPECT_EQ(UndoMenuText(history, texts, false), "Undo: Delete entry");
    commands->Execute(command::kUndo);
    EXPECT_TRUE(CommandEnabled(command::kRedo, state, &history));
    EXPECT_EQ(UndoMenuText(history, texts, true), "Redo: Delete entry");
}

}  // namespace
}  // namespace vorlan
