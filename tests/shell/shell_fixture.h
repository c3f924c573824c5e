#pragma once

// The program on a copy of the build's installation data in a temporary folder, with every
// dialog answered by a script: the ports of the core and the dialogs of the frame and the view.

#include <QBuffer>
#include <QPdfWriter>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../datakey/fake_transfer_view.h"
#include "../resources/temp_folder.h"
#include "datakey/datakey_image.h"
#include "datakey/transfer_sequence.h"
#include "models/command_table.h"
#include "project/clock_catalogue.h"
#include "project/clock_choice.h"
#include "resources/ini_file.h"
#include "resources/project_folder.h"
#include "shell/shell_dialogs.h"
#include "shell/vorlan_app.h"
#include "support/scripted_user.h"

namespace vorlan::test {

// The editor's dialogs: project names and file choices from the script; every other request
// is cancelled.
class ScriptedEditor : public EditorPort, public ScriptedUser {
  public:
    ScriptedEditor() : ScriptedUser(Unscripted::AnswersNo) {}

    std::deque<std::optional<std::string>> names;
    std::deque<std::optional<std::string>> fileChoices;
    std::deque<std::optional<std::string>> savePaths;  // answers of the save file dialog
    std::vector<SaveFileRequest> saveRequests;
    // Answers of the save question; beyond them `decide` (Yes saves, No discards), else the
    // question counts as unscripted and is cancelled.
    std::deque<SaveAnswer> saveAnswers;
    // The names the name dialog offered and the load dialog's notes on left-out files.
    std::vector<std::string> offeredNames;
    std::vector<std::string> leftOutNotes;

    // Answers of the pickers; without them every picker is cancelled.
    std::function<std::optional<DateTime>(const DateTimeRequest&)> dateAnswer;
    std::function<std::optional<int>()> offsetAnswer;
    std::function<std::optional<RepeatOffset>()> repeatAnswer;

    std::optional<DateTime> AskDateTime(const DateTimeRequest& request) override {
        return dateAnswer ? dateAnswer(request) : std::nullopt;
    }
    std::optional<int> AskAstroOffset(const AstroOffsetRequest&) override {
        return offsetAnswer ? offsetAnswer() : std::nullopt;
    }
    std::optional<RepeatOffset> AskRepeatOffset(const RepeatOffsetRequest&) override {
        return repeatAnswer ? repeatAnswer() : std::nullopt;
    }
    std::optional<std::string> AskProjectName(const std::string& offer) override {
        offeredNames.push_back(offer);
        return Take(names);
    }
    std::optional<std::string> AskSaveFile(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return Take(savePaths);
    }
    SaveAnswer AskSaveChanges(const std::string& text) override {
        shown.push_back({text, MessageIcon::Warning, true});
        if (!saveAnswers.empty()) {
            const SaveAnswer answer = saveAnswers.front();
            saveAnswers.pop_front();
            return answer;
        }
        if (decide)
            return decide() ? SaveAnswer::Save : SaveAnswer::Discard;
        NoteUnscripted(text);
        return SaveAnswer::Cancel;
    }
    std::optional<ProjectFileItem> ChooseProjectFile(const ProjectFileChoice& choice) override {
        leftOutNotes.push_back(choice.leftOutNote);
        const std::optional<std::string> name = Take(fileChoices);
        // A full path is a file taken through "Andere Datei…".
        if (name && name->starts_with('/'))
            return ProjectFileItem{*name, *name};
        for (const ProjectFileItem& item : choice.files) {
            if (name && item.name == *name)
                return item;
        }
        return std::nullopt;
    }

  private:
    std::optional<std::string> Take(std::deque<std::optional<std::string>>& script) {
        if (script.empty()) {
            NoteUnscripted("editor dialog");
            return std::nullopt;
        }
        auto answer = script.front();
        script.pop_front();
        return answer;
    }
};

// The new-entry wizard answered as a hurried user does: the first channel, the first item of
// every list, every weekday, the values the pages offer; Next on every page.
class AutoWizard : public WizardPort, public ScriptedUser {
  public:
    AutoWizard() : ScriptedUser(Unscripted::AnswersNo) {}

