#include "models/page_channels.h"

#include <algorithm>
#include <utility>

namespace vorlan {

ChannelPage::ChannelPage(int kanalAnzahl, std::array<std::string, kChannels> names,
                         std::array<std::uint8_t, kChannels> checked)
    : m_kanalAnzahl(std::clamp(kanalAnzahl, 1, kChannels)), m_names(std::move(names)) {
    for (int channel = 0; channel < kChannels; ++channel)
        m_checked[channel] = IsVisible(channel) && checked[channel] != 0;
    // The only channel of a one-channel clock is the entry's channel.
    if (m_kanalAnzahl == 1)
        m_checked[0] = true;
}

void ChannelPage::SetChecked(int channel, bool checked) {
    if (IsVisible(channel))
        m_checked[channel] = checked;
}

void ChannelPage::CheckAll() {
    m_checked.fill(true);
}

// Only the boxes next hands on count: a hidden box the all-channels button checked would
// otherwise let an entry without any channel through.
bool ChannelPage::NextEnabled() const {
    return std::ranges::any_of(Channels(), [](std::uint8_t checked) { return checked != 0; });
}

std::array<std::uint8_t, kChannels> ChannelPage::Channels() const {
    std::array<std::uint8_t, kChannels> flags{};
    for (int channel = 0; channel < m_kanalAnzahl; ++channel)
        flags[channel] = m_checked[channel] ? 1 : 0;
    return flags;
}

}  // namespace vorlan
