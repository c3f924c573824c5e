#include "views/trace_strip.h"

namespace vorlan {

TraceStrip::TraceStrip(ChartMode mode, ProjectState& state, const CVermischtes& texts,
                       QWidget* parent)
    : CalendarStrip(mode, state, texts, parent) {
    SetLegend(Legend(ViewKind::Week, state.modellFamilie, texts));
    Chart().SetContent({mode, &state.farben, nullptr, 0, &m_grid});
    ResetChannelSwitches();
}

void TraceStrip::Rebuild() {
    BuildGrid();
    ApplyAllSwitches();
    Chart().update();
    update();
}

void TraceStrip::ApplyChannelShown(int channel, bool shown) {
    m_grid[static_cast<std::size_t>(channel)].sichtbar = shown ? 1 : 0;
}

QString TraceStrip::TipText(int row, int index) const {
    const TraceChannel& channel = m_grid[static_cast<std::size_t>(row)];
    if (index < 0 || index >= channel.Steps())
        return {};
    return QString::fromStdString(channel.tipText[static_cast<std::size_t>(index)]);
}

}  // namespace vorlan
