#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "project/project_state.h"

namespace vorlan {

// The channel page of the new-entry wizard: one box per channel. Boxes of channels the clock
// does not have are hidden and cleared; the all-channels button checks every box, hidden ones
// included, and the next answer clears those again.
class ChannelPage {
  public:
    ChannelPage() = default;
    ChannelPage(int kanalAnzahl, std::array<std::string, kChannels> names,
                std::array<std::uint8_t, kChannels> checked);

    int KanalAnzahl() const { return m_kanalAnzahl; }
    const std::string& Name(int channel) const { return m_names.at(channel); }
    bool IsVisible(int channel) const { return channel >= 0 && channel < m_kanalAnzahl; }
    bool IsChecked(int channel) const { return m_checked.at(channel); }

    // The all-channels button ("1 - 4") only where it saves clicks: clocks of three or more
    // channels; its text names the clock's channels.
    bool AllButtonShown() const { return m_kanalAnzahl > 2; }
    std::string AllButtonText() const { return "1 - " + std::to_string(m_kanalAnzahl); }

    // Only visible boxes can be clicked.
    void SetChecked(int channel, bool checked);
    void CheckAll();
    // While a box of a channel the clock has is checked.
    bool NextEnabled() const;

    // The channel flags as next hands them on.
    std::array<std::uint8_t, kChannels> Channels() const;

    friend bool operator==(const ChannelPage&, const ChannelPage&) = default;

  private:
    int m_kanalAnzahl = kChannels;
    std::array<std::string, kChannels> m_names;
    std::array<bool, kChannels> m_checked{};
};

}  // namespace vorlan
