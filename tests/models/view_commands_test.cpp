#include "models/view_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor_fixture.h"
#include "models/command_table.h"
#include "project/project_file_open.h"
#include "resources/ini_file.h"
#include "resources/recent_projects.h"

namespace vorlan {
namespace {

using testing::MakeState;
using testing::ScriptedEditorPort;
using testing::TempFolder;
using testing::Weekly;

// Records what the commands ask of the window, one word per call.
class RecordingHost : public ViewHost, public TransferDialogPort {
  public:
    std::vector<std::string> calls;
    std::string title;
    bool placementStored = false;
    std::optional<DataKeyImage> keyImage;
    std::optional<bool> cycleAnswer;
    std::function<void(CZyklus&)> cycleEdit;
    std::array<bool, kChannels> channelBoxes{true, false, true, false};
    YearGrid* grid = nullptr;
    WriteChannels written{};

    void SetDocumentTitle(const std::string& t) override { title = t; }
    void EditorCreated(CClockEditor&) override { calls.push_back("editor"); }
    void EditorDestroying() override { calls.push_back("editor gone"); }
    void EditorRowsChanged() override { calls.push_back("rows"); }
    void RelabelMenu() override { calls.push_back("relabel"); }
    void CreateStrips() override { calls.push_back("strips"); }
    void DestroyStrips() override { calls.push_back("strips gone"); }
    void ApplyChannelBoxes() override {
        calls.push_back("boxes");
        for (std::size_t k = 0; k < kChannels; ++k)
            (*grid)[k].sichtbar = channelBoxes[k];
    }
    void RefreshYearStrip() override { calls.push_back("year"); }
    void RebuildWeekAndDayStrips() override { calls.push_back("week+day"); }
    void RepaintStrips() override { calls.push_back("repaint"); }
    bool ApplyWindowPlacement() override { return placementStored; }
    void ScrollToTop() override { calls.push_back("top"); }
    void ShowTableOnly() override { calls.push_back("table only"); }
    void NormalLayout() override { calls.push_back("normal"); }
    TransferDialogPort& TransferPort() override { return *this; }
    std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) override {
        if (request.mode == TransferMode::Read) {
            calls.push_back("read key");
            return keyImage;
        }
        calls.push_back("write key");
        written = request.writeChannels;
        return std::nullopt;
    }
    void ShowMessage(const std::string& text, MessageIcon) override {
        calls.push_back("message " + text);
    }
    bool AskYesNo(const std::string&, MessageIcon) override { return false; }
    void Beep() override {}
    std::optional<bool> EditCycles(CZyklus& zyklen) override {
        calls.push_back("cycles");
        if (cycleEdit)
            cycleEdit(zyklen);
        return cycleAnswer;
    }

    bool Called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }
};

// The main view's commands over a real editor and dispatcher; the new-entry wizard adds the
// entries of `wizardEntries` and returns `wizardResult`.
class ViewCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(familie::kMero); }

    void Start(int familie) {
        testing::WriteTextFolder(folder);
        WriteIniValue(folder / "INI/STRINGS.TXT", "DBS", "11", "Nur in ein leeres Projekt");
        texts.SetIniFolder(folder / "INI/");
        state = MakeState(familie);
        state.projektOrdner = folder / "projects/";
        std::filesystem::create_directories(state.projektOrdner);
        ModelDispatcher::Settings settings;
        settings.recentProjectsFile = folder / "recent.ini";
        settings.arrangeControls = [this](const CClockEditor&) { host.calls.push_back("arrange"); };
        settings.newEntries = [this](CClockEditor& editor) {
            for (const m_felder& entry : wizardEntries)
                editor.AddEntryRow(entry);
            return wizardResult;
        };
        dispatcher = std::make_unique<ModelDispatcher>(state, texts, port, settings);
        commands = std::make_unique<ViewCommands>(
            state, texts, *dispatcher, port, host,
            ViewCommands::Files{folder / "recent.ini", folder / "profile.conf"});
        commands->SetAstroReferenceDate(DateTime::FromDate(2011, 6, 21));
        host.grid = &commands->Grid();
        commands->BuildEditor();
        host.calls.clear();
    }

    CClockEditor& Editor() { return *dispatcher->Editor(); }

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
    std::unique_ptr<ModelDispatcher> dispatcher;
    std::unique_ptr<ViewCommands> commands;
    std::vector<m_felder> wizardEntries;
    int wizardResult = 0;
};

