/*
 * Brings the program up in a fixed order and leaves the adapter lines idle at the end. Start loads
 * configuration and texts, checks the adapter, settles the clock type and only then builds the
 * main window and opens a project in it. The steps share the state, texts and configuration held
 * as members, from which the frame is built too. The dialogs must be set before Start, since its
 * steps use them without a check.
 */
#include "shell/vorlan_app.h"

#include <QApplication>

#include <unistd.h>

#include "datakey/adapter_factory/adapter_factory.h"
#include "datakey/adapter_reset.h"
#include "datakey/i2c_memory.h"
#include "models/recovery_offer.h"
#include "project/clock_choice.h"
#include "project/project_file.h"
#include "project/project_lock.h"
#include "project/project_settings.h"
#include "resources/file_failure.h"
#include "resources/file_io.h"
#include "resources/language_switch.h"
#include "resources/program_folders.h"
#include "resources/project_folder.h"
#include "resources/recent_projects.h"
#include "resources/text_rules.h"
#include "resources/user_profile.h"
#include "resources/user_settings.h"
#include "resources/window_placement.h"
#include "timecalc/today.h"

namespace vorlan {

CVorlanApp::CVorlanApp(Options options) : m_options(std::move(options)) {
    // Tests the member, because the parameter has already been moved from.
    if (m_options.adapterChoice.empty())
        m_options.adapterChoice = AdapterChoiceFromEnvironment();
}

CVorlanApp::~CVorlanApp() = default;

bool CVorlanApp::Start() {
    m_state.loeschenAktiv = false;
    const std::string programmOrdner = m_options.programmOrdner.empty()
                                           ? FindProgramFolder(ExecutableFolder())
                                           : m_options.programmOrdner;
    UserProfile profile;
    // Each step feeds the next: the folders give the user's language, the language goes into the
    // configuration, and the texts are loaded from that. TextsLoaded comes after them, when
    // m_texts is filled.
    ProgramFolders folders = PrepareProgramFolders(programmOrdner);
    folders.language = UserLanguage(folders, profile);
    m_config = LoadConfiguration(folders, profile);
    m_texts = LanguageTexts(m_config);
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(m_config.appName));
    ApplyConfiguration(m_config, m_state);
    m_dialogs->TextsLoaded();

    const bool adapterFound = CheckAdapter();
    const ClockChoice clocks = ConfiguredClockChoice(m_config, m_texts);
    // The callback tries a copy's clock type on a throwaway state, so that testing a name leaves
    // m_state untouched.
    const std::optional<FoundCopy> recovered = OfferRecovery(
        RecoveryFolder(), m_texts,
        [&clocks](const std::string& name) {
            ProjectState probe;
            return clocks.ApplyNamed(name, probe);
        },
        *m_dialogs, m_dialogs->User());
    // A cancelled choice ends start-up here, before any main window exists.
    if (!ChooseStartClockType(recovered))
        return false;
    if (m_state.adapterVariante == 1)
        m_dialogs->ShowSplash();
    // A missing adapter has just been reported; the reset would only report it again.
    if (adapterFound)
        ResetAdapter();

    // Year 0 stands for the current year; an option of 2020, say, is passed on unchanged.
    m_state.StartUp(m_options.year != 0 ? m_options.year : Today().Year());
    ApplyMetrics(LoadMetrics(m_texts, m_dialogs->User()), m_state);

    CMainFrame::Services services;
    // The callbacks capture `this` and serve the frame, which this object owns.
    services.resetAdapter = [this] { ResetAdapter(); };
    services.placementFile = WindowPlacementPath();
    services.switchLanguage = [this](const std::string& language) {
        return SwitchLanguage(language);
    };
    ViewCommands::Files files{
        RecentProjectsPath(), UserProfilePath(), {ProjectLockFolder(), RecoveryFolder()}};
    m_frame = std::make_unique<CMainFrame>(m_state, m_texts, m_config, *m_dialogs, std::move(files),
                                           std::move(services));
    // The editor has to exist before the window is shown and before a project is opened through
    // the same commands.
    m_frame->View()->Commands().BuildEditor();
    ShowMainWindow();
    OpenStartProject(recovered);

    // The folder browser opens only when no path is configured and the user accepts the offer.
    if (m_config.slPath.empty() && OfferProjectFolderChoice(m_texts, m_dialogs->User(), profile))
        m_dialogs->ChooseProjectFolder(m_state.projektOrdner);
    m_state.astroListeFlag = 0;
    return true;
}

