#include "models/view_commands.h"

#include "models/command_table.h"
#include "project/project_file_open.h"
#include "resources/recent_projects.h"
#include "resources/user_profile.h"
#include "timecalc/astro_location.h"
#include "timecalc/today.h"

namespace vorlan {

ViewCommands::ViewCommands(ProjectState& state, const CVermischtes& texts,
                           ModelDispatcher& dispatcher, UserPort& port, ViewHost& host, Files files)
    : m_state(state),
      m_texts(texts),
      m_dispatcher(dispatcher),
      m_port(port),
      m_host(host),
      m_files(std::move(files)) {}

bool ViewCommands::Execute(int id) {
    switch (id) {
        case command::kOpen:
            Open(ModelOp::OpenProject);
            return true;
        case command::kOpenLast:
            Open(ModelOp::OpenLastProject);
            return true;
        case command::kSave:
            Save();
            return true;
        case command::kSaveAs:
            SaveAs();
            return true;
        case command::kDeleteEntry:
            if (m_dispatcher.Dispatch(ModelOp::DeleteEntry)) {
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
            m_dispatcher.Dispatch(ModelOp::ArrangeControls);
            return true;
        case command::kRecalculate:
            Recalculate();
            return true;
        case command::kRepeat:
            m_dispatcher.Dispatch(ModelOp::RepeatEntry);
            m_host.EditorRowsChanged();
            EntriesChanged();
            return true;
        case command::kCloseAndRestart:
            CloseAndRestart();
            return true;
        default:
            return false;
    }
}

std::string ViewCommands::AskSaveText() const {
    return m_state.projektOrdner + m_state.projektName + ".cld " + m_texts.GetString("SLD", "8") +
           "\n" + m_texts.GetString("SLD", "9");
}

void ViewCommands::AskSave() {
    if (!m_state.geaendert)
        return;
    if (m_port.AskYesNo(AskSaveText(), MessageIcon::Warning))
        Save();
    else
        m_state.geaendert = false;
}

void ViewCommands::Open(ModelOp op) {
    AskSave();
    const int familie = m_state.modellFamilie;
    CloseAndRestart();
    m_state.modellFamilie = familie;
    DispatchArgument argument;
    argument.yearGrid = &m_yearGrid;
    if (!m_dispatcher.Dispatch(op, argument))
        return;
    m_host.EditorRowsChanged();
    m_host.SetDocumentTitle(DocumentTitle(m_state));
    m_host.ApplyChannelBoxes();
    EntriesChanged();
    m_state.geaendert = false;
}

void ViewCommands::Save() {
    if (!m_dispatcher.Dispatch(ModelOp::SaveProject))
        return;
    AddRecentProject(m_files.recentProjects, m_state.uhrTypName, m_state.projektPfad);
    m_state.geaendert = false;
    m_host.SetDocumentTitle(DocumentTitle(m_state));
}

void ViewCommands::SaveAs() {
    std::string oldName = m_state.projektName;
    m_state.projektName.clear();
    if (!m_dispatcher.Dispatch(ModelOp::SaveProject)) {
        m_state.projektName = std::move(oldName);
        return;
    }
    m_state.geaendert = false;
    AddRecentProject(m_files.recentProjects, m_state.uhrTypName, m_state.projektPfad);
    m_host.SetDocumentTitle(DocumentTitle(m_state));
}

void ViewCommands::ReadKey() {
    if (!ReadKeyCommand(m_dispatcher, m_host.TransferPort()))
        return;
    m_state.geaendert = true;
    m_host.EditorRowsChanged();
    EntriesChanged();
}

void ViewCommands::WriteKey() {
    WriteKeyCommand(m_dispatcher, m_host.TransferPort());
}

void ViewCommands::Cycles() {
    CZyklus zyklen;
    zyklen.CopyFrom(m_state.zyklen);
    const std::optional<bool> changed = m_host.EditCycles(zyklen);
    if (!changed)
        return;
    m_state.zyklen.CopyFrom(zyklen);
    m_dispatcher.Dispatch(ModelOp::CyclesChanged);
    if (*changed) {
        m_dispatcher.Dispatch(ModelOp::CycleTimesChanged);
        m_state.geaendert = true;
    }
    m_dispatcher.Dispatch(ModelOp::RebuildCycleItems);
    m_host.EditorRowsChanged();
    EntriesChanged();
}

void ViewCommands::NewEntry() {
    CClockEditor* editor = m_dispatcher.Editor();
    const int rowsBefore = editor == nullptr ? 0 : editor->RowCount();
    const bool finished = m_dispatcher.Dispatch(ModelOp::NewEntries);
    // A run that adds entries and then cancels the next one still added them: they belong
    // into the year strip as well.
    const bool added = editor != nullptr && editor->RowCount() != rowsBefore;
    if (!finished && !added)
        return;
    m_state.geaendert = true;
    m_host.EditorRowsChanged();
    EntriesChanged();
}

void ViewCommands::RefreshYearGrid() {
    std::array<std::uint8_t, kChannels> visible{};
    for (std::size_t k = 0; k < kChannels; ++k)
        visible[k] = m_yearGrid[k].sichtbar;
    DispatchArgument argument;
    argument.yearGrid = &m_yearGrid;
    m_dispatcher.Dispatch(ModelOp::FillYearGrid, argument);
    for (std::size_t k = 0; k < kChannels; ++k)
        m_yearGrid[k].sichtbar = visible[k];
    m_host.RefreshYearStrip();
}

void ViewCommands::CloseProject() {
    AskSave();
    if (m_dispatcher.Editor() != nullptr)
        m_host.EditorDestroying();
    m_dispatcher.Dispatch(ModelOp::DestroyEditor);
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
    m_host.RelabelMenu();
    m_tableOnly = false;
    m_host.CreateStrips();
    // The strips show whenever a project is open, also when a placement was stored.
    if (m_host.ApplyWindowPlacement())
        m_host.ScrollToTop();
}

void ViewCommands::Recalculate() {
    m_dispatcher.Dispatch(ModelOp::Recalculate);
    m_host.EditorRowsChanged();
    NormalLayout();
    ShowEvaluation();
}

void ViewCommands::EntriesChanged() {
    if (m_dispatcher.Dispatch(ModelOp::Evaluate))
        ShowEvaluation();
}

void ViewCommands::ShowEvaluation() {
    RefreshYearGrid();
    m_host.RebuildWeekAndDayStrips();
    m_host.RepaintStrips();
}

void ViewCommands::CloseAndRestart() {
    AskSave();
    AddRecentProject(m_files.recentProjects, m_state.uhrTypName, m_state.projektPfad);
    CloseProject();
    BuildEditor();
    m_dispatcher.Dispatch(ModelOp::ArrangeControls);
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

bool ViewCommands::SelectionAllowed() const {
    if (m_state.minutenImJahr <= 0)
        return false;
    for (const auto& grid : m_state.Minutenraster) {
        if (grid.size() < static_cast<std::size_t>(m_state.minutenImJahr))
            return false;
    }
    return true;
}

}  // namespace vorlan