TEST_F(ViewCommandsTest, AskSaveShowsTheProjectPathAndSavesOnYesOrForgetsOnNo) {
    for (const bool yes : {true, false}) {
        state.projektName = yes ? "ja" : "nein";
        state.geaendert = true;
        port.answers = {yes};
        commands->AskSave();
        ASSERT_FALSE(port.shown.empty());
        EXPECT_EQ(port.shown.back().text, state.projektOrdner + (yes ? "ja" : "nein") +
                                              ".cld wurde geaendert.\nSpeichern?");
        EXPECT_TRUE(port.shown.back().question);
        EXPECT_FALSE(state.geaendert);
        EXPECT_EQ(std::filesystem::exists(state.projektOrdner + (yes ? "ja" : "nein") + ".cld"),
                  yes);
    }
    EXPECT_EQ(GetRecentProject(folder / "recent.ini", state.uhrTypName),
              state.projektOrdner + "ja.cld");
    const std::size_t shown = port.shown.size();
    commands->AskSave();  // nothing changed: no question
    EXPECT_EQ(port.shown.size(), shown);
}

TEST_F(ViewCommandsTest, NewEntryRefreshesTheYearStripKeepingItsChannelVisibility) {
    commands->Grid()[1].sichtbar = 1;
    AddEntry(Weekly(0, {0, 1}, testing::kAllDays));
    EXPECT_TRUE(state.geaendert);
    EXPECT_TRUE(host.Called("year"));
    EXPECT_EQ(commands->Grid()[1].sichtbar, 1);
    EXPECT_EQ(commands->Grid()[0].sichtbar, 0);
    EXPECT_NE(commands->Grid()[0].farbe[0], 0);
}

