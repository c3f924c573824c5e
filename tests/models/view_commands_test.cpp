#include "models/view_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "editor_fixture.h"
#include "models/command_table.h"
#include "models/location_prompt.h"
#include "models/undo_steps.h"
#include "models/view_grid.h"
#include "project/project_file_open.h"
#include "project/project_lock.h"
#include "project/recovery_copy.h"
#include "recording_host.h"
#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/ini_file.h"
#include "resources/recent_projects.h"
#include "timecalc/astro.h"
#include "timecalc/astro_location.h"

namespace vorlan {
namespace {

using test::MakeState;
using test::RecordingHost;
using test::ScriptedEditorPort;
using test::TempFolder;
using test::Weekly;

constexpr Location kBerlin{52, 31, 'N', 13, 24, 'E', 1};

// The location dialog as the program opens it by itself: OK stores Berlin.
struct BerlinDialog : LocationDialogPort {
    std::string profilePath;
    bool answer = false;
    std::vector<std::string> reasons;

    bool EditLocation(ProjectState& state, const std::string& reason) override {
        // Noted before the answer is looked at, so the list counts each time the user was asked,
        // also when the dialog was cancelled.
        reasons.push_back(reason);
        if (!answer)
            return false;
        // OK has to reach both places: the state for the project being opened, the profile so that
        // later openings find a stored location and do not ask.
        state.location = kBerlin;
        UserProfile profile(profilePath);
        return WriteStoredLocation(profile, kBerlin, 0, 0);
    }
};

// The main view's commands over a real editor and dispatcher; the new-entry wizard adds the
// entries of `wizardEntries` and returns `wizardResult`.
class ViewCommandsTest : public ::testing::Test {
  protected:
    // Gives each test a ready project. A test for another clock, or one that loops over cases,
    // calls Start again.
    void SetUp() override { Start(familie::kMero); }

    void Start(int familie) {
        test::WriteTextFolder(folder);
        WriteIniValue(folder / "INI/STRINGS.TXT", "DBS", "11", "Nur in ein leeres Projekt");
        texts.SetIniFolder(folder / "INI/");
        state = MakeState(familie);
        state.projektOrdner = folder / "projects/";
        std::filesystem::create_directories(state.projektOrdner);
        host.wizard = [this](CClockEditor& editor) {
            for (const m_felder& entry : wizardEntries)
                editor.AddEntryRow(entry);
            return wizardResult;
        };
        locationDialog.profilePath = folder / "profile.conf";
        std::filesystem::create_directories(folder / "locks");
        std::filesystem::create_directories(folder / "recovery");
        commands = std::make_unique<ViewCommands>(
            state, texts, port, host, host,
            ViewCommands::Files{folder / "recent.ini",
                                folder / "profile.conf",
                                {folder / "locks/", folder / "recovery/"}},
            &locationDialog);
        commands->SetAstroReferenceDate(DateTime::FromDate(2011, 6, 21));
        commands->BuildEditor();
        host.calls.clear();
    }

    CClockEditor& Editor() { return *commands->Editor(); }
    UserProfile Profile() const { return UserProfile(folder / "profile.conf"); }

    // Goes through the command and not straight to the editor, so the project is marked as changed
    // and the strips follow.
    void AddEntry(const m_felder& entry) {
        wizardEntries = {entry};
        wizardResult = 1;
        commands->Execute(command::kNewEntry);
    }

    TempFolder folder;
    CVermischtes texts;
    ProjectState state;
    ScriptedEditorPort port;
    RecordingHost host;
    std::unique_ptr<ViewCommands> commands;
    std::vector<m_felder> wizardEntries;
    int wizardResult = 0;
    BerlinDialog locationDialog;
};

TEST_F(ViewCommandsTest, TheSaveQuestionNamesTheFileOrAnUntitledProject) {
    state.geaendert = true;
    port.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::Cancel, SaveAnswer::Cancel};
    EXPECT_FALSE(commands->MayCloseProject());
    EXPECT_EQ(port.shown.back().text, "Unbenannt wurde geaendert.\nSpeichern?");
    state.projektName = "halle";
    EXPECT_FALSE(commands->MayCloseProject());
    EXPECT_EQ(port.shown.back().text,
              state.projektOrdner + "halle.cld wurde geaendert.\nSpeichern?");
    EXPECT_TRUE(port.shown.back().question);
    // A project opened from elsewhere names the file it came from, which Ja writes.
    state.projektPfad = folder / "stick/halle.cld";
    EXPECT_FALSE(commands->MayCloseProject());
    EXPECT_EQ(port.shown.back().text, state.projektPfad + " wurde geaendert.\nSpeichern?");

