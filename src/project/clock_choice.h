#pragma once

#include <array>
#include <string>
#include <vector>

#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"

namespace vorlan {

// The clock type choice: the catalogue split into its two groups, each offered in its own list
// behind a placeholder item.
class ClockChoice {
  public:
    static constexpr int kGroups = 2;

    // `groupCount` is the configured number of groups (CUST); 1 offers only the first group,
    // anything else both. `groupNames` are MAN1 and MAN2.
    ClockChoice(CUhrenList catalogue, int groupCount, std::array<std::string, kGroups> groupNames);

    bool IsGroupShown(int group) const { return group == 0 || m_groupCount != 1; }
    const std::string& GroupName(int group) const { return m_groupNames.at(group); }
    // The clock names of a group (0 or 1) in catalogue order, without the placeholder.
    std::vector<std::string> Names(int group) const;

    // The clock picked in a group's list: `index` counts the placeholder as item 0. Nothing
    // for the placeholder, no selection (-1) or a clock that is not in that group.
    const _uhrdata* Chosen(int group, int index) const;

    // The list index (the placeholder counting as 0) of the clock `name` in a group: the clock
    // the list opens with. 0 when the group does not hold it, as for an empty name.
    int IndexOf(int group, const std::string& name) const;

    // Makes the clock picked in a group's list the project's clock type, with the group's name.
    // False, and the state untouched, when `Chosen` finds nothing there.
    bool Apply(int group, int index, ProjectState& state) const;
    // Makes the clock `name` of a shown group the project's clock type without a choice. False,
    // and the state untouched, when no shown group holds it.
    bool ApplyNamed(const std::string& name, ProjectState& state) const;
    // The clock type a project file of `fileType` opens with: that type when a shown group holds
    // it, else the first shown clock the clock type map (at `clockTypeMapPath`) lets open it;
    // empty when none can.
    std::string ClockTypeFor(const std::string& fileType,
                             const std::string& clockTypeMapPath) const;

  private:
    CUhrenList m_catalogue;
    int m_groupCount;
    std::array<std::string, kGroups> m_groupNames;
};

// The clock type choice as the program's configuration offers it: the catalogue of the CKG
// folder, the groups of CUST and their names MAN1 and MAN2 (section MAIN of CONFIG.INI).
ClockChoice ConfiguredClockChoice(const Configuration& config, const CVermischtes& texts);

}  // namespace vorlan
