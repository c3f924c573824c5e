/*
 * Computes the main form's pixel geometry from the layout rows in the project state: its scroll
 * size, the table and the three strips.
 */
#include "models/view_layout.h"

#include <algorithm>

namespace vorlan {

FormSize ScrollSize(int viewWidth, int stripsWidth, int hScrollOffset) {
    return {std::max(viewWidth, stripsWidth) + hScrollOffset, kReferenceScreenHeight - 120};
}

Band TableBand(const ProjectState& state, bool tableOnly, int visibleBottom) {
    const Band normal{state.viewLayout[0], state.viewLayout[1]};
    if (!tableOnly)
        return normal;
    return {normal.top, std::max(normal.bottom, visibleBottom)};
}

int ChannelRows(const ProjectState& state) {
    return state.kanalAnzahl >= 1 && state.kanalAnzahl <= kChannels ? state.kanalAnzahl : kChannels;
}

Band StripBand(const ProjectState& state, int strip, int rowHeight) {
    strip = std::clamp(strip, 0, kStripCount - 1);
    // Entries 0 and 1 belong to the table, so strip 1 reads 4 and 5. With two channels and rows of
    // 10 pixels, `lost` is 20: strip 1 starts 20 higher and ends 40 higher.
    const auto index = static_cast<std::size_t>(2 + 2 * strip);
    const int lost = (kChannels - ChannelRows(state)) * rowHeight;
    return {state.viewLayout[index] - strip * lost,
            state.viewLayout[index + 1] - (strip + 1) * lost};
}

int StripLeft(const ProjectState& state) {
    return state.viewLayout[8];
}

}  // namespace vorlan