    const std::size_t shown = port.shown.size();
    state.geaendert = false;
    EXPECT_TRUE(commands->MayCloseProject());  // nothing changed: no question
    EXPECT_EQ(port.shown.size(), shown);
}

// What the user does when a changed project is about to be closed or replaced.
enum class Answer { Unchanged, No, Cancel, YesSaved, YesNameCancelled, YesSaveFails };

// The two flags are independent: "Nein" goes on without saving, while a save that was wanted but
// did not happen must stop the command, or the changes would be lost.
struct AnswerCase {
    const char* name;
    Answer answer;
    bool goesOn;  // the command closes or replaces the project
    bool saved;
};

constexpr AnswerCase kAnswerCases[] = {
    {"unchanged", Answer::Unchanged, true, false},
    {"Nein", Answer::No, true, false},
    {"Abbrechen", Answer::Cancel, false, false},
    {"Ja, saved", Answer::YesSaved, true, true},
    {"Ja, name dialog cancelled", Answer::YesNameCancelled, false, false},
    {"Ja, save fails", Answer::YesSaveFails, false, false},
};

// A command that closes, replaces or ends the project, as the program runs it.
struct CloseCommand {
    const char* name;
    std::function<void()> run;
    bool opens = false;    // replaces the project by the saved one
    bool answers = false;  // says itself whether it went on (the program ends afterwards)
};

class CloseDecisionTest : public ViewCommandsTest {
  protected:
    // A saved project of two entries that Öffnen and Letztes Projekt öffnen bring in.
    void SaveOtherProject() {
        AddEntry(Weekly(0, {0}, {0}, 7));
        AddEntry(Weekly(0, {1}, {1}, 8));
        port.names = {std::string("other")};
        commands->Execute(command::kSave);
        // Taken while this project is still open; later starts replace the editor, and these
        // copies are what an opened file is compared with.
        otherEntries = Editor().Entries();
        otherPath = state.projektPfad;
    }

    // Scripts the answer; a save that succeeds goes to `name`.
    void Script(Answer answer, const std::string& name) {
        // Queues exactly the answers the case needs. The test later expects the queues to be
        // empty, so a dialog that was skipped shows up as an answer left over.
        switch (answer) {
            case Answer::Unchanged:
                // Only the flag is reset. The entry stays in the editor, so it can still be seen
                // whether the project was kept.
                state.geaendert = false;
                break;
            case Answer::No:
                port.saveAnswers = {SaveAnswer::Discard};
                break;
            case Answer::Cancel:
                port.saveAnswers = {SaveAnswer::Cancel};
                break;
            case Answer::YesSaved:
                port.saveAnswers = {SaveAnswer::Save};
                port.names = {name};
                break;
            case Answer::YesNameCancelled:
                port.saveAnswers = {SaveAnswer::Save};
                port.names = {std::nullopt};
                break;
            // Creating a folder that already exists is no error, so all runs of this case can
            // share it. The answers are used in turn: save, the name "voll", then yes to replacing
            // it.
            case Answer::YesSaveFails:
                // A folder where the file would go: the write fails after Yes to replace it.
                std::filesystem::create_directories(state.projektOrdner + "voll.cld");
                port.saveAnswers = {SaveAnswer::Save};
                port.names = {std::string("voll")};
                port.answers = {true};
                break;
        }
    }

    // Compares only the beginning, since the rest of such a message depends on the file or the
    // failure.
    bool Showed(const std::string& start) const {
        return std::ranges::any_of(
            port.shown, [&](const auto& shown) { return shown.text.starts_with(start); });
    }

