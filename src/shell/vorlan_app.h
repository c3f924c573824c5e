#pragma once

#include <memory>
#include <string>

#include "datakey/adapter_library.h"
#include "project/project_state.h"
#include "project/recovery_copy.h"
#include "resources/configuration.h"
#include "resources/texts.h"
#include "shell/main_frame.h"
#include "shell/shell_dialogs.h"

namespace vorlan {

// The application: start-up, the main window and the adapter at exit. The dialogs are given,
// so that the same sequence runs with the Qt dialogs and with scripted answers.
class CVorlanApp {
  public:
    struct Options {
        std::string programmOrdner;  // empty: found beside the program file
        std::string adapterChoice;   // "usb" or "sim:PATH"; empty: from the environment
        int year = 0;                // the reference year; 0: the current year
        std::string projectFile;     // a project file to open at once (vorlan FILE.cld)
    };

    // An empty adapter choice becomes the environment's here, once.
    explicit CVorlanApp(Options options);
    ~CVorlanApp();

    // The dialogs, given before Start; they may work on the state, texts and configuration.
    void SetDialogs(ShellDialogs& dialogs) { m_dialogs = &dialogs; }

    // The start-up sequence; false when the program is to end at once (the clock type choice
    // was cancelled or the main window could not be made).
    bool Start();
    // At program exit: the adapter back to its idle lines.
    void Stop();

    // Finds the adapter and puts its lines into the state between transfers; tells the user
    // when it is missing.
    void ResetAdapter();
    // The clock type choice; true after OK.
    bool ChooseClockType();
    // Makes `language` the program's language, kept in the user's profile; every text read
    // from then on is the new language's. False, with the reason shown, when it could not be.
    bool SwitchLanguage(const std::string& language);

    CMainFrame* Frame() const { return m_frame.get(); }
    ProjectState& State() { return m_state; }
    const CVermischtes& Texts() const { return m_texts; }
    const Configuration& Config() const { return m_config; }
    AdapterLibrary* Adapter() const { return m_adapter.get(); }

  private:
    // The adapter check of start-up; false when no adapter was found.
    bool CheckAdapter();
    // The clock type of the run: that of a recovery copy taken or of the project file given,
    // else the user's choice. False when the user cancelled the choice.
    bool ChooseStartClockType(const std::optional<FoundCopy>& recovered);
    // What start-up opens in the new main window: the recovery copy taken, else the file given.
    void OpenStartProject(const std::optional<FoundCopy>& recovered);
    void ShowMainWindow();

    ShellDialogs* m_dialogs = nullptr;
    Options m_options;
    Configuration m_config;
    CVermischtes m_texts;
    ProjectState m_state;
    std::unique_ptr<AdapterLibrary> m_adapter;
    std::unique_ptr<CMainFrame> m_frame;
};

}  // namespace vorlan
