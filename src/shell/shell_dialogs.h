#pragma once

#include <optional>
#include <string>

#include "datakey/datakey_image.h"
#include "models/editor_port.h"
#include "models/wizard_port.h"
#include "project/project_state.h"
#include "resources/user_port.h"
#include "timecalc/cycles.h"

class QWidget;

namespace vorlan {

class CVermischtes;
class AdapterLibrary;
struct Configuration;

// Everything the program asks the user through: the ports of the core and the dialogs the
// frame and the view open. The program answers with its Qt dialogs (QtShellDialogs); the tests
// with scripted answers, so that every command runs headless.
class ShellDialogs {
  public:
    virtual ~ShellDialogs() = default;

    virtual UserPort& User() = 0;
    virtual EditorPort& Editor() = 0;
    virtual WizardPort& Wizard() = 0;
    // The window the dialogs belong to.
    virtual void SetParentWindow(QWidget* parent) = 0;

    // The clock type choice: true after OK with the choice copied into the state.
    virtual bool ChooseClockType(ProjectState& state) = 0;
    // The splash dialog of the second adapter kind.
    virtual void ShowSplash() = 0;

    // The transfer dialog: the image read (nothing after Cancel), or the write of the
    // project's compiled channel lists.
    virtual std::optional<DataKeyImage> ReadDataKey(ProjectState& state) = 0;
    virtual void WriteDataKey(ProjectState& state, const WriteChannels& includeChannels) = 0;
    // The cycle dialog: nothing after Cancel, else whether a time was changed.
    virtual std::optional<bool> EditCycles(CZyklus& zyklen) = 0;

    // The settings dialogs of the frame; true when they ended with OK.
    virtual bool EditLocation(ProjectState& state) = 0;
    virtual bool EditChannelNames(ProjectState& state) = 0;
    virtual bool EditDescription(ProjectState& state) = 0;
    virtual bool ChooseLanguage() = 0;
    // A folder chosen in the folder browser, starting at `start`.
    virtual std::optional<std::string> ChooseFolder(const std::string& title,
                                                    const std::string& start) = 0;
    // A CSV file name chosen in the save dialog.
    virtual std::optional<std::string> ChooseCsvFile(const std::string& folder) = 0;
    virtual void ShowAbout() = 0;
    // Opens a file with the desktop's program for it.
    virtual void OpenDocument(const std::string& path) = 0;
};

}  // namespace vorlan