    std::vector<m_felder> otherEntries;
    std::string otherPath;
};

TEST_F(CloseDecisionTest, EveryClosingCommandGoesOnOnlyWhenSavedOrAnsweredNo) {
    SaveOtherProject();
    bool wentOn = false;
    const std::vector<CloseCommand> closing = {
        {"Beenden and the close box", [&] { wentOn = commands->MayCloseProject(); }, false, true},
        {"Neu",
         [&] {
             host.clockChoice = "Uhr A";
             wentOn = commands->NewProject();
         },
         false, true},
        {"Schliessen", [&] { commands->Execute(command::kCloseAndRestart); }},
        {"close project", [&] { commands->Execute(command::kCloseProject); }},
        {"Oeffnen",
         [&] {
             port.fileChoices = {std::string("other")};
             commands->Execute(command::kOpen);
         },
         true},
        {"Letztes Projekt oeffnen",
         [&] {
             AddRecentProject(folder / "recent.ini", state.uhrTypName, otherPath);
             commands->Execute(command::kOpenLast);
         },
         true},
    };
    const m_felder entry = Weekly(0, {2}, {3}, 9, 45);
    int run = 0;
    for (const CloseCommand& command : closing) {
        for (const AnswerCase& c : kAnswerCases) {
            SCOPED_TRACE(std::string(command.name) + " x " + c.name);
            Start(familie::kMero);
            AddEntry(entry);
            ASSERT_TRUE(state.geaendert);
            const std::string name = "run" + std::to_string(++run);
            Script(c.answer, name);
            port.shown.clear();
            wentOn = false;

            command.run();

            EXPECT_TRUE(port.saveAnswers.empty() && port.names.empty() && port.answers.empty() &&
                        port.fileChoices.empty());
            const long questions = std::ranges::count_if(port.shown, [](const auto& shown) {
                return shown.question && shown.text.ends_with("Speichern?");
            });
            EXPECT_EQ(questions, c.answer == Answer::Unchanged ? 0 : 1);
            EXPECT_EQ(std::filesystem::exists(state.projektOrdner + name + ".cld"), c.saved);
            EXPECT_EQ(Showed("Nichts gespeichert:"), c.answer == Answer::YesSaveFails);
            const CClockEditor* editor = commands->Editor();
            const bool kept =
                editor != nullptr && editor->Entries() == std::vector<m_felder>{entry};
            if (command.answers) {
                EXPECT_EQ(wentOn, c.goesOn);
                if (std::string(command.name) != "Neu")
                    EXPECT_TRUE(kept);  // the program ends after the answer, not the command
                else
                    EXPECT_EQ(kept, !c.goesOn);
            } else {
                EXPECT_EQ(kept, !c.goesOn);
            }
            if (kept) {
                EXPECT_EQ(state.geaendert,
                          c.answer != Answer::Unchanged && c.answer != Answer::YesSaved);
                continue;
            }
            EXPECT_FALSE(state.geaendert);
            if (editor != nullptr) {
                EXPECT_EQ(editor->Entries(),
                          command.opens ? otherEntries : std::vector<m_felder>{});
            }
        }
    }
}

TEST_F(CloseDecisionTest, OpenKeepsTheProjectUntilAFileIsChosenAndRead) {
    SaveOtherProject();
    const std::string damaged = folder / "projects/kaputt.cld";
    {
        std::string bytes = test::TempFolder::Read(otherPath);
        // One byte short is enough: the file can still be found and read, but its content must be
        // refused.
        bytes.pop_back();
        folder.Write("projects/kaputt.cld", bytes);
    }
    const m_felder entry = Weekly(0, {2}, {3}, 9, 45);
    struct Case {
        const char* name;
        std::optional<std::string> choice;
        const char* message;  // the start of the message shown; empty: none
    };
    for (const Case& c : {Case{"load dialog cancelled", std::nullopt, ""},
                          Case{"damaged file", std::string("kaputt"), "Datei defekt\n"}}) {
        SCOPED_TRACE(c.name);
        // The damaged file survives this start, because only the state and the objects are made
        // anew.
        Start(familie::kMero);
        AddEntry(entry);
        port.shown.clear();
        port.fileChoices = {c.choice};
        commands->Execute(command::kOpen);
        EXPECT_EQ(Editor().Entries(), std::vector<m_felder>{entry});
        EXPECT_TRUE(state.geaendert);
        // The old editor must not be taken down before the new file has been read, or a refused
        // file would leave the user with nothing.
        EXPECT_FALSE(host.Called("editor gone"));
        if (*c.message == '\0') {
            EXPECT_TRUE(port.shown.empty());
        } else {
            ASSERT_EQ(port.shown.size(), 1u);  // no save question for a file that is refused
            EXPECT_EQ(port.shown[0].text, std::string(c.message) + damaged);
        }
    }
}

// The user has already agreed to drop the changes when the second dialog is cancelled. That
// consent counts only if the project is really replaced.
TEST_F(CloseDecisionTest, NewWithTheClockTypeChoiceCancelledKeepsTheProject) {
    const m_felder entry = Weekly(0, {2}, {3}, 9, 45);
    AddEntry(entry);
    port.saveAnswers = {SaveAnswer::Discard};
    host.clockChoice.clear();
    EXPECT_FALSE(commands->NewProject());
    EXPECT_TRUE(host.Called("clock type"));
    EXPECT_EQ(Editor().Entries(), std::vector<m_felder>{entry});
    EXPECT_TRUE(state.geaendert);  // nothing was closed, so the change is still to be saved
}

TEST_F(ViewCommandsTest, NewEntryRefreshesTheYearStrip) {
    // All weekdays are set, so the first cell of the strip is filled whatever weekday it falls on.
    AddEntry(Weekly(0, {0, 1}, test::kAllDays));
    EXPECT_TRUE(state.geaendert);
    EXPECT_TRUE(host.Called("year"));
    EXPECT_NE(commands->Grid()[0].farbe[0], 0);
}

TEST_F(ViewCommandsTest, TakingOverHolidaysIsOneUndoStepAndReachesTheStrips) {
    folder.Write("INI/FEIERTAGE_DE.TXT",
                 "[LAND]\nCode=DE\nDeutsch=D\n"
                 "[NEUJAHR]\nRegel=1.1.\nGilt=*\nDeutsch=Neujahr\n"
                 "[OSTERMONTAG]\nRegel=Ostern+1\nGilt=*\nDeutsch=Ostermontag\n"
                 "[STEFAN]\nRegel=26.12.\nGilt=*\nDeutsch=Stefan\n");
    AddEntry(Weekly(0, {0}, test::kAllDays));
    const std::vector<m_felder> before = Editor().Entries();
    host.calls.clear();
    commands->Execute(command::kTakeOverHolidays);  // Abbrechen
    EXPECT_EQ(Editor().Entries(), before);
    EXPECT_EQ(commands->History().UndoName(), undo_text::kNewEntries);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"holidays"}));

    host.calls.clear();
    host.holidayChoice =
        HolidayTakeoverChoice{"DE", art::kPeriod, false, {true, true, false, false}};
    commands->Execute(command::kTakeOverHolidays);
    ASSERT_EQ(Editor().Entries().size(), 4u);
    EXPECT_TRUE(host.Called("rows"));
    EXPECT_TRUE(host.Called("year"));
    EXPECT_EQ(commands->History().UndoName(), undo_text::kHolidays);
    EXPECT_TRUE(state.geaendert);

    commands->Execute(command::kUndo);
    EXPECT_EQ(Editor().Entries(), before);
    EXPECT_EQ(commands->History().UndoName(), undo_text::kNewEntries);
    commands->Execute(command::kRedo);
    EXPECT_EQ(Editor().Entries().size(), 4u);
    EXPECT_EQ(state.belegtePlaetze, 1 + 3 * 2);
}