TEST_F(ViewCommandsTest, EntriesAddedBeforeACancelledWizardRunReachTheYearStrip) {
    wizardEntries = {Weekly(0, {0}, testing::kAllDays)};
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

TEST_F(ViewCommandsTest, SaveAsCancelledKeepsTheOldName) {
    state.projektName = "alt";
    port.names = {std::nullopt};
    commands->Execute(command::kSaveAs);
    EXPECT_EQ(state.projektName, "alt");
    EXPECT_EQ(port.nameDialogs, 1);

    port.names = {std::string("neu")};
    state.geaendert = true;
    commands->Execute(command::kSaveAs);
    EXPECT_EQ(state.projektName, "neu");
    EXPECT_FALSE(state.geaendert);
    EXPECT_EQ(host.title, DocumentTitle(state));
    EXPECT_NE(host.title.find("<neu>"), std::string::npos);
}

TEST_F(ViewCommandsTest, OpenLastProjectKeepsTheFamilyAndBringsBackTheEntries) {
    AddEntry(Weekly(0, {0}, {0, 2}, 6, 30));
    AddEntry(Weekly(0, {1}, testing::kAllDays, 20, 15, false));
    port.names = {std::string("woche")};
    commands->Execute(command::kSave);
    const std::vector<m_felder> saved = Editor().Entries();

    commands->Execute(command::kCloseAndRestart);
    EXPECT_EQ(Editor().RowCount(), 0);
    EXPECT_TRUE(state.projektName.empty());

    host.calls.clear();
    commands->Execute(command::kOpenLast);
    EXPECT_EQ(Editor().Family().familie, familie::kMero);
    ASSERT_EQ(Editor().Entries().size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(Editor().Entries()[i], saved[i]) << i;
    EXPECT_EQ(state.projektName, "woche");
    EXPECT_FALSE(state.geaendert);
    EXPECT_TRUE(host.Called("boxes"));
    EXPECT_TRUE(host.Called("week+day"));
    EXPECT_EQ(commands->Grid()[0].sichtbar, 1);
    EXPECT_EQ(commands->Grid()[1].sichtbar, 0);
    // Opening evaluates without entries: the grids exist, so the strips answer clicks.
    EXPECT_TRUE(commands->SelectionAllowed());
}

TEST_F(ViewCommandsTest, OpenAsksToSaveOnceBeforeClosing) {
    AddEntry(Weekly(0, {0}, {0}));
    port.answers = {false};
    port.fileChoices = {std::nullopt};
    commands->Execute(command::kOpen);
    int questions = 0;
    for (const auto& shown : port.shown)
        questions += shown.question;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Editor().RowCount(), 0);
    EXPECT_TRUE(host.Called("editor gone"));
    EXPECT_TRUE(host.Called("editor"));
}

TEST_F(ViewCommandsTest, ReadingAKeyIntoAProjectWithEntriesIsRefused) {
    AddEntry(Weekly(0, {0}, {0}));
    host.calls.clear();
    commands->Execute(command::kReadKey);
    EXPECT_FALSE(host.Called("read key"));
    EXPECT_TRUE(host.Called("message " + texts.GetString("DBS", "11")));

    commands->Execute(command::kWriteKey);
    EXPECT_TRUE(host.Called("write key"));
    EXPECT_EQ(host.written, Editor().WriteBoxes());
    EXPECT_EQ(state.kanalListen[0].Count(), 1);
}

TEST_F(ViewCommandsTest, ACancelledKeyReadImportsNothing) {
    commands->Execute(command::kReadKey);
    EXPECT_TRUE(host.Called("read key"));
    EXPECT_FALSE(host.Called("rows"));
}

TEST_F(ViewCommandsTest, StripsAnswerClicksOnlyAfterAnEvaluation) {
    EXPECT_FALSE(commands->SelectionAllowed());

    commands->ShowTableOnly();
    commands->Execute(command::kRecalculate);
    EXPECT_FALSE(commands->TableOnly());
    EXPECT_TRUE(host.Called("normal"));
    EXPECT_TRUE(host.Called("year"));
    EXPECT_TRUE(host.Called("week+day"));
    EXPECT_TRUE(commands->SelectionAllowed());

    commands->Execute(command::kCloseAndRestart);  // the grids go with the project
    EXPECT_FALSE(commands->SelectionAllowed());
}

// The strips show whenever a project is open, also when a window placement is stored;
// "Tabelle Schaltzeiten" toggles the table alone, and "Listen neu berechnen" brings the strips
// back.
TEST_F(ViewCommandsTest, ANewEditorShowsItsStripsAndTableOnlyToggles) {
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
    EXPECT_TRUE(commands->SelectionAllowed());
    EXPECT_GT(onMinutes(), 0);
    for (const char* call : {"year", "week+day", "repaint"})
        EXPECT_TRUE(host.Called(call)) << call;
    EXPECT_TRUE(commands->TableOnly());
    EXPECT_FALSE(host.Called("normal"));

    // A table edit: the entry switches OFF instead, and the grids follow.
    host.calls.clear();
    Editor().OnCellClick(0, 3);
    commands->EntriesChanged();
    EXPECT_EQ(onMinutes(), 0);
    EXPECT_TRUE(host.Called("week+day"));
    EXPECT_TRUE(port.shown.empty());

    commands->Execute(command::kRecalculate);
    EXPECT_EQ(port.Texts(), std::vector<std::string>{"Astrozeiten gelten am Bezugsdatum"});
}

TEST_F(ViewCommandsTest, CycleDialogTakesItsTableOnlyOnOk) {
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
        state.zyklen = CZyklus();
    }
}

TEST_F(ViewCommandsTest, CommandsOutsideTheViewAreNotHandled) {
    EXPECT_FALSE(commands->Execute(command::kNew));
    EXPECT_FALSE(commands->Execute(command::kAbout));
    EXPECT_TRUE(commands->Execute(command::kArrange));
}

}  // namespace
}  // namespace vorlan