    int pages = 0;
    int cancelAfterPages = -1;  // cancel on this page; -1: never
    bool lastWasDays = false;

    PageAnswer ShowPage(const PageRequest& request) override {
        PageAnswer answer{page_code::kNext, request.page};
        // The days page again at once: the days were refused, and this user, who would choose
        // the same days again, gives up.
        const bool daysAgain = std::holds_alternative<WeekdayPage>(request.page) && lastWasDays;
        lastWasDays = std::holds_alternative<WeekdayPage>(request.page);
        if (++pages == cancelAfterPages || daysAgain) {
            answer.code = page_code::kCancel;
            return answer;
        }
        if (auto* channels = std::get_if<ChannelPage>(&answer.page)) {
            channels->SetChecked(0, true);
        } else if (auto* list = std::get_if<ListPage>(&answer.page)) {
            if (list->Selection() < 0)
                list->Select(0);
        } else if (auto* days = std::get_if<WeekdayPage>(&answer.page)) {
            days->SetAllDays(true);
        } else if (std::holds_alternative<AstroOffsetPage>(answer.page)) {
            answer.code = page_code::kOk;
        }
        return answer;
    }
};

// The transfer dialog without its window: the same sequence, its timer ticked by hand, left
// with OK after a success.
class ScriptedTransfer : public TransferDialogPort, public ScriptedUser {
  public:
    ScriptedTransfer() : ScriptedUser(Unscripted::AnswersNo) {}

    AdapterLibrary* adapter = nullptr;
    ProjectState* state = nullptr;
    const CVermischtes* texts = nullptr;
    std::string deviceName;
    std::vector<std::string> messages;  // what the transfer dialogs showed

    std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) override {
        if (adapter == nullptr)
            return std::nullopt;
        test::FakeTransferView view;
        TransferSequence sequence(*adapter, view, *texts,
                                  {request.mode, deviceName, state->adapterVariante == 1});
        if (!sequence.Initialise())
            return std::nullopt;
        const bool started =
            request.mode == TransferMode::Write
                ? sequence.StartWrite(BuildImage(*state, request.writeChannels).image)
                : sequence.StartRead();
        if (!started)
            return std::nullopt;
        sequence.Wait();
        for (const std::string& message : view.Messages())
            messages.push_back(message);
        if (!sequence.LeaveOk())
            return std::nullopt;
        return sequence.Image();
    }
};

// All dialogs of the program, scripted.
class ScriptedDialogs : public ShellDialogs {
  public:
    ScriptedUser user{Unscripted::AnswersNo};
    ScriptedEditor editor;
    AutoWizard wizard;
    std::string clockName;  // the clock type chosen; empty: the choice is cancelled
    std::string programmOrdner;
    int clockChoices = 0;
    int splashes = 0;
    int abouts = 0;
    int textLoads = 0;
    std::vector<std::string> openedDocuments;
    bool documentsOpen = true;  // whether the desktop has a program for them
    std::optional<std::string> csvFile;
    std::optional<ChannelCopy> channelCopy;
    std::optional<std::string> reportFile;         // the PDF chosen; nothing: Cancel
    std::vector<std::string> proposedReportFiles;  // folder and name the dialog opened with
    std::vector<std::string> printedTitles;        // the documents the print preview showed
    QByteArray printed;                            // the last one, painted into a PDF
    std::optional<std::string> folder;
    ScriptedTransfer transfer;
    std::optional<CZyklus> cycles;  // the table the cycle dialog ends with; nothing: Cancel
    // The program's own dialogs may take the place of the scripted editor, wizard and
    // transfer dialog; set before the program starts.
    EditorPort* editorPort = &editor;
    WizardPort* wizardPort = &wizard;
    TransferDialogPort* transferPort = &transfer;