// What decides is whether entries came in, not the wizard's result: 0 with an added entry is a
// change, 0 without one is not.
TEST_F(ViewCommandsTest, EntriesAddedBeforeACancelledWizardRunReachTheYearStrip) {
    wizardEntries = {Weekly(0, {0}, test::kAllDays)};
    wizardResult = 0;  // the second run was cancelled
    commands->Execute(command::kNewEntry);
    EXPECT_EQ(Editor().RowCount(), 1);
    EXPECT_TRUE(state.geaendert);
    EXPECT_TRUE(host.Called("year"));
    EXPECT_NE(commands->Grid()[0].farbe[0], 0);

    host.calls.clear();
    state.geaendert = false;
    wizardEntries.clear();
    commands->Execute(command::kNewEntry);  // cancelled at once: nothing changed
    EXPECT_FALSE(state.geaendert);
    EXPECT_FALSE(host.Called("year"));
}

// While Wiederholen asks for the next interval, the table, the free places and the strips
// already show every copy made so far.
TEST_F(ViewCommandsTest, EachCopyOfARepeatShowsBeforeTheNextQuestion) {
    AddEntry(Weekly(modus::kSwitch, {0}, test::kAllDays, 6, 0, true));
    Editor().SetSelection(0);
    host.calls.clear();
    port.repeats = {RepeatOffset{1, 0, true}, RepeatOffset{1, 0, true}, std::nullopt};
    commands->Execute(command::kRepeat);
    EXPECT_EQ(Editor().RowCount(), 3);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "rows"), 3);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "year"), 3);
    const std::vector<std::string> firstCopy{"rows", "year", "week+day", "repaint"};
    ASSERT_GE(host.calls.size(), firstCopy.size());
    EXPECT_EQ(std::vector<std::string>(host.calls.begin(), host.calls.begin() + 4), firstCopy);
}

