#include "models/view_commands.h"

#include "models/command_table.h"
#include "models/status_notes.h"
#include "models/undo_steps.h"
#include "models/view_grid.h"
#include "project/project_file_open.h"
#include "project/project_file_save.h"
#include "resources/recent_projects.h"
#include "resources/user_profile.h"
#include "timecalc/astro_location.h"
#include "timecalc/today.h"

namespace vorlan {

ViewCommands::ViewCommands(ProjectState& state, const CVermischtes& texts,
                           ModelDispatcher& dispatcher, ProjectFilePort& port, ViewHost& host,
                           CommandDialogs& dialogs, Files files)
    : m_state(state),
      m_texts(texts),
      m_dispatcher(dispatcher),
      m_port(port),
      m_host(host),
      m_dialogs(dialogs),
      m_files(std::move(files)) {
    const UserProfile profile(m_files.userProfile);
    m_state.taeglicheAstrozeiten = profile.ReadInt(profile_key::DailyAstro).value_or(0) != 0;
}

bool ViewCommands::Execute(int id) {
    const bool handled = Run(id);
    RecordCommand(id);
    return handled;
}

bool ViewCommands::Run(int id) {
    switch (id) {
        case command::kOpen:
            Open(m_dispatcher.ReadProject({}));
            return true;
        case command::kOpenLast:
            Open(m_dispatcher.ReadLastProject());
            return true;
        case command::kSave:
            Save();
            return true;
        case command::kSaveAs:
            SaveAs();
            return true;
        case command::kDeleteEntry:
            if (m_dispatcher.DeleteEntry()) {
                m_host.EditorRowsChanged();
                EntriesChanged();
            }
            return true;
        case command::kReadKey:
            ReadKey();
            return true;
        case command::kWriteKey:
            WriteKey();
            return true;
        case command::kCompareKey:
            CompareKey();
            return true;
        case command::kTakeKeyProgram:
            TakeKeyProgram();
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
        case command::kBuildEditor:
            BuildEditor();
            return true;
        case command::kArrange:
            if (m_dispatcher.Editor() != nullptr)
                m_host.ArrangeControls();
            return true;
        case command::kCsvExport:
            ExportCsv();
            return true;
        case command::kRecalculate:
            Recalculate();
            return true;
        case command::kRepeat:
            m_dispatcher.RepeatEntry();
            m_host.EditorRowsChanged();
            EntriesChanged();
            return true;
        case command::kCloseAndRestart:
            CloseAndRestart();
            return true;
        case command::kDailyAstro:
            ToggleDailyAstro();
            return true;
        case command::kUndo:
            StepHistory(false);
            return true;
        case command::kRedo:
            StepHistory(true);
            return true;
        default:
            return false;
    }
}

void ViewCommands::RecordCommand(int command) {
    RecordStep(StepNameOfCommand(command));
}

void ViewCommands::RecordStep(int nameKey) {
    if (m_dispatcher.Editor() == nullptr)
        return;
    if (m_history.Record(nameKey, Snapshot()))
        m_state.geaendert = m_history.Modified();
}

ProjectSnapshot ViewCommands::Snapshot() const {
    ProjectSnapshot snapshot;
    if (const CClockEditor* editor = m_dispatcher.Editor())
        snapshot.entries = editor->Entries();
    snapshot.settings = ProjectSettings::FromState(m_state);
    return snapshot;
}

void ViewCommands::ResetHistory() {
    m_history.Reset(Snapshot());
    if (CClockEditor* editor = m_dispatcher.Editor())
        editor->SetEditListener([this](int nameKey) { RecordStep(nameKey); });
}

void ViewCommands::StepHistory(bool redo) {
    CClockEditor* editor = m_dispatcher.Editor();
    if (editor == nullptr)
        return;
    const ProjectSnapshot* target = redo ? m_history.Redo() : m_history.Undo();
    if (target == nullptr)
        return;
    const bool cyclesChanged = !(target->settings.zyklen == m_state.zyklen);
    target->settings.ApplyTo(m_state);
    editor->RestoreEntries(target->entries);
    if (cyclesChanged)
        m_dispatcher.RebuildCycleItems();
    m_state.geaendert = m_history.Modified();
    m_host.EditorRowsChanged();
    RefreshYearGrid();
    m_host.RebuildWeekAndDayStrips();
    RefreshKeyComparison();
    m_host.RepaintStrips();
}

std::string ViewCommands::SaveQuestionText() const {
    // A project that was never saved has no file to name.
    const std::string name = m_state.projektName.empty()
                                 ? m_texts.GetString("SLD", "11")
                                 : ProjectFilePath(m_state, m_state.projektName);
    return name + " " + m_texts.GetString("SLD", "8") + "\n" + m_texts.GetString("SLD", "9");
}

bool ViewCommands::MayCloseProject() {
    if (!m_state.geaendert)
        return true;
    switch (m_port.AskSaveChanges(SaveQuestionText())) {
        case SaveAnswer::Save:
            return Save();
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

bool ViewCommands::NewProject() {
    if (!MayCloseProject() || !m_dialogs.ChooseClockType(m_state))
        return false;
    DropProject();
    BuildEditor();
    return true;
}

void ViewCommands::Open(const std::optional<LoadedProject>& loaded) {
    // The file is chosen and checked before anything of the open project is given up.
    if (!loaded || !MayCloseProject())
        return;
    const int familie = m_state.modellFamilie;
    Restart();
    m_state.modellFamilie = familie;
    if (!m_dispatcher.TakeProject(*loaded, m_yearGrid))
        return;
    if (!m_dispatcher.Editor()->LocationForOpenedAstroEntries())
        m_host.ShowStatusNote(m_texts.GetString("PROMPTS", "14"));
    m_host.EditorRowsChanged();
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    m_host.ApplyChannelBoxes();
    EntriesChanged();
    m_state.geaendert = false;
    ResetHistory();
}

bool ViewCommands::Save() {
    if (!m_dispatcher.SaveProject())
        return false;
    AddRecentProject(m_files.recentProjects, m_state.uhrTypName, m_state.projektPfad);
    m_state.geaendert = false;
    m_history.MarkClean();
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    m_host.ShowPassingNote(WrittenNote(m_texts, WrittenFile::Project, m_state.projektPfad));
    return true;
}

// The name dialog comes up even for a named project, offering its name.
void ViewCommands::SaveAs() {
    std::string oldName = m_state.projektName;
    m_state.projektName.clear();
    if (!Save())
        m_state.projektName = std::move(oldName);
}

void ViewCommands::ReadKey() {
    if (!ReadKeyCommand(m_dispatcher, m_dialogs.Transfer()))
        return;
    m_state.geaendert = true;
    m_host.EditorRowsChanged();
    EntriesChanged();
}

void ViewCommands::WriteKey() {
    WriteKeyCommand(m_dispatcher, m_dialogs.Transfer());
}

void ViewCommands::CompareKey() {
    const CClockEditor* editor = m_dispatcher.Editor();
    if (editor == nullptr || !m_keyComparison.Start(*editor, m_dialogs.Transfer()))
        return;
    m_host.ShowKeyComparison(m_keyComparison.Current());
}

// The key's program arrives as an import does, and the comparison, still open, then finds
// the key and the project alike.
void ViewCommands::TakeKeyProgram() {
    CClockEditor* editor = m_dispatcher.Editor();
    bool cyclesChanged = false;
    if (editor == nullptr || !m_keyComparison.TakeOver(*editor, cyclesChanged))
        return;
    if (cyclesChanged) {
        m_dispatcher.CyclesChanged();
        m_dispatcher.CycleTimesChanged();
        m_dispatcher.RebuildCycleItems();
    }
    m_host.EditorRowsChanged();
    EntriesChanged();
}

void ViewCommands::CloseKeyComparison() {
    if (!m_keyComparison.Open())
        return;
    m_keyComparison.Close();
    m_host.ShowKeyComparison(nullptr);
}

void ViewCommands::Cycles() {
    CZyklus zyklen;
    zyklen.CopyFrom(m_state.zyklen);
    const std::optional<bool> changed = m_dialogs.EditCycles(zyklen);
    // OK on the table as it was changes nothing, and the project stays unchanged.
    if (!changed || zyklen == m_state.zyklen)
        return;
    m_state.zyklen.CopyFrom(zyklen);
    m_dispatcher.CyclesChanged();
    if (*changed) {
        m_dispatcher.CycleTimesChanged();
        m_state.geaendert = true;
    }
    m_dispatcher.RebuildCycleItems();
    m_host.EditorRowsChanged();
    EntriesChanged();
}

void ViewCommands::NewEntry() {
    CClockEditor* editor = m_dispatcher.Editor();
    if (editor == nullptr)
        return;
    const int rowsBefore = editor->RowCount();
    const bool finished = m_dialogs.RunNewEntryWizard(*editor) > 0;
    // A run that adds entries and then cancels the next one still added them: they belong
    // into the year strip as well.
    const bool added = editor->RowCount() != rowsBefore;
    if (!finished && !added)
        return;
    m_state.geaendert = true;
    m_host.EditorRowsChanged();
    EntriesChanged();
}

void ViewCommands::ExportCsv() {
    CClockEditor* editor = m_dispatcher.Editor();
    if (editor == nullptr)
        return;
    const std::optional<std::string> path = m_dialogs.ChooseCsvFile(m_state.projektOrdner);
    if (path && editor->ExportCsv(*path))
        m_host.ShowPassingNote(WrittenNote(m_texts, WrittenFile::Csv, *path));
}

void ViewCommands::RefreshYearGrid() {
    m_dispatcher.FillYearGrid(m_yearGrid);
    m_host.RefreshYearStrip();
}

void ViewCommands::CloseProject() {
    if (MayCloseProject())
        DropProject();
}

void ViewCommands::DropProject() {
    CloseKeyComparison();
    if (m_dispatcher.Editor() != nullptr)
        m_host.EditorDestroying();
    m_dispatcher.DestroyEditor();
    m_host.DestroyStrips();
    m_state.CloseProject();
}

void ViewCommands::BuildEditor() {
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    m_state.UpdateAktiveFamilie();
    m_state.ResetProject();
    if (m_state.aktiveFamilie == familie::kTalaAstro)
        ReadStoredLocation(UserProfile(m_files.userProfile), m_state.location);
    m_yearGrid = YearGrid{};
    if (CClockEditor* editor = m_dispatcher.CreateEditor(m_referenceDate.value_or(Today())))
        m_host.EditorCreated(*editor);
    ResetHistory();
    m_host.RelabelMenu();
    m_tableOnly = false;
    m_host.CreateStrips();
    // The strips show whenever a project is open, also when a placement was stored.
    if (m_host.ApplyWindowPlacement())
        m_host.ScrollToTop();
}

void ViewCommands::Recalculate() {
    m_dispatcher.Recalculate();
    m_host.EditorRowsChanged();
    NormalLayout();
    ShowEvaluation();
}

void ViewCommands::EntriesChanged() {
    if (m_dispatcher.Evaluate())
        ShowEvaluation();
}

void ViewCommands::ShowEvaluation() {
    RefreshYearGrid();
    m_host.RebuildWeekAndDayStrips();
    RefreshKeyComparison();
    m_host.RepaintStrips();
}

void ViewCommands::RefreshKeyComparison() {
    const CClockEditor* editor = m_dispatcher.Editor();
    if (editor == nullptr || !m_keyComparison.Open())
        return;
    m_keyComparison.Refresh(*editor, m_port);
    m_host.ShowKeyComparison(m_keyComparison.Current());
}

// The choice is the user's, not the project's: it is kept in the profile. The views follow at
// once when they show an evaluation.
void ViewCommands::ToggleDailyAstro() {
    m_state.taeglicheAstrozeiten = !m_state.taeglicheAstrozeiten;
    UserProfile profile(m_files.userProfile);
    std::string error;
    if (!profile.WriteInt(profile_key::DailyAstro, m_state.taeglicheAstrozeiten ? 1 : 0, &error))
        m_port.ShowMessage(error, MessageIcon::Warning);
    if (m_dispatcher.Editor() != nullptr && MinuteGridsExist(m_state))
        Recalculate();
}

void ViewCommands::CloseAndRestart() {
    if (MayCloseProject())
        Restart();
}

void ViewCommands::Restart() {
    AddRecentProject(m_files.recentProjects, m_state.uhrTypName, m_state.projektPfad);
    DropProject();
    BuildEditor();
    if (m_dispatcher.Editor() != nullptr)
        m_host.ArrangeControls();
}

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
