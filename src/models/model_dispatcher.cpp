#include "models/model_dispatcher.h"

#include "evaluation/schalt_to_min.h"
#include "project/channel_lists.h"
#include "resources/recent_projects.h"

namespace vorlan {

ModelDispatcher::ModelDispatcher(ProjectState& state, const CVermischtes& texts, EditorPort& port,
                                 Settings settings)
    : m_state(state), m_texts(texts), m_port(port), m_settings(std::move(settings)) {}

CClockEditor* ModelDispatcher::CreateEditor(const DateTime& astroReferenceDate) {
    m_state.UpdateAktiveFamilie();
    m_editor = MakeEditor(m_state.aktiveFamilie, m_state, m_texts, m_port, astroReferenceDate);
    if (m_editor)
        m_editor->SetLocationCheck(m_settings.ensureLocation);
    return m_editor.get();
}

bool ModelDispatcher::Evaluate(bool clearOnly) {
    return CSchaltToMin(m_state, m_port)
        .Evaluate(m_editor->Entries(), m_editor->WriteBoxes(), clearOnly);
}

std::optional<LoadedProject> ModelDispatcher::ReadProject(ModelOp op,
                                                          const DispatchArgument& argument) {
    if (!m_editor)
        return std::nullopt;
    if (op == ModelOp::OpenLastProject) {
        return m_editor->ReadProject(FindLastProject(m_settings.recentProjectsFile,
                                                     m_texts.FilePath("CLOCKTYPEMAP.INI"),
                                                     m_state.uhrTypName));
    }
    return m_editor->ReadProject(argument.path);
}

bool ModelDispatcher::TakeProject(const LoadedProject& loaded, const DispatchArgument& argument) {
    if (!m_editor || argument.yearGrid == nullptr)
        return false;
    m_editor->TakeProject(loaded, *argument.yearGrid);
    Evaluate(true);
    return true;
}

bool ModelDispatcher::Dispatch(ModelOp op, const DispatchArgument& argument) {
    if (!m_editor)
        return false;
    CClockEditor& editor = *m_editor;
    const bool cycles = editor.Family().cycles;
    switch (op) {
        case ModelOp::ArrangeControls:
            if (!m_settings.arrangeControls)
                return false;
            m_settings.arrangeControls(editor);
            return true;
        case ModelOp::DestroyEditor:
            m_editor.reset();
            return true;
        case ModelOp::CyclesChanged:
            if (cycles)
                editor.CyclesChanged();
            return cycles;
        case ModelOp::CycleTimesChanged:
            if (cycles)
                editor.CycleTimesChanged();
            return cycles;
        case ModelOp::RebuildCycleItems:
            if (cycles)
                editor.RebuildCycleItems();
            return cycles;
        case ModelOp::SaveProject:
            return editor.SaveProject();
        case ModelOp::OpenProject:
        case ModelOp::OpenLastProject: {
            if (argument.yearGrid == nullptr)
                return false;
            const std::optional<LoadedProject> loaded = ReadProject(op, argument);
            return loaded && TakeProject(*loaded, argument);
        }
        case ModelOp::NewEntries:
            return m_settings.newEntries && m_settings.newEntries(editor) > 0;
        case ModelOp::DeleteEntry:
            return editor.DeleteEntry();
        case ModelOp::Recalculate:
            // The astro family explains once per run that its times hold for the reference
            // date only.
            if (editor.Family().astro && m_state.hinweisAstro == 1) {
                m_port.ShowMessage(m_texts.GetString("PROMPTS", "12"), MessageIcon::Information);
                m_state.hinweisAstro = 0;
            }
            return Evaluate(false);
        case ModelOp::Evaluate:
            return Evaluate(false);
        case ModelOp::RepeatEntry:
            editor.RepeatEntry();
            return true;
        case ModelOp::BuildChannelLists:
            BuildChannelLists(editor.Entries(), m_state);
            return true;
        case ModelOp::ImportDataKey:
            return argument.image != nullptr && editor.ImportDataKey(*argument.image);
        case ModelOp::FillYearGrid:
            if (argument.yearGrid == nullptr)
                return false;
            editor.FillYearGrid(*argument.yearGrid);
            return true;
        case ModelOp::ClearRows:
            editor.ClearRows();
            return true;
    }
    return false;
}

}  // namespace vorlan
