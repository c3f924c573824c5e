#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "datakey/datakey_image.h"
#include "models/clock_editor.h"
#include "models/editor_port.h"
#include "models/year_grid.h"
#include "project/project_state.h"
#include "resources/texts.h"

namespace vorlan {

// The editor operations the main view reaches through the dispatcher, by their numbers.
enum class ModelOp {
    ArrangeControls = 1,
    DestroyEditor = 3,
    CyclesChanged = 4,
    CycleTimesChanged = 5,
    RebuildCycleItems = 6,
    SaveProject = 7,
    OpenProject = 8,
    NewEntries = 9,
    DeleteEntry = 10,
    Recalculate = 11,
    RepeatEntry = 12,
    BuildChannelLists = 13,
    ImportDataKey = 14,
    FillYearGrid = 15,
    ClearRows = 16,
    OpenLastProject = 17,
    // The minute grids anew after a change, without the astro family's information box.
    Evaluate = 18,
};

// What an operation works on: the year overview (ops 8, 15, 17), the project path (op 8; empty
// brings up the load dialog) and the image read from a key (op 14).
struct DispatchArgument {
    YearGrid* yearGrid = nullptr;
    std::string path;
    const DataKeyImage* image = nullptr;
};

// The one place through which the main view calls the editor of the project's family, so that
// nothing else switches on the family. Owns the editor while the project is open.
class ModelDispatcher {
  public:
    struct Settings {
        std::string recentProjectsFile;  // the last project per clock type (op 17)
        // Places the editor's labels and write boxes over their columns (op 1); set by the GUI.
        std::function<void(const CClockEditor&)> arrangeControls;
        // Runs the new-entry wizard on the editor (op 9) and returns its result.
        std::function<int(CClockEditor&)> newEntries;
        // Asked before the first astro time is computed (CClockEditor::SetLocationCheck).
        std::function<bool()> ensureLocation;
    };

    ModelDispatcher(ProjectState& state, const CVermischtes& texts, EditorPort& port,
                    Settings settings);

    // Creates the editor of `modellFamilie` (and sets `aktiveFamilie`); no editor when the
    // family is not 1..4. `astroReferenceDate` is the day astro times are shown for.
    CClockEditor* CreateEditor(const DateTime& astroReferenceDate);
    CClockEditor* Editor() { return m_editor.get(); }

    // The operation of the current editor; false when there is no editor, the family lacks the
    // operation, an argument it needs is missing, or the operation reports failure.
    bool Dispatch(ModelOp op, const DispatchArgument& argument = {});

    // The first half of ops 8 and 17, which leaves the open project as it is: the file the
    // argument's path names (op 8; empty: the load dialog) or the last project of the clock
    // type (op 17), read and checked by the current editor. Nothing when the user cancelled or
    // the file was refused (the reason shown).
    std::optional<LoadedProject> ReadProject(ModelOp op, const DispatchArgument& argument = {});
    // The second half: the read project becomes the current editor's, the year grid is filled
    // and the program evaluated without entries. False without an editor or a year grid.
    bool TakeProject(const LoadedProject& loaded, const DispatchArgument& argument);

  private:
    bool Evaluate(bool clearOnly);

    ProjectState& m_state;
    const CVermischtes& m_texts;
    EditorPort& m_port;
    Settings m_settings;
    std::unique_ptr<CClockEditor> m_editor;
};

}  // namespace vorlan