    UserPort& User() override { return user; }
    EditorPort& Editor() override { return *editorPort; }
    WizardPort& Wizard() override { return *wizardPort; }
    void SetParentWindow(QWidget*) override {}
    void SetEditorTable(ComboListCtrl*) override {}

    bool ChooseClockType(ProjectState& state) override {
        ++clockChoices;
        if (clockName.empty())
            return false;
        const CUhrenList catalogue = ReadClockCatalogue(programmOrdner + "CKG");
        const _uhrdata* clock = catalogue.Find(clockName);
        if (clock == nullptr)
            return false;
        const std::string group = clock->gruppe == 1 ? "MAN1" : "MAN2";
        state.SetClockType(*clock, ReadIniValue(programmOrdner + "INI/CONFIG.INI", "MAIN", group));
        return true;
    }
    void ShowSplash() override { ++splashes; }
    // The installation's own clock choice, as the program makes it.
    ClockChoice Clocks() const {
        const std::string config = programmOrdner + "INI/CONFIG.INI";
        return ClockChoice(
            ReadClockCatalogue(programmOrdner + "CKG"), 2,
            {ReadIniValue(config, "MAIN", "MAN1"), ReadIniValue(config, "MAIN", "MAN2")});
    }
    std::string ClockTypeForFile(const std::string& fileType) override {
        return Clocks().ClockTypeFor(fileType, programmOrdner + "INI/CLOCKTYPEMAP.INI");
    }
    bool SetClockType(ProjectState& state, const std::string& name) override {
        return Clocks().ApplyNamed(name, state);
    }

    TransferDialogPort& Transfer() override { return *transferPort; }
    std::optional<bool> EditCycles(CZyklus& zyklen) override {
        if (!cycles)
            return std::nullopt;
        const bool changed = !(zyklen == *cycles);
        zyklen.CopyFrom(*cycles);
        return changed;
    }
    // The location dialog: OK takes `location` into the project state, as the dialog does
    // (the user's own profile is left alone); the reasons it was opened with are kept (empty
    // when the user chose the command).
    bool EditLocation(ProjectState& state, const std::string& reason) override {
        locationReasons.push_back(reason);
        if (locationAnswer)
            state.location = location;
        return locationAnswer;
    }
    bool locationAnswer = true;
    Location location{52, 31, 'N', 13, 24, 'E', 1};
    std::vector<std::string> locationReasons;
    bool EditChannelNames(ProjectState&) override { return false; }
    bool EditDescription(ProjectState&) override { return false; }
    std::optional<std::string> ChooseLanguage(const std::string& active) override {
        activeLanguages.push_back(active);
        return chosenLanguage;
    }
    std::optional<std::string> chosenLanguage;
    std::vector<std::string> activeLanguages;
    void ShowHolidays(int year, const HolidayTableOffer& offer) override {
        holidayYears.push_back(year);
        holidayOffers.push_back(offer);
    }
    std::vector<int> holidayYears;
    std::vector<HolidayTableOffer> holidayOffers;
    std::optional<HolidayTakeoverChoice> ChooseHolidayTakeover(
        const HolidayTakeoverSetup& setup) override {
        takeoverRegions.push_back(setup.start.region);
        return takeoverChoice;
    }
    std::optional<HolidayTakeoverChoice> takeoverChoice;  // nothing: Abbrechen
    std::vector<std::string> takeoverRegions;
    void TextsLoaded() override { ++textLoads; }
    bool ChooseProjectFolder(std::string& projektOrdner) override {
        UserProfile profile;
        return folder && StoreProjectFolder(profile, *folder, projektOrdner);
    }
    std::vector<std::string> proposedCsvFiles;  // folder and name the dialog opened with
    std::optional<std::string> ChooseCsvFile(const std::string& folder,
                                             const std::string& name) override {
        proposedCsvFiles.push_back(folder + name);
        return csvFile;
    }
    std::optional<ChannelCopy> ChooseChannelCopy(const std::vector<std::string>&) override {
        return channelCopy;
    }
    std::optional<std::string> ChooseReportFile(const std::string& folder,
                                                const std::string& name) override {
        proposedReportFiles.push_back(folder + name);
        return reportFile;
    }
    // The preview's pages painted into a PDF in memory.
    void PrintDocument(const std::string& title,
                       const std::function<void(QPagedPaintDevice&)>& paint) override {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            paint(writer);
        }
        printedTitles.push_back(title);
        printed = buffer.data();
    }
    void ShowAbout() override { ++abouts; }
    // Answers of the recovery question; beyond them Später. The questions asked are kept.
    std::deque<RecoveryAnswer> recoveryAnswers;
    std::vector<std::string> recoveryQuestions;
    RecoveryAnswer AskRecovery(const std::string& text) override {
        recoveryQuestions.push_back(text);
        if (recoveryAnswers.empty())
            return RecoveryAnswer::Later;
        const RecoveryAnswer answer = recoveryAnswers.front();
        recoveryAnswers.pop_front();
        return answer;
    }
    bool OpenDocument(const std::string& path) override {
        openedDocuments.push_back(path);
        return documentsOpen;
    }
};

