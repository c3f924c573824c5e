/*
 * Keeps one full snapshot of the project and a line of differences around it. Record compares a
 * new snapshot with the current one and stores the difference; Undo and Redo patch the current
 * snapshot in place by swapping one side of a step for the other. m_done counts the steps in
 * effect: those before it can be undone, those from it on redone. Reset has to supply the opened
 * project first, since each step fits only the state it was recorded on.
 */
#include "models/undo_history.h"

#include <algorithm>

namespace vorlan {

namespace {

std::size_t TextBytes(const std::string& text) {
    // Short texts live inside the string object.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

std::size_t SettingsBytes(const ProjectSettings& settings) {
    std::size_t bytes = sizeof(ProjectSettings) + TextBytes(settings.projektBeschreibung) +
                        TextBytes(settings.kundenName) + TextBytes(settings.autor);
    for (const std::string& name : settings.kanalName)
        bytes += TextBytes(name);
    return bytes;
}

std::size_t EntriesBytes(const std::vector<m_felder>& entries) {
    return entries.capacity() * sizeof(m_felder);
}

}  // namespace

ProjectSettings ProjectSettings::FromState(const ProjectState& state) {
    ProjectSettings settings;
    settings.projektBeschreibung = state.projektBeschreibung;
    settings.kundenName = state.kundenName;
    settings.autor = state.autor;
    settings.kanalName = state.kanalName;
    settings.kanalNameGesetzt = state.kanalNameGesetzt;
    settings.zyklen.CopyFrom(state.zyklen);
    return settings;
}

// Writes back exactly the fields FromState took; the rest of the state stays as it is.
void ProjectSettings::ApplyTo(ProjectState& state) const {
    state.projektBeschreibung = projektBeschreibung;
    state.kundenName = kundenName;
    state.autor = autor;
    state.kanalName = kanalName;
    state.kanalNameGesetzt = kanalNameGesetzt;
    state.zyklen.CopyFrom(zyklen);
}

void UndoHistory::Reset(ProjectSnapshot start) {
    m_current = std::move(start);
    m_steps.clear();
    m_done = 0;
    // The clean mark equals m_done, so the fresh history reports no modification.
    m_clean = 0;
}

UndoHistory::EntryChange UndoHistory::Difference(const std::vector<m_felder>& from,
                                                 const std::vector<m_felder>& to) {
    const std::size_t shorter = std::min(from.size(), to.size());
    std::size_t head = 0;
    while (head < shorter && from[head] == to[head])
        ++head;
    std::size_t tail = 0;
    // The tail may use only what the head left over, or the two would overlap on repeated entries.
    // From A A to A A A the head is 2 and the tail 0, so the change is one A inserted at 2.
    while (tail < shorter - head && from[from.size() - 1 - tail] == to[to.size() - 1 - tail])
        ++tail;
    EntryChange change;
    change.at = head;
    change.before.assign(from.begin() + static_cast<std::ptrdiff_t>(head),
                         from.end() - static_cast<std::ptrdiff_t>(tail));
    change.after.assign(to.begin() + static_cast<std::ptrdiff_t>(head),
                        to.end() - static_cast<std::ptrdiff_t>(tail));
    return change;
}

void UndoHistory::Replace(std::vector<m_felder>& entries, std::size_t at,
                          const std::vector<m_felder>& out, const std::vector<m_felder>& in) {
    // The entries at `at` must be those in `out`, of which only the count is used. The insert
    // position is computed anew because erase invalidates `first`.
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(at);
    entries.erase(first, first + static_cast<std::ptrdiff_t>(out.size()));
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), in.begin(), in.end());
}

bool UndoHistory::Record(int nameKey, ProjectSnapshot now) {
    if (now == m_current)
        return false;
    Step step;
    step.nameKey = nameKey;
    step.entries = Difference(m_current.entries, now.entries);
    // Both settings copies are stored or neither, so entry edits do not carry them along.
    if (!(now.settings == m_current.settings)) {
        step.settingsBefore = m_current.settings;
        step.settingsAfter = now.settings;
    }
    // The undone steps go before the new one is added. If step 3 was saved and two steps were
    // undone, m_done is 1 and the mark 3 can no longer be reached, so it is reset and Modified
    // stays true until the next save. A mark at or below m_done remains valid.
    m_steps.resize(m_done);
    if (m_clean && *m_clean > m_done)
        m_clean.reset();
    m_steps.push_back(std::move(step));
    ++m_done;
    m_current = std::move(now);
    return true;
}

const ProjectSnapshot* UndoHistory::Undo() {
    if (!CanUndo())
        return nullptr;
    // Going back takes the `after` run out and puts the `before` run in. The returned pointer
    // refers to m_current, which the next Undo, Redo or Record changes.
    const Step& step = m_steps[--m_done];
    Replace(m_current.entries, step.entries.at, step.entries.after, step.entries.before);
    if (step.settingsBefore)
        m_current.settings = *step.settingsBefore;
    return &m_current;
}

const ProjectSnapshot* UndoHistory::Redo() {
    if (!CanRedo())
        return nullptr;
    // m_done still indexes the step to redo here and moves past it afterwards.
    const Step& step = m_steps[m_done++];
    Replace(m_current.entries, step.entries.at, step.entries.before, step.entries.after);
    if (step.settingsAfter)
        m_current.settings = *step.settingsAfter;
    return &m_current;
}

int UndoHistory::UndoName() const {
    return CanUndo() ? m_steps[m_done - 1].nameKey : 0;
}

int UndoHistory::RedoName() const {
    return CanRedo() ? m_steps[m_done].nameKey : 0;
}

std::size_t UndoHistory::MemoryBytes() const {
    // The object's own size already includes the current settings, so the fixed part that
    // SettingsBytes adds is taken off again. The same holds below for the settings inside each
    // Step, counted through the capacity of m_steps.
    std::size_t bytes = sizeof(*this) + EntriesBytes(m_current.entries) +
                        SettingsBytes(m_current.settings) - sizeof(ProjectSettings) +
                        m_steps.capacity() * sizeof(Step);
    for (const Step& step : m_steps) {
        bytes += EntriesBytes(step.entries.before) + EntriesBytes(step.entries.after);
        for (const auto* settings : {&step.settingsBefore, &step.settingsAfter}) {
            if (*settings)
                bytes += SettingsBytes(**settings) - sizeof(ProjectSettings);
        }
    }
    return bytes;
}

}  // namespace vorlan