// Tries the known clock types before asking. A recovery copy whose clock type cannot be applied
// leads straight to the dialog; the project file given is then not consulted.
bool CVorlanApp::ChooseStartClockType(const std::optional<FoundCopy>& recovered) {
    const ClockChoice clocks = ConfiguredClockChoice(m_config, m_texts);
    if (recovered && clocks.ApplyNamed(recovered->copy.uhrTypName, m_state))
        return true;
    if (!recovered && !m_options.projectFile.empty()) {
        // Only the start of the file is read, enough to decode the clock type's name. An
        // unreadable file or an undecodable name leaves `clock` empty, and the user is asked
        // instead.
        const std::optional<std::string> header =
            ReadFileStart(m_options.projectFile, kClockNameBytes);
        const std::optional<std::string> fileType =
            header ? DecodeProjectClockType(*header) : std::nullopt;
        const std::string clock =
            fileType ? clocks.ClockTypeFor(*fileType, m_texts.FilePath("CLOCKTYPEMAP.INI"))
                     : std::string();
        if (!clock.empty() && clocks.ApplyNamed(clock, m_state))
            return true;
        // The open after the choice says what is wrong with the file.
    }
    return ChooseClockType();
}

void CVorlanApp::OpenStartProject(const std::optional<FoundCopy>& recovered) {
    ViewCommands& commands = m_frame->View()->Commands();
    if (recovered) {
        // The copy is deleted only once it has been restored; after a failed restore it stays on
        // disk.
        if (commands.Restore(recovered->copy))
            ::unlink(recovered->file.c_str());
    } else if (!m_options.projectFile.empty()) {
        commands.OpenFile(m_options.projectFile);
    }
    m_frame->View()->Commands().Arrange();
}

void CVorlanApp::ShowMainWindow() {
    // Maximised, or as the user left it: the editor's build has placed the window.
    m_frame->show();
    // Paints at once instead of waiting for the event loop, which has no turn while start-up goes
    // on to open the project.
    m_frame->repaint();
    // Without a stored placement the present one is saved, so the next start finds it.
    if (!LoadWindowPlacement(WindowPlacementPath())) {
        m_frame->SaveWindowPlacement();
        m_frame->View()->Commands().Arrange();
    }
}

// Failure leaves one of two states: m_adapter is null when no library could be made, but stays set
// when only the device was not found. ResetAdapter and Stop therefore test the pointer and still
// have to cope with a missing device.
bool CVorlanApp::CheckAdapter() {
    std::string error;
    m_adapter = CreateAdapterLibrary(m_options.adapterChoice, m_config.deviceName, error);
    if (!m_adapter) {
        m_dialogs->User().ShowMessage(error, MessageIcon::Error);
        return false;
    }
    CI2c i2c(*m_adapter, m_dialogs->User());
    const int index = i2c.FindDevice(m_config.deviceName);
    // A negative index is an error value, from which the message is made; it must not reach the
    // unsigned cast below.
    if (index < 0) {
        m_dialogs->User().ShowMessage(AdapterProblemMessage(*m_adapter, m_dialogs->User(), m_texts,
                                                            m_config.deviceName, index),
                                      MessageIcon::None);
        return false;
    }
    i2c.ModeOnly(static_cast<std::uint32_t>(index));
    return true;
}

void CVorlanApp::ResetAdapter() {
    if (!m_adapter) {
        m_dialogs->User().ShowMessage(AdapterMessage(m_texts, m_config.deviceName, kNoAdapter),
                                      MessageIcon::None);
        return;
    }
    // The qualified name reaches the free function; unqualified, the call would find this member,
    // which hides it.
    vorlan::ResetAdapter(*m_adapter, m_dialogs->User(), m_texts, m_config.deviceName,
                         m_state.adapterVariante == 1);
}

bool CVorlanApp::SwitchLanguage(const std::string& language) {
    UserProfile profile;
    std::string error;
    // When the switch fails, m_texts is left alone and the message still appears in the old
    // language.
    if (!vorlan::SwitchLanguage(m_config.folders, language, profile, &error)) {
        m_dialogs->User().ShowMessage(WithArguments(m_texts.GetString("DATEI", "404"),
                                                    {language, FailureReason(error, m_texts)}),
                                      MessageIcon::Error);
        return false;
    }
    // Assigned in place, so references obtained through Texts() stay valid and see the new
    // language. The dialogs are told afterwards, when the new texts can be read.
    m_texts = LanguageTexts(m_config);
    m_dialogs->TextsLoaded();
    return true;
}

bool CVorlanApp::ChooseClockType() {
    return m_dialogs->ChooseClockType(m_state);
}

// Can also follow a Start that returned false, because the adapter is set up before the clock type
// choice that may end it.
void CVorlanApp::Stop() {
    if (!m_adapter) {
        m_dialogs->User().ShowMessage(AdapterMessage(m_texts, m_config.deviceName, kNoAdapter),
                                      MessageIcon::None);
        return;
    }
    CI2c i2c(*m_adapter, m_dialogs->User());
    // The device is looked up afresh, as the index found at start-up is not kept.
    const int index = i2c.FindDevice(m_config.deviceName);
    if (index < 0) {
        m_dialogs->User().ShowMessage(AdapterProblemMessage(*m_adapter, m_dialogs->User(), m_texts,
                                                            m_config.deviceName, index),
                                      MessageIcon::None);
        return;
    }
    i2c.IdleLines(static_cast<std::uint32_t>(index));
}

}  // namespace vorlan