// A program folder made from the build's installation data, in a temporary home.
struct ProgramSandbox {
    ProgramSandbox() {
        namespace fs = std::filesystem;
        fs::create_directories(home / "program");
        fs::copy(VORLAN_DATA_DIR "/INI", home / "program/INI", fs::copy_options::recursive);
        fs::copy(VORLAN_DATA_DIR "/CKG", home / "program/CKG", fs::copy_options::recursive);
        for (const char* pictures : {"PIC", "ICO"}) {
            if (fs::exists(std::string(VORLAN_DATA_DIR "/") + pictures))
                fs::copy(std::string(VORLAN_DATA_DIR "/") + pictures, home / "program/" + pictures,
                         fs::copy_options::recursive);
        }
        programmOrdner = home / "program/";
        projects = home / "projects/";
        fs::create_directories(projects);
        WriteIniValue(programmOrdner + "INI/CONFIG.INI", "PATH", "SLPATH", projects);
        keyFile = home / "key.bin";
    }

    TempFolder home;
    std::string programmOrdner;
    std::string projects;
    std::string keyFile;
};

// The program started on a sandbox with scripted dialogs and the simulated adapter.
struct Program {
    explicit Program(std::string clock, std::string adapterOptions = {}, int year = 2011) {
        dialogs.programmOrdner = sandbox.programmOrdner;
        dialogs.clockName = std::move(clock);
        CVorlanApp::Options options;
        options.programmOrdner = sandbox.programmOrdner;
        options.adapterChoice = "sim:" + sandbox.keyFile + adapterOptions;
        options.year = year;
        app = std::make_unique<CVorlanApp>(options);
        app->SetDialogs(dialogs);
    }
    bool Start() {
        const bool started = app->Start();
        dialogs.transfer.texts = &app->Texts();
        dialogs.transfer.state = &app->State();
        dialogs.transfer.adapter = app->Adapter();
        dialogs.transfer.deviceName = app->Config().deviceName;
        return started;
    }

    CMainFrame& Frame() { return *app->Frame(); }
    CVorlanView& View() { return *app->Frame()->View(); }
    ProjectState& State() { return app->State(); }
    CClockEditor& Editor() { return *View().Editor(); }
    std::string Text(const std::string& section, const std::string& key) {
        return app->Texts().GetString(section, key);
    }
    // One entry through the wizard, no further one.
    void NewEntry() {
        dialogs.wizard.answers.push_back(false);
        Frame().OnCommand(command::kNewEntry);
    }

    ProgramSandbox sandbox;
    ScriptedDialogs dialogs;
    std::unique_ptr<CVorlanApp> app;
};

}  // namespace vorlan::test