// "Kanal kopieren…" offers the clock's channels; the copy reaches the table and the strips,
// and a cancelled dialog changes nothing.
TEST_F(ViewCommandsTest, CopyChannelOffersTheChannelsAndShowsTheCopy) {
    AddEntry(Weekly(modus::kSwitch, {0}, test::kAllDays, 6, 0, true));
    host.calls.clear();
    commands->Execute(command::kCopyChannel);
    EXPECT_EQ(host.channelChoices,
              (std::vector<std::string>{"Kanal 1", "Kanal 2", "Kanal 3", "Kanal 4"}));
    EXPECT_EQ(host.calls, std::vector<std::string>{"copy channel dialog"});

    host.calls.clear();
    host.channelCopy = ChannelCopy{0, 2, false};
    commands->Execute(command::kCopyChannel);
    EXPECT_EQ(Editor().Entries()[0].kanal, (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
    for (const char* call : {"rows", "year", "week+day", "repaint"})
        EXPECT_TRUE(host.Called(call)) << call;
    EXPECT_NE(commands->Grid()[2].farbe[0], 0);
}

TEST_F(ViewCommandsTest, SaveAsCancelledKeepsTheOldName) {
    state.projektName = "alt";
    port.savePaths = {std::nullopt};
    commands->Execute(command::kSaveAs);
    EXPECT_EQ(state.projektName, "alt");
    ASSERT_EQ(port.saveRequests.size(), 1u);
    // The dialog offers the project folder and the project's name.
    EXPECT_EQ(port.saveRequests[0].folder, state.projektOrdner);
    EXPECT_EQ(port.saveRequests[0].name, "alt.cld");

    port.savePaths = {state.projektOrdner + "neu"};
    state.geaendert = true;
    commands->Execute(command::kSaveAs);
    EXPECT_EQ(state.projektName, "neu");
    EXPECT_FALSE(state.geaendert);
    EXPECT_EQ(host.title, DocumentTitle(state));
    EXPECT_NE(host.title.find("<neu>"), std::string::npos);
}

TEST_F(ViewCommandsTest, OpenLastProjectKeepsTheFamilyAndBringsBackTheEntries) {
    AddEntry(Weekly(0, {0}, {0, 2}, 6, 30));
    AddEntry(Weekly(0, {1}, test::kAllDays, 20, 15, false));
    port.names = {std::string("woche")};
    // The save also enters the file in the recent list, which is where kOpenLast finds it. Closing
    // right afterwards needs no answer, as nothing is unsaved.
    commands->Execute(command::kSave);
    const std::vector<m_felder> saved = Editor().Entries();

    commands->Execute(command::kCloseAndRestart);
    EXPECT_EQ(Editor().RowCount(), 0);
    EXPECT_TRUE(state.projektName.empty());

    host.calls.clear();
    commands->Execute(command::kOpenLast);
    EXPECT_EQ(Editor().Family().familie, familie::kMero);
    // The sizes must agree before the loop, which would otherwise read past the end of a shorter
    // list.
    ASSERT_EQ(Editor().Entries().size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(Editor().Entries()[i], saved[i]) << i;
    EXPECT_EQ(state.projektName, "woche");
    EXPECT_FALSE(state.geaendert);
    EXPECT_TRUE(host.Called("boxes"));
    EXPECT_TRUE(host.Called("week+day"));
    // Opening evaluates without entries: the grids exist, so the strips answer clicks.
    EXPECT_TRUE(MinuteGridsExist(state));
}

// A project with astro entries opened before any location was chosen: the location is asked
// for; Cancel opens it with a note that its astro times use no location, OK computes them for
// the chosen place, and once a location is stored nothing is asked again.
TEST_F(ViewCommandsTest, OpeningAstroEntriesAsksForTheFirstLocation) {
    Start(familie::kTalaAstro);
    // The location from MakeState would do for the calculation, so it is cleared before the entry
    // is made and saved.
    state.location = {};
    AddEntry(Weekly(modus::kAstro, {0}, test::kAllDays, 0, 0, true));
    port.names = {std::string("astro")};
    commands->Execute(command::kSave);
    commands->Execute(command::kCloseAndRestart);

    host.calls.clear();
    commands->Execute(command::kOpenLast);
    ASSERT_EQ(Editor().RowCount(), 1);
    EXPECT_EQ(locationDialog.reasons, std::vector<std::string>{"Erst den Standort waehlen"});
    EXPECT_TRUE(host.Called("note Astrozeiten ohne Standort"));
    // Copied, because the next opening replaces the entries.
    const DateTime unplaced = Editor().Entries()[0].astroZeit;

    locationDialog.answer = true;
    host.calls.clear();
    commands->Execute(command::kOpenLast);
    // Cancel stored nothing, so the second opening asks again. This time OK writes the profile,
    // and the third opening below leaves the count at 2.
    EXPECT_EQ(locationDialog.reasons.size(), 2u);
    EXPECT_FALSE(host.Called("note Astrozeiten ohne Standort"));
    const m_felder& berlin = Editor().Entries()[0];
    // The expected time is calculated apart from the commands, with the date given in Start and
    // the Berlin position.
    EXPECT_EQ(berlin.astroZeit,
              CAstroStuff()
                  .SunTime(true, DateTime::FromDate(2011, 6, 21), 0, ToGeoPosition(kBerlin))
                  .sonnenzeit);
    EXPECT_NE(berlin.astroZeit, unplaced);
    // Times recalculated while opening are no change by the user, so closing must not ask to save
    // them.
    EXPECT_FALSE(state.geaendert);

    commands->Execute(command::kOpenLast);
    EXPECT_EQ(locationDialog.reasons.size(), 2u);
}

// The choice of daily astro times belongs to the user: it is kept in the profile and read by
// the next start.
TEST_F(ViewCommandsTest, DailyAstroTimesAreRememberedInTheProfile) {
    EXPECT_FALSE(state.taeglicheAstrozeiten);
    commands->Execute(command::kDailyAstro);
    EXPECT_TRUE(state.taeglicheAstrozeiten);
    EXPECT_EQ(Profile().ReadInt(profile_key::DailyAstro), 1);

    state.taeglicheAstrozeiten = false;
    ViewCommands next(state, texts, port, host, host,
                      ViewCommands::Files{folder / "recent.ini", folder / "profile.conf"});
    EXPECT_TRUE(state.taeglicheAstrozeiten);
    next.Execute(command::kDailyAstro);
    EXPECT_FALSE(state.taeglicheAstrozeiten);
    EXPECT_EQ(Profile().ReadInt(profile_key::DailyAstro), 0);
}

// Switching daily astro times recalculates the views that show an evaluation.
TEST_F(ViewCommandsTest, DailyAstroTimesRecalculateShownViews) {
    // Nothing has been evaluated yet, so there is nothing to repaint. After one recalculation the
    // same command has to refresh the views.
    commands->Execute(command::kDailyAstro);
    EXPECT_FALSE(host.Called("repaint"));
    commands->Execute(command::kRecalculate);
    host.calls.clear();
    commands->Execute(command::kDailyAstro);
    EXPECT_TRUE(host.Called("repaint"));
}

TEST_F(ViewCommandsTest, ReadingAKeyIntoAProjectWithEntriesIsRefused) {
    AddEntry(Weekly(0, {0}, {0}));
    host.calls.clear();
    commands->Execute(command::kReadKey);
    // The refusal comes before the key is touched, so the user does not wait for a read whose
    // result cannot be used.
    EXPECT_FALSE(host.Called("read key"));
    EXPECT_TRUE(host.Called("message " + texts.GetString("DBS", "11")));

    commands->Execute(command::kWriteKey);
    EXPECT_TRUE(host.Called("write key"));
    EXPECT_EQ(host.written, Editor().WriteBoxes());
    // Writing fills the channel lists from the entries on its own; no evaluation was run before
    // it.
    EXPECT_EQ(state.kanalListen[0].Count(), 1);
}

TEST_F(ViewCommandsTest, ACancelledKeyReadImportsNothing) {
    // No key image was given to the host, so the read is asked for but yields nothing, and the
    // table must not be redrawn.
    commands->Execute(command::kReadKey);
    EXPECT_TRUE(host.Called("read key"));
    EXPECT_FALSE(host.Called("rows"));
}

// "Datei exportieren als CSV" opens the save dialog in the project folder and writes the
// export only to a chosen file; it changes nothing in the project.
TEST_F(ViewCommandsTest, CsvExportWritesOnlyAChosenFile) {
    AddEntry(Weekly(0, {0}, test::kAllDays));
    state.projektName = "Halle";
    const std::filesystem::path file = folder / "liste.csv";
    for (const bool chosen : {false, true}) {
        host.calls.clear();
        host.csvFile = chosen ? std::optional<std::string>(file) : std::nullopt;
        state.geaendert = false;
        commands->Execute(command::kCsvExport);
        // The dialog proposes the project's name, as the PDF export does.
        EXPECT_TRUE(host.Called("csv " + state.projektOrdner + "Halle.csv"));
        EXPECT_EQ(std::filesystem::exists(file), chosen);
        EXPECT_FALSE(state.geaendert);
    }
    EXPECT_EQ(ReadFileStart(file, 1 << 20), Utf8ToCp1252(Editor().CsvText()));
}

TEST_F(ViewCommandsTest, StripsAnswerClicksOnlyAfterAnEvaluation) {
    EXPECT_FALSE(MinuteGridsExist(state));

    // Starts from the table alone to show that a recalculation also brings the strips back,
    // besides filling the grids.
    commands->ShowTableOnly();
    commands->Execute(command::kRecalculate);
    EXPECT_FALSE(commands->TableOnly());
    EXPECT_TRUE(host.Called("normal"));
    EXPECT_TRUE(host.Called("year"));
    EXPECT_TRUE(host.Called("week+day"));
    EXPECT_TRUE(MinuteGridsExist(state));

    commands->Execute(command::kCloseAndRestart);  // the grids go with the project
    EXPECT_FALSE(MinuteGridsExist(state));
}

// The strips show whenever a project is open, also when a window placement is stored;
// "Tabelle Schaltzeiten" toggles the table alone, and "Listen neu berechnen" brings the strips
// back.
TEST_F(ViewCommandsTest, ANewEditorShowsItsStripsAndTableOnlyToggles) {
    // A stored placement changes one thing only, the "top" call; strips, labels and arrangement
    // are the same in both runs.
    for (const bool stored : {false, true}) {
        host.placementStored = stored;
        host.calls.clear();
        commands->Execute(command::kCloseAndRestart);
        EXPECT_FALSE(commands->TableOnly());
        EXPECT_FALSE(host.Called("table only"));
        EXPECT_EQ(host.Called("top"), stored);
        EXPECT_TRUE(host.Called("relabel"));
        EXPECT_TRUE(host.Called("arrange"));
    }
    commands->ToggleTableOnly();
    EXPECT_TRUE(commands->TableOnly());
    EXPECT_TRUE(host.Called("table only"));
    commands->ToggleTableOnly();
    EXPECT_FALSE(commands->TableOnly());
    EXPECT_TRUE(host.Called("normal"));
    // Hidden once more, so that the recalculation has something to bring back.
    commands->ToggleTableOnly();
    commands->Execute(command::kRecalculate);
    EXPECT_FALSE(commands->TableOnly());
}

// Every change computes the minute grids anew and redraws the strips, without the astro
// family's information box and without changing the layout; "Listen neu berechnen" does the
// same with its box.
TEST_F(ViewCommandsTest, ChangesKeepTheStripsCurrent) {
    Start(familie::kTalaAstro);
    commands->ShowTableOnly();
    const auto onMinutes = [&] {
        const auto& grid = state.Minutenraster[0];
        return std::count_if(grid.begin(), grid.end(), [](std::uint32_t c) { return c & 1; });
    };
    AddEntry(Weekly(modus::kNight, {0}, {0}, 6, 0, true));
    EXPECT_TRUE(MinuteGridsExist(state));
    EXPECT_GT(onMinutes(), 0);
    for (const char* call : {"year", "week+day", "repaint"})
        EXPECT_TRUE(host.Called(call)) << call;
    EXPECT_TRUE(commands->TableOnly());
    EXPECT_FALSE(host.Called("normal"));

    // A table edit: the entry switches OFF instead, and the grids and strips follow the edit
    // by themselves.
    host.calls.clear();
    Editor().OnCellClick(0, 3);
    EXPECT_EQ(onMinutes(), 0);
    EXPECT_TRUE(host.Called("week+day"));
    EXPECT_TRUE(port.shown.empty());

    commands->Execute(command::kRecalculate);
    EXPECT_EQ(port.Messages(), std::vector<std::string>{"Astrozeiten gelten am Bezugsdatum"});
}

TEST_F(ViewCommandsTest, CycleDialogTakesItsTableOnlyOnOk) {
    // OK on the table as it was: the project stays unchanged.
    host.cycleAnswer = false;
    commands->Execute(command::kCycles);
    EXPECT_FALSE(state.geaendert);

    // No value means the dialog was cancelled; both false and true count as OK, and each must take
    // over the table.
    for (const std::optional<bool> answer :
         {std::optional<bool>(), std::optional<bool>(false), std::optional<bool>(true)}) {
        state.geaendert = false;
        host.calls.clear();
        host.cycleAnswer = answer;
        host.cycleEdit = [](CZyklus& zyklen) { zyklen.SetActive(0, true); };
        commands->Execute(command::kCycles);
        EXPECT_EQ(state.geaendert, answer.has_value());
        EXPECT_EQ(state.zyklen.IsActive(0), answer.has_value());
        EXPECT_EQ(host.Called("rows"), answer.has_value());
        // The next round switches the same cycle on. If it were still on, OK would change nothing
        // and the changed flag would stay false.
        state.zyklen = CZyklus();
    }
}

TEST_F(ViewCommandsTest, CommandsOutsideTheViewAreNotHandled) {
    EXPECT_FALSE(commands->Execute(command::kNew));
    EXPECT_FALSE(commands->Execute(command::kAbout));
}

// A resize places the controls anew; it is no change of the project.
TEST_F(ViewCommandsTest, ArrangingRecordsNothing) {
    AddEntry(Weekly(0, {0}, {0}));
    const std::size_t steps = commands->History().StepCount();
    host.calls.clear();
    commands->Arrange();
    EXPECT_EQ(host.calls, std::vector<std::string>{"arrange"});
    EXPECT_EQ(commands->History().StepCount(), steps);
}

// Without an editor of a family nothing reaches one; with an editor of a family without cycles
// the cycle dialog's answer changes no entry.
TEST_F(ViewCommandsTest, NoEditorForAnUnknownFamily) {
    state.modellFamilie = 7;
    commands->BuildEditor();
    EXPECT_EQ(commands->Editor(), nullptr);
    EXPECT_EQ(state.aktiveFamilie, 10000);
    host.calls.clear();
    for (const int id : {command::kRepeat, command::kDeleteEntry, command::kOpenLast,
                         command::kReadKey, command::kWriteKey, command::kUndo})
        EXPECT_TRUE(commands->Execute(id));
    EXPECT_FALSE(host.Called("read key"));
    EXPECT_FALSE(host.Called("write key"));
    EXPECT_FALSE(state.geaendert);
}

// "Listen neu berechnen" explains once per run that the astro family's times hold for the
// reference date; the places follow the write boxes.
TEST_F(ViewCommandsTest, RecalculateTellsTheAstroNoticeOnce) {
    Start(familie::kTalaAstro);
    AddEntry(Weekly(modus::kSwitch, {0, 1}, test::kAllDays, 6, 0));
    Editor().SetWriteBox(1, false);
    state.belegtePlaetze = 9;
    commands->Execute(command::kRecalculate);
    commands->Execute(command::kRecalculate);
    EXPECT_EQ(port.Messages(), std::vector<std::string>{"Astrozeiten gelten am Bezugsdatum"});
    EXPECT_EQ(state.belegtePlaetze, 1);
    ASSERT_EQ(state.Minutenraster[0].size(), 525600u);
    EXPECT_NE(state.Minutenraster[0][7 * 60], 0u);
}

// Every change is in the recovery copy as soon as the command ends; a save takes it away. After
// a crash the copy brings the project back as it was: changed, saving into the file it came from.
TEST_F(CloseDecisionTest, ARecoveryCopyBringsBackTheUnsavedProjectIntoItsFile) {
    SaveOtherProject();
    const std::string copyFile = folder / "recovery/" + std::to_string(::getpid()) + "-" +
                                 std::to_string(CurrentProcess().startTicks) + ".recovery";
    EXPECT_FALSE(std::filesystem::exists(copyFile));
    const m_felder added = Weekly(0, {2}, {4}, 21, 5);
    AddEntry(added);
    const std::vector<m_felder> changed = Editor().Entries();
    const std::optional<RecoveryCopy> copy = DecodeRecoveryCopy(TempFolder::Read(copyFile));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->projektPfad, otherPath);
    EXPECT_EQ(copy->projektName, "other");
    EXPECT_EQ(DecodeProjectFile(copy->projectBytes, familie::kMero)->entries, changed);

    // The program is killed; the next one starts with another project folder.
    std::filesystem::remove(copyFile);
    Start(familie::kMero);
    state.projektOrdner = folder / "elsewhere/";
    ASSERT_TRUE(commands->Restore(*copy));
    EXPECT_EQ(Editor().Entries(), changed);
    EXPECT_TRUE(state.geaendert);
    EXPECT_EQ(state.projektPfad, otherPath);
    EXPECT_NE(host.title.find("<other>"), std::string::npos);
    // Undo and redo do not make the restored state count as saved.
    commands->Execute(command::kUndo);
    commands->Execute(command::kRedo);
    EXPECT_TRUE(state.geaendert);
    EXPECT_TRUE(std::filesystem::exists(copyFile));

    commands->Execute(command::kSave);
    EXPECT_FALSE(state.geaendert);
    EXPECT_EQ(DecodeProjectFile(TempFolder::Read(otherPath), familie::kMero)->entries, changed);
    EXPECT_FALSE(std::filesystem::exists(copyFile));
    EXPECT_EQ(port.nameDialogs, 1);  // only the first save of the other project asked

    // Nein to the save question gives the changes up, and the copy with them.
    AddEntry(Weekly(0, {3}, {5}, 22, 0));
    EXPECT_TRUE(std::filesystem::exists(copyFile));
    port.saveAnswers = {SaveAnswer::Discard};
    commands->Execute(command::kCloseAndRestart);
    EXPECT_FALSE(std::filesystem::exists(copyFile));
    // A clean end removes it as well.
    AddEntry(Weekly(0, {3}, {5}, 22, 0));
    commands->EndSession();
    EXPECT_FALSE(std::filesystem::exists(copyFile));
}

// The same file open in two instances: the second one says so, and opens it only when asked to.
TEST_F(CloseDecisionTest, AProjectOpenInAnotherInstanceIsOpenedOnlyWhenWanted) {
    SaveOtherProject();
    Start(familie::kMero);
    const ProcessIdentity other = *RunningProcess(::getppid());
    ProjectLock theirs(folder / "locks/", other);
    theirs.Hold(otherPath);

    port.fileChoices = {std::string("other"), std::string("other")};
    port.answers = {false, true};
    commands->Execute(command::kOpen);
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown[0].text,
              otherPath + " ist schon offen (" + std::to_string(other.pid) + "). Trotzdem?");
    EXPECT_TRUE(port.shown[0].destructive);
    EXPECT_TRUE(Editor().Entries().empty());
    commands->Execute(command::kOpen);
    EXPECT_EQ(Editor().Entries(), otherEntries);
    EXPECT_EQ(port.shown.size(), 2u);

    // Once the other instance has closed it, nobody is asked, and this one holds the lock.
    theirs.Hold({});
    Start(familie::kMero);
    port.shown.clear();
    port.fileChoices = {std::string("other")};
    commands->Execute(command::kOpen);
    EXPECT_EQ(Editor().Entries(), otherEntries);
    EXPECT_TRUE(port.shown.empty());
    EXPECT_EQ(theirs.OtherHolder(otherPath), CurrentProcess());
}

// One damaged byte (the status of entry 2's time) is no longer loaded silently: the open names
// the entry and opens the project without it only when the user agrees; No is the default.
TEST_F(CloseDecisionTest, DamagedEntriesAreNamedAndDroppedOnlyWhenWanted) {
    SaveOtherProject();
    std::optional<ProjectFileContent> content =
        DecodeProjectFile(TempFolder::Read(otherPath), familie::kMero);
    ASSERT_TRUE(content);
    content->entries[1].uhrzeit = DateTime(content->entries[1].uhrzeit.Value(), 0x100);
    const std::string damaged =
        folder.Write("projects/kaputt.cld", *EncodeProjectFile(*content, familie::kMero));
    Start(familie::kMero);
    port.shown.clear();

    port.fileChoices = {std::string("kaputt"), std::string("kaputt")};
    port.answers = {false, true};
    commands->Execute(command::kOpen);
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown[0].text,
              damaged + " beschaedigt:\nEintrag 2: Uhrzeit ungueltig\nOhne sie oeffnen?");
    EXPECT_TRUE(port.shown[0].destructive);
    EXPECT_TRUE(Editor().Entries().empty());
    EXPECT_EQ(state.projektPfad, "");

    commands->Execute(command::kOpen);
    EXPECT_EQ(Editor().Entries(), std::vector<m_felder>{otherEntries[0]});
    EXPECT_EQ(state.projektPfad, damaged);
}

}  // namespace
}  // namespace vorlan
