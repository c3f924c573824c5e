#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "timecalc/cycles.h"

namespace vorlan {

inline constexpr int kChannels = 4;

// What the user edits of a project beside its entries: the three texts of the description
// dialog, the channel names with the flags that put them on the data key, and the cycle table.
// The project file, the undo history and the settings dialogs copy it as one; the project
// state and the file content carry it as their base, so its fields keep their names there.
struct ProjectData {
    std::string projektBeschreibung;
    std::string kundenName;
    std::string autor;
    std::array<std::string, kChannels> kanalName;
    std::array<std::int32_t, kChannels> kanalNameGesetzt{};
    CZyklus zyklen;

    ProjectData& Data() { return *this; }
    const ProjectData& Data() const { return *this; }

    friend bool operator==(const ProjectData&, const ProjectData&) = default;
};

}  // namespace vorlan
