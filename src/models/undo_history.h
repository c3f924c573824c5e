#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "project/entry.h"
#include "project/project_data.h"

namespace vorlan {

// The open project as far as a user changes it: what its file holds beside the clock type.
// The used places are not kept: they follow from the entries and the write boxes, and are
// counted afresh.
struct ProjectSnapshot {
    std::vector<m_felder> entries;
    ProjectData data;

    friend bool operator==(const ProjectSnapshot&, const ProjectSnapshot&) = default;
};

// The undo history of the open project: a line of steps, each named by a text key and holding
// only what it changed (the run of entries between the unchanged ends of the list, and the
// project data before and after when it differs), and a clean mark on the step that was saved.
// The project is modified exactly when the current step is not the clean one.
class UndoHistory {
  public:
    // A fresh history at `start`, which counts as saved.
    void Reset(ProjectSnapshot start);
    // A step named `nameKey` from the current state to `now`; nothing when they are equal.
    // Steps that were undone are dropped. True when a step was added.
    bool Record(int nameKey, ProjectSnapshot now);
    // One step back or forward; the state to show afterwards, or nothing when there is no step.
    const ProjectSnapshot* Undo();
    const ProjectSnapshot* Redo();

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    // The name keys of the steps Undo and Redo would take; 0 when there is none.
    int UndoName() const;
    int RedoName() const;

    // The current state was saved.
    void MarkClean() { m_clean = m_done; }
    // No state of the history was saved (a project brought back from a recovery copy).
    void MarkUnsaved() { m_clean.reset(); }
    bool Modified() const { return m_clean != m_done; }
    const ProjectSnapshot& Current() const { return m_current; }
    std::size_t StepCount() const { return m_steps.size(); }
    // Bytes the steps and the current state take, strings and lists included.
    std::size_t MemoryBytes() const;

  private:
    struct EntryChange {
        std::size_t at = 0;
        std::vector<m_felder> before;
        std::vector<m_felder> after;
    };
    struct Step {
        int nameKey = 0;
        EntryChange entries;
        std::optional<ProjectData> dataBefore;
        std::optional<ProjectData> dataAfter;
    };

    static EntryChange Difference(const std::vector<m_felder>& from,
                                  const std::vector<m_felder>& to);
    static void Replace(std::vector<m_felder>& entries, std::size_t at,
                        const std::vector<m_felder>& out, const std::vector<m_felder>& in);

    ProjectSnapshot m_current;
    std::vector<Step> m_steps;
    std::size_t m_done = 0;
    // No clean step once the saved one was dropped.
    std::optional<std::size_t> m_clean = 0;
};

}  // namespace vorlan
