/*
 * Forwards the main view's operations to the single editor held in m_editor. CreateEditor has to
 * come first: without an editor, also after DestroyEditor, the operations answer false or nothing.
 * The cycle operations go through EditorWithCycles, which checks the family as well. Minute grids
 * are computed by a CSchaltToMin made for each call and fed with the editor's entries and write
 * boxes.
 */
#include "models/model_dispatcher.h"

#include "evaluation/schalt_to_min.h"
#include "project/channel_lists.h"
#include "resources/recent_projects.h"

namespace vorlan {

// State, texts and port are kept by reference and must outlive the dispatcher, as must the
// location dialog, held as a plain pointer.
ModelDispatcher::ModelDispatcher(ProjectState& state, const CVermischtes& texts, EditorPort& port,
                                 Settings settings)
    : m_state(state), m_texts(texts), m_port(port), m_settings(std::move(settings)) {}

CClockEditor* ModelDispatcher::CreateEditor(const DateTime& astroReferenceDate) {
    // Has to run first, because MakeEditor picks the editor by aktiveFamilie. The assignment below
    // destroys the previous editor, so pointers handed out earlier become invalid.
    m_state.UpdateAktiveFamilie();
    m_editor = MakeEditor(m_state.aktiveFamilie, m_state, m_texts, m_port, astroReferenceDate);
    // The callback captures this, so the dispatcher must stay at its address while the editor
    // lives.
    if (m_editor && m_settings.locationDialog)
        m_editor->SetLocationCheck([this] { return LocationChosen(); });
    return m_editor.get();
}

// Uses the dialog pointer without a test, because CreateEditor installs this check only when there
// is a dialog.
bool ModelDispatcher::LocationChosen() {
    return EnsureLocation(UserProfile(m_settings.userProfile), m_texts,
                          [this](const std::string& reason) {
                              return m_settings.locationDialog->EditLocation(m_state, reason);
                          });
}

// Uses m_editor without a test, so callers check it first.
bool ModelDispatcher::EvaluateEntries(bool clearOnly) {
    return CSchaltToMin(m_state, m_port)
        .Evaluate(m_editor->Entries(), m_editor->WriteBoxes(), clearOnly);
}

CClockEditor* ModelDispatcher::EditorWithCycles() {
    return m_editor && m_editor->Family().cycles ? m_editor.get() : nullptr;
}

bool ModelDispatcher::CyclesChanged() {
    CClockEditor* editor = EditorWithCycles();
    if (editor)
        editor->CyclesChanged();
    return editor != nullptr;
}

bool ModelDispatcher::CycleTimesChanged() {
    CClockEditor* editor = EditorWithCycles();
    if (editor)
        editor->CycleTimesChanged();
    return editor != nullptr;
}

bool ModelDispatcher::RebuildCycleItems() {
    CClockEditor* editor = EditorWithCycles();
    if (editor)
        editor->RebuildCycleItems();
    return editor != nullptr;
}

bool ModelDispatcher::SaveProject(SaveTarget target) {
    return m_editor && m_editor->SaveProject(target);
}

std::optional<LoadedProject> ModelDispatcher::ReadProject(const std::string& path) {
    if (!m_editor)
        return std::nullopt;
    return m_editor->ReadProject(path);
}

std::optional<LoadedProject> ModelDispatcher::ReadLastProject() {
    // Should the lookup give an empty path, ReadProject lets the user choose a file instead.
    return ReadProject(FindLastProject(m_settings.recentProjectsFile,
                                       m_texts.FilePath("CLOCKTYPEMAP.INI"), m_state.uhrTypName));
}

bool ModelDispatcher::TakeProject(const LoadedProject& loaded, YearGrid& yearGrid) {
    if (!m_editor)
        return false;
    m_editor->TakeProject(loaded, yearGrid);
    // The result is ignored: the project is already taken, whatever this evaluation answers.
    EvaluateEntries(true);
    return true;
}

bool ModelDispatcher::DeleteEntry() {
    return m_editor && m_editor->DeleteEntry();
}

bool ModelDispatcher::RepeatEntry() {
    if (!m_editor)
        return false;
    m_editor->RepeatEntry();
    return true;
}

bool ModelDispatcher::Recalculate() {
    if (!m_editor)
        return false;
    if (m_editor->Family().astro && m_state.hinweisAstro == 1) {
        m_port.ShowMessage(m_texts.GetString("PROMPTS", "12"), MessageIcon::Information);
        // With hinweisAstro at 1 the first call explains and sets 0; the next call goes straight
        // to the evaluation.
        m_state.hinweisAstro = 0;
    }
    return EvaluateEntries(false);
}

bool ModelDispatcher::Evaluate() {
    return m_editor && EvaluateEntries(false);
}

bool ModelDispatcher::BuildChannelLists() {
    if (!m_editor)
        return false;
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    vorlan::BuildChannelLists(m_editor->Entries(), m_state);
    return true;
}

bool ModelDispatcher::ImportKey(const DataKeyImage& image) {
    return m_editor && m_editor->ImportDataKey(image);
}

bool ModelDispatcher::FillYearGrid(YearGrid& yearGrid) {
    if (!m_editor)
        return false;
    m_editor->FillYearGrid(yearGrid);
    return true;
}

}  // namespace vorlan
