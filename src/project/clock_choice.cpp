/*
 * Turns a group and a list position into a clock of the catalogue and back, and writes the picked
 * clock into the project state. `Names` builds a group's list afresh on each call, and picking,
 * finding and file matching all count in that order. Apply is the one method here that changes the
 * state; ApplyNamed reaches it through IndexOf, so a name passes the same checks as a list choice.
 */
#include "project/clock_choice.h"

#include <algorithm>
#include <charconv>

#include "project/clock_catalogue.h"
#include "resources/clock_type_map.h"
#include "resources/folder_paths.h"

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
        // Groups count from 0 here but from 1 in `gruppe`: group 1 lists the clocks with `gruppe`
        // 2.
        if (clock.gruppe == group + 1)
            names.push_back(clock.name);
    }
    return names;
}

const _uhrdata* ClockChoice::Chosen(int group, int index) const {
    // Index 0 has to stop here: it would pass the size test below and read names[-1].
    if (!IsGroupShown(group) || index < 1)
        return nullptr;
    const std::vector<std::string> names = Names(group);
    if (static_cast<std::size_t>(index) > names.size())
        return nullptr;
    // Names are looked up as the list shows them: the first description of that name counts.
    const _uhrdata* clock = m_catalogue.Find(names[index - 1]);
    // The lookup spans both groups, so a name whose first description is in the other group gives
    // nothing.
    return clock != nullptr && clock->gruppe == group + 1 ? clock : nullptr;
}

int ClockChoice::IndexOf(int group, const std::string& name) const {
    const std::vector<std::string> names = Names(group);
    const auto found = std::find(names.begin(), names.end(), name);
    // Offset 2 in the names gives index 3; the 0 for a missing name is what Chosen rejects.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

bool ClockChoice::ApplyNamed(const std::string& name, ProjectState& state) const {
    for (int group = 0; group < kGroups; ++group) {
        if (IsGroupShown(group) && Apply(group, IndexOf(group, name), state))
            return true;
    }
    return false;
}

std::string ClockChoice::ClockTypeFor(const std::string& fileType,
                                      const std::string& clockTypeMapPath) const {
    // An exact match in either group is tried first, so it wins over a merely accepted clock
    // earlier in the catalogue.
    for (int group = 0; group < kGroups; ++group) {
        if (IsGroupShown(group) && IndexOf(group, fileType) > 0)
            return fileType;
    }
    for (int group = 0; group < kGroups; ++group) {
        if (!IsGroupShown(group))
            continue;
        for (const std::string& name : Names(group)) {
            if (AcceptsClockType(clockTypeMapPath, name, fileType))
                return name;
        }
    }
    return {};
}

ClockChoice ConfiguredClockChoice(const Configuration& config, const CVermischtes& texts) {
    const auto configText = [&](const char* key) {
        return texts.GetIniText(config.configIniPath, "MAIN", key, true);
    };
    // A CUST that is no number offers both groups.
    const std::string groups = configText("CUST");
    int count = ClockChoice::kGroups;
    // Without leading digits, or with a number too large for int, `count` keeps its 2; "1x" reads
    // as 1.
    std::from_chars(groups.data(), groups.data() + groups.size(), count);
    return ClockChoice(
        ReadClockCatalogue(ResolveInFolder(config.folders.programmOrdner, "CKG") + "/"), count,
        {configText("MAN1"), configText("MAN2")});
}

bool ClockChoice::Apply(int group, int index, ProjectState& state) const {
    const _uhrdata* clock = Chosen(group, index);
    if (clock == nullptr)
        return false;
    state.SetClockType(*clock, m_groupNames[group]);
    return true;
}

}  // namespace vorlan
