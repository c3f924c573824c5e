#pragma once

#include <memory>
#include <optional>
#include <string>

#include "datakey/datakey_image.h"
#include "models/channel_copy.h"
#include "models/clock_editor.h"
#include "models/editor_port.h"
#include "models/holiday_takeover.h"
#include "models/key_compare_command.h"
#include "models/key_transfer_commands.h"
#include "models/location_prompt.h"
#include "models/project_changes.h"
#include "models/project_guard.h"
#include "models/undo_history.h"
#include "models/year_grid.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// The dialogs the project commands open. The program answers with its Qt dialogs, the tests
// with scripted answers.
class CommandDialogs {
  public:
    virtual ~CommandDialogs() = default;

    // The new-entry wizard on `editor` (NewEntries): the result of its last run, above 0 when
    // it ended with an entry added.
    virtual int RunNewEntryWizard(CClockEditor& editor) = 0;
    // The transfer dialog of the key commands.
    virtual TransferDialogPort& Transfer() = 0;
    // The clock type choice of "Neu": true after OK with the choice copied into `state`;
    // false after Abbrechen, Escape or its close box, with nothing changed.
    virtual bool ChooseClockType(ProjectState& state) = 0;
    // The cycle dialog on `zyklen`: nothing on Cancel, else whether a time was changed.
    virtual std::optional<bool> EditCycles(CZyklus& zyklen) = 0;
    // The clock type a project file made for `fileType` opens with in this installation: that
    // type, or one the clock type map lets open it; empty when there is none.
    virtual std::string ClockTypeForFile(const std::string& fileType) = 0;
    // Makes the clock type `name` the project's as its choice does; false when there is none.
    virtual bool SetClockType(ProjectState& state, const std::string& name) = 0;
    // A CSV file name chosen in the save dialog, which opens in `folder` with `name` proposed.
    virtual std::optional<std::string> ChooseCsvFile(const std::string& folder,
                                                     const std::string& name) = 0;
    // "Kanal kopieren…" over the clock's `channels` (ChannelChoices): the choice after OK.
    virtual std::optional<ChannelCopy> ChooseChannelCopy(
        const std::vector<std::string>& channels) = 0;
    // "Feiertage übernehmen": the choice after OK; nothing after Abbrechen (and where no
    // dialog is offered).
    virtual std::optional<HolidayTakeoverChoice> ChooseHolidayTakeover(
        const HolidayTakeoverSetup&) {
        return std::nullopt;
    }
};

// What the project commands need of the window around the editor: its widgets (table,
// strips, channel boxes, layout), refreshed after a command. The Qt main view implements it;
// tests record the calls.
class ViewHost {
  public:
    virtual ~ViewHost() = default;

    virtual void SetDocumentTitle(const std::string& title) = 0;
    // The table widget over the editor just created, or before the editor is destroyed.
    virtual void EditorCreated(CClockEditor& editor) = 0;
    virtual void EditorDestroying() = 0;
    // The rows of the editor changed as a whole (a change of the project, a recalculation).
    virtual void EditorRowsChanged() = 0;
    // What the commands may do and the modified mark follow the project and its history.
    virtual void CommandStatesChanged() = 0;
    // The table, its labels and the strips placed for the view's size.
    virtual void ArrangeControls() = 0;
    virtual void RelabelMenu() = 0;

    // The year, week and day strips with the twelve channel boxes read into them.
    virtual void CreateStrips() = 0;
    virtual void DestroyStrips() = 0;
    // The channel boxes read into the strips again.
    virtual void ApplyChannelBoxes() = 0;
    // The year strip drawn from the year grid again.
    virtual void RefreshYearStrip() = 0;
    // The week and day strips rebuilt for the selected week and day.
    virtual void RebuildWeekAndDayStrips() = 0;
    virtual void RepaintStrips() = 0;

    // Applies the stored window placement; false when none could be read.
    virtual bool ApplyWindowPlacement() = 0;
    virtual void ScrollToTop() = 0;
    virtual void ShowTableOnly() = 0;
    virtual void NormalLayout() = 0;
    // A note in the status bar.
    virtual void ShowStatusNote(const std::string& text) = 0;
    // What a command wrote, in the status bar for a few seconds.
    virtual void ShowPassingNote(const std::string& text) = 0;
    // The comparison of a data key with the project: its window and the strips' layer of the
    // minutes that differ, brought up to date; nullptr closes both.
    virtual void ShowKeyComparison(const KeyComparison* comparison) = 0;
};

// The project commands of the main view: the rules of each command in one place, so that the
// window only supplies widgets and dialogs. It owns the editor of the open project and is the
// one road from a command to it. Every change of the project ends in one notification, which
// the undo recorder, the recalculation and the redraw follow, in that order; the modified flag
// `geaendert` follows the undo history alone.
class ViewCommands {
  public:
    struct Files {
        std::string recentProjects;   // the last project per clock type
        std::string userProfile;      // the stored location and the choice of daily astro times
        ProjectGuard::Folders guard;  // the locks of open projects and the recovery copies
    };

    // Before the first astro time is computed, `locationDialog` opens while the user profile
    // holds no location; without it nobody is asked.
    ViewCommands(ProjectState& state, const CVermischtes& texts, EditorPort& port, ViewHost& host,
                 CommandDialogs& dialogs, Files files,
                 LocationDialogPort* locationDialog = nullptr);
    // The followers of its notification hold this object.
    ViewCommands(const ViewCommands&) = delete;
    ViewCommands& operator=(const ViewCommands&) = delete;

