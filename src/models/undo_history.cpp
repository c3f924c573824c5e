/*
 * Keeps the current project state in full and, for each step, just the difference to the state
 * before it. `m_done` divides the line of steps: those below it are in effect, those from it on
 * were undone. Undo and Redo move this border by one and patch `m_current` in place, so a returned
 * pointer shows whatever the latest call made of it. A step's position fits only the state it was
 * recorded on, so steps must be applied strictly in line.
 */
#include "models/undo_history.h"

#include <algorithm>

namespace vorlan {

namespace {

// An empty string's capacity is the room inside the object; more than that means a separate block,
// counted with its terminating null.
std::size_t TextBytes(const std::string& text) {
    // Short texts live inside the string object.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

std::size_t DataBytes(const ProjectData& data) {
    std::size_t bytes = sizeof(ProjectData) + TextBytes(data.projektBeschreibung) +
                        TextBytes(data.kundenName) + TextBytes(data.autor);
    for (const std::string& name : data.kanalName)
        bytes += TextBytes(name);
    return bytes;
}

std::size_t EntriesBytes(const std::vector<m_felder>& entries) {
    return entries.capacity() * sizeof(m_felder);
}

}  // namespace

void UndoHistory::Reset(ProjectSnapshot start) {
    m_current = std::move(start);
    m_steps.clear();
    m_done = 0;
    m_clean = 0;
}

// From A B C D to A X C D, the head is 1 and the tail 2, so B is stored as `before` and X as
// `after`, at place 1.
UndoHistory::EntryChange UndoHistory::Difference(const std::vector<m_felder>& from,
                                                 const std::vector<m_felder>& to) {
    const std::size_t shorter = std::min(from.size(), to.size());
    std::size_t head = 0;
    while (head < shorter && from[head] == to[head])
        ++head;
    std::size_t tail = 0;
    // The tail may not reach into the head. From A A to A A A the head is 2 and the tail must stay
    // 0; otherwise the same entries would count twice and the ranges below would run backwards.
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
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(at);
    // `entries` must hold `out` at this place. Erasing invalidates `first`, so the insert position
    // is worked out anew.
    entries.erase(first, first + static_cast<std::ptrdiff_t>(out.size()));
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), in.begin(), in.end());
}

bool UndoHistory::Record(int nameKey, ProjectSnapshot now) {
    if (now == m_current)
        return false;
    Step step;
    step.nameKey = nameKey;
    // Taken while `m_current` is still the old state; it is replaced last.
    step.entries = Difference(m_current.entries, now.entries);
    if (!(now.data == m_current.data)) {
        step.dataBefore = m_current.data;
        step.dataAfter = now.data;
    }
    m_steps.resize(m_done);
    // A clean mark beyond the border belonged to a dropped step. Saved at 3, undone to 1, then a
    // new step: without the reset, the later state 3 would wrongly count as saved.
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
    const Step& step = m_steps[--m_done];
    // Undo swaps `after` for `before`; Redo does the reverse.
    Replace(m_current.entries, step.entries.at, step.entries.after, step.entries.before);
    if (step.dataBefore)
        m_current.data = *step.dataBefore;
    return &m_current;
}

const ProjectSnapshot* UndoHistory::Redo() {
    if (!CanRedo())
        return nullptr;
    const Step& step = m_steps[m_done++];
    Replace(m_current.entries, step.entries.at, step.entries.before, step.entries.after);
    if (step.dataAfter)
        m_current.data = *step.dataAfter;
    return &m_current;
}

int UndoHistory::UndoName() const {
    return CanUndo() ? m_steps[m_done - 1].nameKey : 0;
}

int UndoHistory::RedoName() const {
    return CanRedo() ? m_steps[m_done].nameKey : 0;
}

std::size_t UndoHistory::MemoryBytes() const {
    // The fixed size of the project data already lies within this object and within each Step, so
    // it is taken off again and just the separate string blocks are added.
    std::size_t bytes = sizeof(*this) + EntriesBytes(m_current.entries) +
                        DataBytes(m_current.data) - sizeof(ProjectData) +
                        m_steps.capacity() * sizeof(Step);
    for (const Step& step : m_steps) {
        bytes += EntriesBytes(step.entries.before) + EntriesBytes(step.entries.after);
        for (const auto* data : {&step.dataBefore, &step.dataAfter}) {
            if (*data)
                bytes += DataBytes(**data) - sizeof(ProjectData);
        }
    }
    return bytes;
}

}  // namespace vorlan
