/*
 * Moves the project description and the channel names between the project state and the copies a
 * dialog edits, and judges typed text. FromState takes a copy and ApplyTo writes it back, so a
 * copy that is dropped leaves the state untouched. ApplyTo tests nothing itself: a caller that
 * wants the length limit kept has to ask Check first.
 */
#include "project/settings_copies.h"

#include <algorithm>
#include <string_view>

#include "resources/utf8.h"

namespace vorlan {

namespace {

// Looks at single bytes. Every byte of a multi-byte UTF-8 character lies outside these ranges, so
// a name with "ä" is refused.
bool IsChannelNameChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' ||
           c == '-';
}

// "%1" of a validation message replaced by the number.
std::string WithNumber(std::string_view pattern, int number) {
    std::string text(pattern);
    const auto at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

}  // namespace

bool WithinTypingLimit(const std::string& previous, const std::string& next, int limit) {
    const std::size_t length = Utf8Length(next);
    // With limit 20 and a previous text of 25 characters, 24 or 25 pass and 26 is refused.
    return length <= static_cast<std::size_t>(limit) || length <= Utf8Length(previous);
}

bool IsChannelNameText(const std::string& text) {
    return std::ranges::all_of(text, IsChannelNameChar);
}

std::string ClockSpelling(const std::string& text) {
    static constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
        {"\u00e4", "ae"}, {"\u00f6", "oe"}, {"\u00fc", "ue"}, {"\u00c4", "Ae"},
        {"\u00d6", "Oe"}, {"\u00dc", "Ue"}, {"\u00df", "ss"}};
    std::string spelled;
    for (std::size_t i = 0; i < text.size();) {
        const auto found = std::ranges::find_if(kSpellings, [&](const auto& spelling) {
            // compare stops at the end of the text, so an incomplete character there matches
            // nothing and is copied byte by byte. In "Tür" the match at index 1 adds "ue" and
            // moves on by two bytes, giving "Tuer".
            return text.compare(i, spelling.first.size(), spelling.first) == 0;
        });
        if (found != std::end(kSpellings)) {
            spelled += found->second;
            i += found->first.size();
        } else {
            spelled += text[i++];
        }
    }
    return spelled;
}

bool AcceptChannelNameEdit(const std::string& previous, const std::string& next) {
    return IsChannelNameText(next) && WithinTypingLimit(previous, next, kChannelNameMax);
}

ProjectDescription ProjectDescription::FromState(const ProjectState& state) {
    ProjectDescription copy;
    copy.Data() = state.Data();
    copy.projektName = state.projektName;
    return copy;
}

void ProjectDescription::ApplyTo(ProjectState& state) const {
    state.projektName = projektName;
    // Replaces the project data as a whole, so changes made to it in the state since FromState are
    // lost.
    state.Data() = Data();
}

ChannelNameSettings ChannelNameSettings::FromState(const ProjectState& state) {
    ChannelNameSettings settings;
    settings.kanalName = state.kanalName;
    // Only zero or not zero survives here, which is why ApplyTo looks at the state's own flag
    // again.
    std::ranges::transform(state.kanalNameGesetzt, settings.kanalNameGesetzt.begin(),
                           [](std::int32_t flag) { return flag != 0; });
    return settings;
}

std::optional<std::string> ChannelNameSettings::Check(const CVermischtes& texts) const {
    for (const std::string& name : kanalName) {
        if (Utf8Length(name) > static_cast<std::size_t>(kChannelNameMax))
            return WithNumber(texts.GetString("CHD", "8"), kChannelNameMax);
    }
    return std::nullopt;
}

// A set flag keeps the value the file gave it, so that OK without an edit changes nothing.
void ChannelNameSettings::ApplyTo(ProjectState& state) const {
    state.kanalName = kanalName;
    for (std::size_t k = 0; k < kChannels; ++k) {
        // A stored 2 stays 2 while the flag is set and becomes 0 when it is cleared; a stored 0
        // becomes 1 when set.
        std::int32_t& flag = state.kanalNameGesetzt[k];
        if (!kanalNameGesetzt[k])
            flag = 0;
        else if (flag == 0)
            flag = 1;
    }
}

}  // namespace vorlan
