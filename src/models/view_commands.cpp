/*
 * Carries out the project commands of the main view and keeps editor, undo history, strips and
 * file guard in step. Execute dispatches a command number to its method; a method that changes the
 * project ends in Notify, whose followers record the step, recalculate, redraw, guard and refresh
 * an open key comparison, in that order. Opening and restarting run through DropProject and
 * BuildEditor, which replace the editor and start a new history. The modified flag is written from
 * that history, so code that changes project data must reach Notify or FollowHistory.
 */
#include "models/view_commands.h"

#include "evaluation/schalt_to_min.h"
#include "models/command_table.h"
#include "models/report_contents.h"
#include "models/status_notes.h"
#include "models/undo_steps.h"
#include "models/view_grid.h"
#include "project/project_file_open.h"
#include "project/project_file_save.h"
#include "resources/project_folder.h"
#include "resources/recent_projects.h"
#include "resources/text_rules.h"
#include "resources/user_profile.h"
#include "timecalc/astro_location.h"
#include "timecalc/today.h"

namespace vorlan {

// `files` is moved into m_files, so the guard must take its folders from m_files.guard, not from
// the parameter. That works because the class declares m_files before m_guard, and members are
// initialised in declaration order.
ViewCommands::ViewCommands(ProjectState& state, const CVermischtes& texts, EditorPort& port,
                           ViewHost& host, CommandDialogs& dialogs, Files files,
                           LocationDialogPort* locationDialog)
    : m_state(state),
      m_texts(texts),
      m_port(port),
      m_host(host),
      m_dialogs(dialogs),
      m_files(std::move(files)),
      m_locationDialog(locationDialog),
      m_guard(m_files.guard, texts, port) {
    const UserProfile profile(m_files.userProfile);
    // A profile without the entry reads as 0, so daily astro times start switched off.
    m_state.taeglicheAstrozeiten = profile.ReadInt(profile_key::DailyAstro).value_or(0) != 0;
    // The order of these calls matters: recording first brings `geaendert` up to date before the
    // guard looks at the state, and the minute grids must be new before the strips are drawn from
    // them.
    m_changes.Follow([this](const ProjectChange& change) { RecordChange(change); });
    m_changes.Follow([this](const ProjectChange& change) { RecalculateAfter(change); });
    m_changes.Follow([this](const ProjectChange& change) { RedrawAfter(change); });
    m_changes.Follow([this](const ProjectChange&) { GuardProject(); });
    m_changes.Follow([this](const ProjectChange& change) { FollowKeyComparison(change); });
}

bool ViewCommands::Execute(int id) {
    const bool handled = Run(id);
    // Runs for numbers Run did not handle as well, and after commands that send no notification,
    // such as Save.
    GuardProject();
    return handled;
}

// Without an editor the guard is still called, with an empty entry list, so that it learns that
// the project is gone.
void ViewCommands::GuardProject() {
    static const std::vector<m_felder> kNoEntries;
    m_guard.Follow(m_state, m_editor ? m_editor->Entries() : kNoEntries);
}

bool ViewCommands::Run(int id) {
    switch (id) {
        case command::kOpen:
            OpenRead(ReadProject({}));
            return true;
        case command::kOpenLast:
            OpenRead(ReadLastProject());
            return true;
        case command::kSave:
            Save();
            return true;
        case command::kSaveAs:
            Save(SaveTarget::Choose);
            return true;
        case command::kDeleteEntry:
            DeleteEntry();
            return true;
        case command::kReadKey:
            ReadKey();
            return true;
        case command::kWriteKey:
            WriteKeyCommand(m_editor.get(), m_dialogs.Transfer());
            return true;
        case command::kCycles:
            Cycles();
            return true;
        case command::kNewEntry:
            NewEntry();
            return true;
        case command::kCloseProject:
            CloseProject();
            return true;
        case command::kCsvExport:
            ExportCsv();
            return true;
        case command::kCopyChannel:
            CopyChannel();
            return true;
        case command::kRecalculate:
            Recalculate();
            return true;
        case command::kRepeat:
            Repeat();
            return true;
        case command::kCloseAndRestart:
            CloseAndRestart();
            return true;
        case command::kDailyAstro:
            ToggleDailyAstro();
            return true;
        case command::kTakeOverHolidays:
            TakeOverHolidays();
            return true;
        case command::kCompareKey:
            CompareKey();
            return true;
        case command::kTakeKeyProgram:
            TakeKeyProgram();
            return true;
        case command::kUndo:
            StepHistory(false);
            return true;
        case command::kRedo:
            StepHistory(true);
            return true;
        // False tells the caller that the number belongs to somebody else; a handled command
        // returns true even when it was cancelled or failed.
        default:
            return false;
    }
}

void ViewCommands::ProjectChangedBy(int command) {
    Notify(ChangeOrigin::Edit, StepNameOfCommand(command));
}

void ViewCommands::Notify(ChangeOrigin origin, int stepName) {
    m_changes.Changed({origin, stepName});
}

// Only an edit adds a step. After undo or redo the history already stands at its new position, and
// recording there would turn the step back into a new edit.
void ViewCommands::RecordChange(const ProjectChange& change) {
    switch (change.origin) {
        case ChangeOrigin::Edit:
            if (m_editor)
                m_history.Record(change.stepName, Snapshot());
            break;
        case ChangeOrigin::History:
            break;
        case ChangeOrigin::Replaced:
            // StartHistory ends in FollowHistory itself, hence the return instead of the break.
            StartHistory();
            return;
    }
    FollowHistory();
}

void ViewCommands::RecalculateAfter(const ProjectChange&) {
    Evaluate();
}

void ViewCommands::RedrawAfter(const ProjectChange&) {
    m_host.EditorRowsChanged();
    ShowEvaluation();
}

// Overwrites `geaendert` with what the history says, so a value set elsewhere lasts only until the
// next call.
void ViewCommands::FollowHistory() {
    m_state.geaendert = m_history.Modified();
    m_host.CommandStatesChanged();
}

// The snapshot is taken from the current editor and state, so both must be in their final form
// before this is called.
void ViewCommands::StartHistory() {
    m_history.Reset(Snapshot());
    FollowHistory();
}

// The entries live in the editor and the rest in the state; without an editor the entry list stays
// empty.
ProjectSnapshot ViewCommands::Snapshot() const {
    ProjectSnapshot snapshot;
    if (m_editor)
        snapshot.entries = m_editor->Entries();
    snapshot.data = m_state.Data();
    return snapshot;
}

// Puts back both halves of a snapshot, state data and editor entries. At either end of the history
// there is no target and nothing happens.
void ViewCommands::StepHistory(bool redo) {
    if (!m_editor)
        return;
    const ProjectSnapshot* target = redo ? m_history.Redo() : m_history.Undo();
    if (target == nullptr)
        return;
    // Compared before the next line overwrites the cycles in the state; afterwards both sides
    // would be equal and the cycle items would never be rebuilt.
    const bool cyclesChanged = !(target->data.zyklen == m_state.zyklen);
    m_state.Data() = target->data;
    m_editor->RestoreEntries(target->entries);
    if (cyclesChanged && m_editor->Family().cycles)
        m_editor->RebuildCycleItems();
    // Told as History, so the followers recalculate and redraw but record nothing. `target` points
    // to a snapshot handed out by the history and is not used beyond this point.
    Notify(ChangeOrigin::History);
}

// Needs m_locationDialog to be set. BuildEditor installs this check only when it is.
bool ViewCommands::LocationChosen() {
    return EnsureLocation(UserProfile(m_files.userProfile), m_texts,
                          [this](const std::string& reason) {
                              return m_locationDialog->EditLocation(m_state, reason);
                          });
}

bool ViewCommands::Evaluate(bool clearOnly) {
    return m_editor && CSchaltToMin(m_state, m_port)
                           .Evaluate(m_editor->Entries(), m_editor->WriteBoxes(), clearOnly);
}

// Builds two lines: the file path, or text 11 when there is none, followed by a blank and text 8;
// then text 9.
std::string ViewCommands::SaveQuestionText() const {
    // A project that was never saved has no file to name.
    const std::string target = SaveTargetPath(m_state);
    const std::string name = target.empty() ? m_texts.GetString("SLD", "11") : target;
    return name + " " + m_texts.GetString("SLD", "8") + "\n" + m_texts.GetString("SLD", "9");
}

bool ViewCommands::MayCloseProject() {
    if (!m_state.geaendert)
        return true;
    switch (m_port.AskSaveChanges(SaveQuestionText())) {
        case SaveAnswer::Save:
            // A failed or cancelled save returns false here and thereby keeps the project open.
            return Save();
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

bool ViewCommands::NewProject() {
    // The save question comes first, because ChooseClockType writes the new choice into the state
    // that a save would still use.
    if (!MayCloseProject() || !m_dialogs.ChooseClockType(m_state))
        return false;
    DropProject();
    BuildEditor();
    return true;
}

std::optional<LoadedProject> ViewCommands::ReadProject(const std::string& path) {
    if (!m_editor)
        return std::nullopt;
    return m_editor->ReadProject(path);
}

std::optional<LoadedProject> ViewCommands::ReadLastProject() {
    return ReadProject(FindLastProject(m_files.recentProjects, m_texts.FilePath("CLOCKTYPEMAP.INI"),
                                       m_state.uhrTypName));
}

void ViewCommands::OpenFile(const std::string& path) {
    OpenRead(ReadProject(path));
    // This entry point does not pass through Execute, so it brings the guard up to date itself.
    GuardProject();
}

// A read that failed without a refusal also goes to Open, which does nothing with an empty result.
void ViewCommands::OpenRead(const std::optional<LoadedProject>& loaded) {
    if (loaded || !m_editor || !m_editor->LastRefusal()) {
        Open(loaded);
        return;
    }
    // Copied, not referenced: SwitchClockTypeFor destroys the editor that holds the refusal, and
    // the path is needed afterwards for the second read.
    const CClockEditor::RefusedFile refused = *m_editor->LastRefusal();
    // Goes to Open directly, so a second refusal ends here instead of asking again. The save
    // question does not come twice, as the project just built counts as saved.
    if (SwitchClockTypeFor(refused))
        Open(ReadProject(refused.path));
}

bool ViewCommands::SwitchClockTypeFor(const CClockEditor::RefusedFile& refused) {
    const std::string clock = m_dialogs.ClockTypeForFile(refused.clockType);
    if (clock.empty()) {
        m_port.ShowMessage(
            ClockTypeRefusal(m_texts, refused.path, refused.clockType, m_state.uhrTypName),
            MessageIcon::Warning);
        return false;
    }
    const std::string question =
        WithArguments(m_texts.GetString("DATEI", "11"), {refused.path, clock, m_state.uhrTypName});
    // Both questions are answered before SetClockType touches the state; a No or a cancelled save
    // leaves the current project as it was.
    if (!m_port.AskYesNo(question, MessageIcon::Information) || !MayCloseProject())
        return false;
    if (!m_dialogs.SetClockType(m_state, clock))
        return false;
    DropProject();
    BuildEditor();
    Arrange();
    return true;
}

bool ViewCommands::Restore(const RecoveryCopy& copy) {
    if (!m_editor)
        return false;
    const std::optional<LoadedProject> loaded =
        m_editor->ReadRecoveredProject(copy.projectBytes, copy.projektPfad);
    if (!loaded || !Take(*loaded))
        return false;
    // Set only after Take, which closes and resets the project in the state on its way and would
    // lose these values.
    m_state.projektName = copy.projektName;
    m_state.projektPfad = copy.projektPfad;
    m_state.dateiStand = copy.dateiStand;
    // Take has just started a history that counts as saved. The mark must follow it, and
    // FollowHistory then carries it into `geaendert`.
    m_history.MarkUnsaved();
    FollowHistory();
    // Take set the title before name and path were restored, so it is set again.
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    GuardProject();
    return true;
}

void ViewCommands::Open(const std::optional<LoadedProject>& loaded) {
    // The file is chosen and checked before anything of the open project is given up.
    if (!loaded || !m_guard.MayOpen(loaded->projektPfad) || !MayCloseProject())
        return;
    Take(*loaded);
}

// Callers have settled the save question before. `loaded` must not live inside the current editor,
// because Restart destroys that editor before the project is taken.
bool ViewCommands::Take(const LoadedProject& loaded) {
    // Kept across Restart, which closes and resets the project in the state.
    const int familie = m_state.modellFamilie;
    Restart();
    m_state.modellFamilie = familie;
    if (!m_editor)
        return false;
    m_editor->TakeProject(loaded, m_yearGrid);
    // The grids exist from here on, so that the strips answer clicks.
    Evaluate(true);
    // A missing location does not stop the opening; the user only gets a note in the status bar.
    if (!m_editor->LocationForOpenedAstroEntries())
        m_host.ShowStatusNote(m_texts.GetString("PROMPTS", "14"));
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    m_host.ApplyChannelBoxes();
    // Comes last, so that the new history starts from the loaded project and the full evaluation
    // replaces the one made with `clearOnly`.
    Notify(ChangeOrigin::Replaced);
    return true;
}

bool ViewCommands::Save(SaveTarget target) {
    if (!m_editor || !m_editor->SaveProject(target))
        return false;
    // The path is read after the save, since saving under a chosen name can change it; the same
    // holds for the title and the note below.
    AddRecentProject(m_files.recentProjects, m_state.uhrTypName, m_state.projektPfad);
    m_history.MarkClean();
    FollowHistory();
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    m_host.ShowPassingNote(WrittenNote(m_texts, WrittenFile::Project, m_state.projektPfad));
    return true;
}

void ViewCommands::ReadKey() {
    if (ReadKeyCommand(m_editor.get(), m_dialogs.Transfer()))
        Notify(ChangeOrigin::Edit, undo_text::kReadKey);
}

void ViewCommands::CompareKey() {
    if (m_editor && m_keyComparison.Start(*m_editor, m_dialogs.Transfer()))
        m_host.ShowKeyComparison(m_keyComparison.Current());
}

// The key's program arrives as an edit does; the comparison, still open, then finds the key
// and the project alike.
void ViewCommands::TakeKeyProgram() {
    bool cyclesChanged = false;
    if (!m_editor || !m_keyComparison.TakeOver(*m_editor, cyclesChanged))
        return;
    // The editor's cycle data and items are brought up to date before Notify, whose followers
    // evaluate and redraw from the editor.
    if (cyclesChanged && m_editor->Family().cycles) {
        m_editor->CyclesChanged();
        m_editor->CycleTimesChanged();
        m_editor->RebuildCycleItems();
    }
    Notify(ChangeOrigin::Edit, undo_text::kTakeKeyProgram);
}

void ViewCommands::FollowKeyComparison(const ProjectChange& change) {
    if (!m_keyComparison.Open())
        return;
    // A comparison belongs to the project it was started with, so a replaced project closes it,
    // while an edit or an undo step only refreshes it.
    if (change.origin == ChangeOrigin::Replaced || !m_editor) {
        CloseKeyComparison();
        return;
    }
    m_keyComparison.Refresh(*m_editor, m_port);
    m_host.ShowKeyComparison(m_keyComparison.Current());
}

void ViewCommands::CloseKeyComparison() {
    if (!m_keyComparison.Open())
        return;
    // Closed before the host is told: should closing the window call this method again, the check
    // above ends it.
    m_keyComparison.Close();
    m_host.ShowKeyComparison(nullptr);
}

void ViewCommands::DeleteEntry() {
    if (m_editor && m_editor->DeleteEntry())
        Notify(ChangeOrigin::Edit, undo_text::kDeleteEntry);
}

void ViewCommands::Repeat() {
    if (!m_editor)
        return;
    // While the offset dialog asks for the next copy, the table, the free places and the
    // strips already show the copies so far; the whole run is one step of the history.
    m_editor->RepeatEntry([this] {
        Evaluate();
        RedrawAfter({});
    });
    // Sent even when no copy was made; an unchanged project adds no step to the history.
    Notify(ChangeOrigin::Edit, undo_text::kRepeat);
}

void ViewCommands::Cycles() {
    CZyklus zyklen;
    // The dialog works on a copy, so Cancel needs nothing put back and the comparison below can
    // tell whether OK changed anything.
    zyklen.CopyFrom(m_state.zyklen);
    const std::optional<bool> changed = m_dialogs.EditCycles(zyklen);
    // OK on the table as it was changes nothing, and the project stays unchanged.
    if (!changed || zyklen == m_state.zyklen)
        return;
    m_state.zyklen.CopyFrom(zyklen);
    if (m_editor && m_editor->Family().cycles) {
        m_editor->CyclesChanged();
        // `*changed` is true only when a time was edited; other edits to the cycles skip this call
        // but still rebuild the items.
        if (*changed)
            m_editor->CycleTimesChanged();
        m_editor->RebuildCycleItems();
    }
    Notify(ChangeOrigin::Edit, undo_text::kCycles);
}

void ViewCommands::TakeOverHolidays() {
    if (!m_editor)
        return;
    const auto dialog = [this](const HolidayTakeoverSetup& setup) {
        return m_dialogs.ChooseHolidayTakeover(setup);
    };
    if (RunHolidayTakeover(*m_editor, dialog, m_files.userProfile))
        Notify(ChangeOrigin::Edit, undo_text::kHolidays);
}

void ViewCommands::NewEntry() {
    if (!m_editor)
        return;
    const int rowsBefore = m_editor->RowCount();
    // Example: with 5 rows before, one entry added and the next run cancelled, the result is not
    // above 0, but 6 rows differ from 5, so the change is still told.
    const bool finished = m_dialogs.RunNewEntryWizard(*m_editor) > 0;
    // A run that adds entries and then cancels the next one still added them: they belong
    // into the year strip as well.
    const bool added = m_editor->RowCount() != rowsBefore;
    if (finished || added)
        Notify(ChangeOrigin::Edit, undo_text::kNewEntries);
}

void ViewCommands::ExportCsv() {
    if (!m_editor)
        return;
    const std::optional<std::string> path = m_dialogs.ChooseCsvFile(
        m_state.projektOrdner,
        ReportFileName(m_state.projektName, m_texts.GetString("REP", "5"), ".csv"));
    if (path && m_editor->ExportCsv(*path))
        m_host.ShowPassingNote(WrittenNote(m_texts, WrittenFile::Csv, *path));
}

void ViewCommands::CopyChannel() {
    if (!m_editor || m_editor->Channels() < 2)
        return;
    const std::optional<ChannelCopy> copy = m_dialogs.ChooseChannelCopy(ChannelChoices(*m_editor));
    // The qualifier is needed: inside this class the plain name finds the member CopyChannel,
    // which takes no arguments.
    if (copy && vorlan::CopyChannel(*m_editor, *copy))
        Notify(ChangeOrigin::Edit, undo_text::kCopyChannel);
}

void ViewCommands::RefreshYearGrid() {
    if (m_editor)
        m_editor->FillYearGrid(m_yearGrid);
    m_host.RefreshYearStrip();
}

void ViewCommands::CloseProject() {
    if (MayCloseProject())
        DropProject();
}

// Safe to call without an editor. The host is told while the editor still exists, because its
// table widget sits on it; the history is restarted last, from the emptied state.
void ViewCommands::DropProject() {
    CloseKeyComparison();
    if (m_editor)
        m_host.EditorDestroying();
    m_editor.reset();
    m_host.DestroyStrips();
    m_state.CloseProject();
    StartHistory();
}

void ViewCommands::BuildEditor() {
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    // Sets the family that the lines below use to choose the location and the editor.
    m_state.UpdateAktiveFamilie();
    m_state.ResetProject();
    if (m_state.aktiveFamilie == familie::kTalaAstro)
        ReadStoredLocation(UserProfile(m_files.userProfile), m_state.location);
    m_yearGrid = YearGrid{};
    m_editor = MakeEditor(m_state.aktiveFamilie, m_state, m_texts, m_port,
                          m_referenceDate.value_or(Today()));
    if (m_editor) {
        // Without a dialog no check is installed, so LocationChosen is never reached with a null
        // pointer.
        if (m_locationDialog)
            m_editor->SetLocationCheck([this] { return LocationChosen(); });
        // Changes made in the editor itself reach the same followers as the commands.
        m_editor->NotifyChangesTo(&m_changes);
        m_editor->CheckEntriesOnOpen(true);
        m_host.EditorCreated(*m_editor);
    }
    // Taken after the editor exists, so that the first snapshot holds its entries and undo cannot
    // go back behind them.
    StartHistory();
    m_host.RelabelMenu();
    m_tableOnly = false;
    m_host.CreateStrips();
    // The strips show whenever a project is open, also when a placement was stored.
    if (m_host.ApplyWindowPlacement())
        m_host.ScrollToTop();
}

void ViewCommands::Arrange() {
    if (m_editor)
        m_host.ArrangeControls();
}

// Calls the evaluation and the redraw directly instead of Notify, so recalculating adds no step to
// the undo history. It also leaves the table-only view.
void ViewCommands::Recalculate() {
    if (m_editor && m_editor->Family().astro && m_state.hinweisAstro == 1) {
        m_port.ShowMessage(m_texts.GetString("PROMPTS", "12"), MessageIcon::Information);
        m_state.hinweisAstro = 0;
    }
    Evaluate();
    m_host.EditorRowsChanged();
    NormalLayout();
    ShowEvaluation();
}

// The year grid is filled and the week and day strips are rebuilt before the repaint, which would
// otherwise show the old evaluation.
void ViewCommands::ShowEvaluation() {
    RefreshYearGrid();
    m_host.RebuildWeekAndDayStrips();
    m_host.RepaintStrips();
}

// The choice is the user's, not the project's: it is kept in the profile. The views follow at
// once when they show an evaluation.
void ViewCommands::ToggleDailyAstro() {
    m_state.taeglicheAstrozeiten = !m_state.taeglicheAstrozeiten;
    UserProfile profile(m_files.userProfile);
    std::string error;
    // When the write fails, the user is told and the new choice still holds in the state for this
    // run.
    if (!profile.WriteInt(profile_key::DailyAstro, m_state.taeglicheAstrozeiten ? 1 : 0, &error))
        ReportSettingsFailure(error, m_texts, m_port);
    if (m_editor && MinuteGridsExist(m_state))
        Recalculate();
}

void ViewCommands::CloseAndRestart() {
    if (MayCloseProject())
        Restart();
}

void ViewCommands::Restart() {
    // Noted before DropProject, while the state still holds the clock type and path of the old
    // project.
    AddRecentProject(m_files.recentProjects, m_state.uhrTypName, m_state.projektPfad);
    DropProject();
    BuildEditor();
    Arrange();
}

// The flag is set before the host is called, so a host that asks TableOnly during the layout gets
// the new answer. NormalLayout does the same.
void ViewCommands::ShowTableOnly() {
    m_tableOnly = true;
    m_host.ShowTableOnly();
}

void ViewCommands::NormalLayout() {
    m_tableOnly = false;
    m_host.NormalLayout();
}

void ViewCommands::ToggleTableOnly() {
    if (m_tableOnly)
        NormalLayout();
    else
        ShowTableOnly();
}

}  // namespace vorlan
