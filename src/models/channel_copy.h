#pragma once

// "Kanal kopieren…": the program of one channel onto another, or two channels exchanged, as
// one change of the project. Installers give two channels (two sides of a building) the same
// program this way.

#include <optional>
#include <string>
#include <vector>

#include "project/entry.h"

namespace vorlan {

class CClockEditor;

// Channels count 0..3.
struct ChannelCopy {
    int from = 0;
    int to = 1;
    // false: every entry of `from` switches `to` as well, and `to` keeps its own entries;
    // true: the two channels exchange their entries.
    bool swap = false;
    friend bool operator==(const ChannelCopy&, const ChannelCopy&) = default;
};

// The entries as they would be after the copy, or the text that tells why it cannot be made:
// a channel the clock does not have or the same channel twice, nothing to copy, more places
// than the clock has (key 20 of ALL), a second period on one channel in the families that allow
// one (keys 14..17 of NEU), two entries of one function on a channel and a day where the family
// forbids it (key 11 of PROMPTS).
struct ChannelCopyPlan {
    std::vector<m_felder> entries;
    std::string refusal;      // empty when the copy can be made
    bool placeLimit = false;  // the refusal is the place limit, which the program beeps for
};
ChannelCopyPlan PlanChannelCopy(const CClockEditor& editor, const ChannelCopy& copy);

// Makes the copy in the editor, its places counted afresh; a refusal is shown to the user
// (beeping for the place limit) and changes nothing. True when the entries changed.
bool CopyChannel(CClockEditor& editor, const ChannelCopy& copy);

// What the dialog offers: the clock's channels with their names, as "Kanal 1 (Licht)".
std::vector<std::string> ChannelChoices(const CClockEditor& editor);

}  // namespace vorlan