    // Handles a view command; false for a number the view does not handle.
    bool Execute(int command);
    // The lock of the project's file and the recovery copy of its unsaved changes brought up to
    // date; every command and every change does it, the window's timer too.
    void GuardProject();
    // The program ends in order: the recovery copy and the lock go.
    void EndSession() { m_guard.End(); }
    // Opens the project file at `path` as "Öffnen" does with a chosen file.
    void OpenFile(const std::string& path);
    // The project of a recovery copy, as it was when the copy was made: changed, with the file
    // it came from as the file it saves into. False when the copy holds no readable project.
    bool Restore(const RecoveryCopy& copy);
    // A command the frame handles itself (a settings dialog) may have changed the project: the
    // change is told, named after the command. Nothing is recorded when nothing changed.
    void ProjectChangedBy(int command);
    const UndoHistory& History() const { return m_history; }

    // The editor of `modellFamilie` with its table, the strips and the placement.
    void BuildEditor();
    // The editor of the open project; nullptr while there is none (no family 1..4).
    CClockEditor* Editor() { return m_editor.get(); }
    const CClockEditor* Editor() const { return m_editor.get(); }
    // The table, its labels and the strips placed for the view's size. Layout changes nothing
    // of the project and records nothing.
    void Arrange();
    // The one decision before the project is closed, replaced or the program ends: true when
    // that may happen now. An unchanged project may go; for a changed one the user is asked
    // Ja / Nein / Abbrechen: Nein lets it go unsaved, Ja saves it and lets it go only when the
    // save succeeded; Abbrechen, a cancelled name dialog or a failed save keep it as it is.
    bool MayCloseProject();
    // The question MayCloseProject asks.
    std::string SaveQuestionText() const;
    // "Neu": after MayCloseProject and the clock type choice, an empty project of the chosen
    // clock type. False when the user stayed with the current project.
    bool NewProject();

    YearGrid& Grid() { return m_yearGrid; }
    bool TableOnly() const { return m_tableOnly; }
    void ShowTableOnly();
    void NormalLayout();
    // "Tabelle Schaltzeiten": the table alone, or the strips again.
    void ToggleTableOnly();

    // The comparison window was closed: the strips stop marking what differs.
    void CloseKeyComparison();
    const KeyComparisonSession& Comparison() const { return m_keyComparison; }

    // The day astro times are shown for when an editor is built; today unless set.
    void SetAstroReferenceDate(const DateTime& date) { m_referenceDate = date; }

  private:
    // "The project changed", told to the followers below.
    void Notify(ChangeOrigin origin, int stepName = 0);
    // The followers, in their order.
    void RecordChange(const ProjectChange& change);
    void RecalculateAfter(const ProjectChange& change);
    void RedrawAfter(const ProjectChange& change);
    // The modified flag and the commands' states from the history.
    void FollowHistory();
    // A fresh history at the current project, which counts as saved.
    void StartHistory();
    ProjectSnapshot Snapshot() const;
    // One step back (Rückgängig) or forward (Wiederherstellen).
    void StepHistory(bool redo);
    bool Run(int command);
    // The project just read (a chosen file or the last one) in place of the current one, unless
    // another instance has it open and the user does not want it twice.
    void Open(const std::optional<LoadedProject>& loaded);
    // The project read becomes the current one, without a question.
    bool Take(const LoadedProject& loaded);
    // As Open; a file refused for its clock type offers to switch to that type, after the save
    // question, and is then opened with it.
    void OpenRead(const std::optional<LoadedProject>& loaded);
    // False when the user stayed with the clock type, or the file's type has no clock here.
    bool SwitchClockTypeFor(const CClockEditor::RefusedFile& refused);
    std::optional<LoadedProject> ReadProject(const std::string& path);
    std::optional<LoadedProject> ReadLastProject();
    bool Save(SaveTarget target = SaveTarget::Own);
    void ReadKey();
    // "Mit Projekt vergleichen" and the comparison window's "Programm vom Datenschlüssel
    // übernehmen".
    void CompareKey();
    void TakeKeyProgram();
    // The open comparison follows the project: made anew after a change, closed with it.
    void FollowKeyComparison(const ProjectChange& change);
    void DeleteEntry();
    void Repeat();
    void Cycles();
    void NewEntry();
    // "Feiertage übernehmen" into the editor's project: one step of the history.
    void TakeOverHolidays();
    // "Datei exportieren als CSV": the save dialog, then the editor's export.
    void ExportCsv();
    // "Kanal kopieren…": the dialog, then the copy as one step.
    void CopyChannel();
    void CloseProject();
    // The project given up without a question: the editor, strips and project data gone.
    void DropProject();
    // "Listen neu berechnen": the astro family explains once per run that its times hold for
    // the reference date only.
    void Recalculate();
    // The minute grids anew; false without an editor or when the evaluation failed.
    bool Evaluate(bool clearOnly = false);
    void ToggleDailyAstro();
    void CloseAndRestart();
    // An empty project of the same clock type in place of the current one, without a question.
    void Restart();
    void RefreshYearGrid();
    // The year grid and the week and day strips drawn from the minute grids.
    void ShowEvaluation();
    // EnsureLocation with the profile and the location dialog.
    bool LocationChosen();

    ProjectState& m_state;
    const CVermischtes& m_texts;
    EditorPort& m_port;
    ViewHost& m_host;
    CommandDialogs& m_dialogs;
    Files m_files;
    LocationDialogPort* m_locationDialog;
    std::unique_ptr<CClockEditor> m_editor;
    ProjectChanges m_changes;
    YearGrid m_yearGrid{};
    bool m_tableOnly = false;
    std::optional<DateTime> m_referenceDate;
    UndoHistory m_history;
    ProjectGuard m_guard;
    KeyComparisonSession m_keyComparison;
};

}  // namespace vorlan
