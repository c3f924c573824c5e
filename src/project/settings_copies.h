#pragma once

#include <array>
#include <optional>
#include <string>

#include "project/project_state.h"
#include "resources/texts.h"

namespace vorlan {

// Limits of the settings dialogs' text fields, counted in characters.
inline constexpr int kChannelNameMax = 20;
inline constexpr int kDescriptionPersonMax = 40;  // customer and author

// Whether an edit may go from `previous` to `next` by typing: nothing may grow beyond `limit`.
// A longer text that came from a file stays as it is and may still be shortened.
bool WithinTypingLimit(const std::string& previous, const std::string& next, int limit);

// A channel name holds only the digits, the letters a to z and A to Z, the space and the minus.
bool IsChannelNameText(const std::string& text);

// The clock's spelling of a name: its display has no umlauts, so ä, ö, ü become ae, oe, ue (Ä,
// Ö, Ü: Ae, Oe, Ue) and ß becomes ss; everything else stays as it is.
std::string ClockSpelling(const std::string& text);

// Whether a channel name edit accepts the change from `previous` to `next`: only allowed
// characters, and no growth beyond the limit. A refused change restores `previous` as a whole.
bool AcceptChannelNameEdit(const std::string& previous, const std::string& next);

// The project description dialog's copy of the project, the name among it: a name given here
// is the one saving uses, so that Speichern need not ask for it again. The dialog edits the
// three texts of the project data.
struct ProjectDescription : ProjectData {
    std::string projektName;

    static ProjectDescription FromState(const ProjectState& state);
    // Writes the name and the project data back.
    void ApplyTo(ProjectState& state) const;
};

// The project name as the description dialog and the project name dialog take it.
inline constexpr int kProjectNameMax = 64;

// The channel names dialog's copy of the names and of the flags that put them on the data key.
struct ChannelNameSettings {
    std::array<std::string, kChannels> kanalName;
    std::array<bool, kChannels> kanalNameGesetzt{};

    static ChannelNameSettings FromState(const ProjectState& state);
    // The message that refuses OK while a name is longer than the limit (a name read from a
    // data key may be), else nothing: key 8 of CHD with "%1" replaced by the limit.
    std::optional<std::string> Check(const CVermischtes& texts) const;
    // Writes names and flags back.
    void ApplyTo(ProjectState& state) const;
};

}  // namespace vorlan
