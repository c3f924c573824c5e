#pragma once

#include <memory>
#include <optional>
#include <string>

#include "datakey/datakey_image.h"
#include "models/clock_editor.h"
#include "models/editor_port.h"
#include "models/location_prompt.h"
#include "models/year_grid.h"
#include "project/project_state.h"
#include "resources/texts.h"

namespace vorlan {

// The one place through which the main view calls the editor of the project's family, so that
// nothing else switches on the family. Owns the editor while the project is open.
class ModelDispatcher {
  public:
    struct Settings {
        std::string recentProjectsFile;  // the last project per clock type
        // Before the first astro time is computed, the location dialog opens while the user
        // profile holds no location (EnsureLocation). Without a dialog nobody is asked.
        std::string userProfile;
        LocationDialogPort* locationDialog = nullptr;
    };

    ModelDispatcher(ProjectState& state, const CVermischtes& texts, EditorPort& port,
                    Settings settings);

    // Creates the editor of `modellFamilie` (and sets `aktiveFamilie`); no editor when the
    // family is not 1..4. `astroReferenceDate` is the day astro times are shown for.
    CClockEditor* CreateEditor(const DateTime& astroReferenceDate);
    CClockEditor* Editor() { return m_editor.get(); }

    // The operations of the current editor. Each is false when there is no editor, the family
    // lacks the operation or the operation reports failure.
    void DestroyEditor() { m_editor.reset(); }
    // The cycle table, the cycle times or the cycle items of the table changed (families with
    // cycles only).
    bool CyclesChanged();
    bool CycleTimesChanged();
    bool RebuildCycleItems();
    bool SaveProject(SaveTarget target = SaveTarget::Own);
    // The project file at `path` (empty: chosen in the load dialog), read and checked by the
    // current editor; the open project stays as it is. Nothing when the user cancelled or the
    // file was refused (the reason shown).
    std::optional<LoadedProject> ReadProject(const std::string& path);
    // The same for the last project of the clock type.
    std::optional<LoadedProject> ReadLastProject();
    // The read project becomes the current editor's, `yearGrid` is filled and the program
    // evaluated without entries.
    bool TakeProject(const LoadedProject& loaded, YearGrid& yearGrid);
    bool DeleteEntry();
    bool RepeatEntry();
    // The minute grids anew; the astro family explains once per run that its times hold for
    // the reference date only.
    bool Recalculate();
    // The minute grids anew after a change, without that explanation.
    bool Evaluate();
    // The editor's entries compiled into the four channel lists.
    bool BuildChannelLists();
    // The entries of an image read from a key.
    bool ImportKey(const DataKeyImage& image);
    bool FillYearGrid(YearGrid& yearGrid);

  private:
    bool EvaluateEntries(bool clearOnly);
    // The current editor when its family has cycles.
    CClockEditor* EditorWithCycles();
    // EnsureLocation with the settings' profile and dialog.
    bool LocationChosen();

    ProjectState& m_state;
    const CVermischtes& m_texts;
    EditorPort& m_port;
    Settings m_settings;
    std::unique_ptr<CClockEditor> m_editor;
};

}  // namespace vorlan
