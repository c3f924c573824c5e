#pragma once

#include <functional>
#include <optional>
#include <string>

#include "datakey/datakey_image.h"
#include "models/editor_port.h"
#include "models/key_transfer_commands.h"
#include "models/location_prompt.h"
#include "models/recovery_offer.h"
#include "models/view_commands.h"
#include "models/wizard_new_entries.h"
#include "models/wizard_port.h"
#include "project/project_state.h"
#include "resources/user_port.h"
#include "timecalc/cycles.h"

class QPagedPaintDevice;
class QWidget;

namespace vorlan {

class ComboListCtrl;

// Everything the program asks the user through: the ports of the core, the dialogs of the
// project commands and those the frame opens. The program answers with its Qt dialogs
// (QtShellDialogs); the tests with scripted answers, so that every command runs headless.
class ShellDialogs : public CommandDialogs, public LocationDialogPort, public RecoveryPort {
  public:
    virtual UserPort& User() = 0;
    virtual EditorPort& Editor() = 0;
    virtual WizardPort& Wizard() = 0;
    // The window the dialogs belong to.
    virtual void SetParentWindow(QWidget* parent) = 0;
    // The entry table, beside whose cells the editor's pickers open.
    virtual void SetEditorTable(ComboListCtrl* table) = 0;

    // The new-entry wizard runs on the wizard port.
    int RunNewEntryWizard(CClockEditor& editor) override { return NewEntries(editor, Wizard()); }
    // The splash dialog of the second adapter kind.
    virtual void ShowSplash() = 0;

    // The settings dialogs of the frame (and the location dialog); true when they ended with OK.
    virtual bool EditChannelNames(ProjectState& state) = 0;
    virtual bool EditDescription(ProjectState& state) = 0;
    // The language dialog with `active` chosen: the language chosen after OK, else nothing.
    virtual std::optional<std::string> ChooseLanguage(const std::string& active) = 0;
    // The holiday table, opening at `year`, with what it offers for the open project.
    virtual void ShowHolidays(int year, const HolidayTableOffer& offer) = 0;
    // The texts of the program were read or switched to another language.
    virtual void TextsLoaded() = 0;
    // The folder browser; the chosen folder is stored as the project folder. True when it was.
    virtual bool ChooseProjectFolder(std::string& projektOrdner) = 0;
    // A PDF file name chosen in the save dialog, which opens in `folder` with `name` proposed.
    virtual std::optional<std::string> ChooseReportFile(const std::string& folder,
                                                        const std::string& name) = 0;
    // The print preview of a document called `title`; `paint` paints its pages on the preview
    // and on the printer the user then chooses in the print dialog.
    virtual void PrintDocument(const std::string& title,
                               const std::function<void(QPagedPaintDevice&)>& paint) = 0;
    virtual void ShowAbout() = 0;
    // Opens a file with the desktop's program for it; false when the file is missing or no
    // program could be started for it.
    virtual bool OpenDocument(const std::string& path) = 0;
};

}  // namespace vorlan
