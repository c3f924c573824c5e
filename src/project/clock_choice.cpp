/*
 * Translates between list positions and catalogue clocks. Groups count from 0 here but from 1 in
 * `gruppe`, and list items start at 1 behind the placeholder. Chosen and IndexOf both rely on the
 * order Names gives, and Apply changes the state only through a clock Chosen accepted.
 */
#include "project/clock_choice.h"

#include <algorithm>

#include <utility>

namespace vorlan {

ClockChoice::ClockChoice(CUhrenList catalogue, int groupCount,
                         std::array<std::string, kGroups> groupNames)
    : m_catalogue(std::move(catalogue)),
      m_groupCount(groupCount),
      m_groupNames(std::move(groupNames)) {}

std::vector<std::string> ClockChoice::Names(int group) const {
    std::vector<std::string> names;
    for (const _uhrdata& clock : m_catalogue.All()) {
        if (clock.gruppe == group + 1)
            names.push_back(clock.name);
    }
    return names;
}

const _uhrdata* ClockChoice::Chosen(int group, int index) const {
    // Rejecting everything below 1 also keeps the unsigned cast and `index - 1` below valid.
    if (!IsGroupShown(group) || index < 1)
        return nullptr;
    const std::vector<std::string> names = Names(group);
    if (static_cast<std::size_t>(index) > names.size())
        return nullptr;
    // Names are looked up as the list shows them: the first description of that name counts.
    const _uhrdata* clock = m_catalogue.Find(names[index - 1]);
    // The lookup covers both groups, so a first match in the other group counts as no choice.
    return clock != nullptr && clock->gruppe == group + 1 ? clock : nullptr;
}

int ClockChoice::IndexOf(int group, const std::string& name) const {
    const std::vector<std::string> names = Names(group);
    const auto found = std::find(names.begin(), names.end(), name);
    // The first name gives 1, because 0 means not found.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

bool ClockChoice::Apply(int group, int index, ProjectState& state) const {
    const _uhrdata* clock = Chosen(group, index);
    if (clock == nullptr)
        return false;
    state.SetClockType(*clock, m_groupNames[group]);
    return true;
}

}  // namespace vorlan
