/*
 * Works out what the entry list would look like after one channel is copied onto or swapped with
 * another, and applies it when nothing speaks against it. The plan is made on a copy of the
 * entries and tested there, so a refusal leaves the editor untouched. The refusal text doubles as
 * the verdict: CopyChannel goes ahead only when it is empty.
 */
#include "models/channel_copy.h"

#include <array>

#include "models/clock_editor.h"

namespace vorlan {

namespace {

std::string Text(const CClockEditor& editor, const char* section, int key) {
    return editor.Texts().GetString(section, std::to_string(key));
}

// "%1" and "%2" of a text replaced by the channel numbers counted from 1.
std::string WithChannels(std::string text, int first, int second) {
    // Only the first occurrence of each mark is replaced. Channels 0 and 2 turn "%1" into "1" and
    // "%2" into "3".
    for (const auto& [mark, channel] : {std::pair{"%1", first}, std::pair{"%2", second}}) {
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, 2, std::to_string(channel + 1));
    }
    return text;
}

// The first channel with more than one period entry, if any.
std::optional<int> ChannelWithTwoPeriods(const std::vector<m_felder>& entries, int channels) {
    // The answer is the channel that first reaches two in entry order, not the lowest number: with
    // periods on {0,3}, {3} and {0} it is 3.
    std::array<int, kChannels> periods{};
    for (const m_felder& entry : entries) {
        if (entry.art != art::kPeriod)
            continue;
        for (int k = 0; k < channels; ++k) {
            if (entry.kanal[static_cast<std::size_t>(k)] != 0 &&
                ++periods[static_cast<std::size_t>(k)] > 1)
                return k;
        }
    }
    return std::nullopt;
}

bool AnyConflict(const CClockEditor& editor, const std::vector<m_felder>& entries,
                 const std::vector<m_felder>& before) {
    if (!editor.Family().checkConflict)
        return false;
    // Entries are compared by position, so both lists need the same length and order. Unchanged
    // entries are not tested themselves, so a clash between two of them does not block the copy.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] != before[i] && !EntryFitsBeside(entries[i], entries, static_cast<int>(i)))
            return true;
    }
    return false;
}

}  // namespace

ChannelCopyPlan PlanChannelCopy(const CClockEditor& editor, const ChannelCopy& copy) {
    const std::vector<m_felder>& before = editor.Entries();
    ChannelCopyPlan plan{before, {}};
    const int channels = editor.Channels();
    if (copy.from == copy.to || copy.from < 0 || copy.to < 0 || copy.from >= channels ||
        copy.to >= channels) {
        plan.refusal = WithChannels(Text(editor, "KANALKOPIE", 7), copy.from, copy.to);
        return plan;
    }
    const auto a = static_cast<std::size_t>(copy.from);
    const auto b = static_cast<std::size_t>(copy.to);
    // With channels 0 and 1, an entry on {1,0,0,0} becomes {1,1,0,0} by copying and {0,1,0,0} by
    // swapping.
    for (m_felder& entry : plan.entries) {
        if (copy.swap)
            std::swap(entry.kanal[a], entry.kanal[b]);
        else if (entry.kanal[a] != 0)
            entry.kanal[b] = 1;
    }
    if (plan.entries == before) {
        plan.refusal = WithChannels(Text(editor, "KANALKOPIE", 8), copy.from, copy.to);
        return plan;
    }
    // The whole plan is counted, not the difference. PlacesOf leaves out channels whose write box
    // is clear, so copying onto such a channel costs no place.
    int places = 0;
    for (const m_felder& entry : plan.entries)
        places += editor.PlacesOf(entry);
    if (places > editor.State().maxPlaetze) {
        plan.refusal = Text(editor, "ALL", 20);
        plan.placeLimit = true;
    } else if (const std::optional<int> twice = editor.Family().periodChannels
                                                    ? ChannelWithTwoPeriods(plan.entries, channels)
                                                    : std::nullopt) {
        // Channel 2, for example, gives key 16.
        plan.refusal = Text(editor, "NEU", 14 + *twice);
    } else if (AnyConflict(editor, plan.entries, before)) {
        plan.refusal = Text(editor, "PROMPTS", 11);
    }
    return plan;
}

bool CopyChannel(CClockEditor& editor, const ChannelCopy& copy) {
    const ChannelCopyPlan plan = PlanChannelCopy(editor, copy);
    if (!plan.refusal.empty()) {
        if (plan.placeLimit)
            editor.Port().Beep();
        editor.Port().ShowMessage(plan.refusal, MessageIcon::Warning);
        return false;
    }
    editor.RestoreEntries(plan.entries);
    return true;
}

std::vector<std::string> ChannelChoices(const CClockEditor& editor) {
    std::vector<std::string> choices;
    const ProjectState& state = editor.State();
    // The position in the list is the channel number counted from 0, while the keys of JAHR start
    // at 1.
    for (int k = 0; k < editor.Channels(); ++k) {
        std::string choice = editor.Texts().GetString("JAHR", std::to_string(k + 1));
        const std::string& name = state.kanalName[static_cast<std::size_t>(k)];
        if (!name.empty())
            choice += " (" + name + ")";
        choices.push_back(choice);
    }
    return choices;
}

}  // namespace vorlan
