#include "views/year_strip.h"

#include "controls/qt_bridge.h"

namespace vorlan {

YearStrip::YearStrip(ProjectState& state, const CVermischtes& texts, QWidget* parent)
    : CalendarStrip(ChartMode::Year, state, texts, parent) {
    UseTitleButton();
    SetMonths(MonthSpans(texts, state.bezugsJahr));
    SetHeadings(ColumnHeadings(ViewKind::Year, texts), kSmallPoints);
    SetRowLabel(UiText(texts, "ALL", "16"));
    SetLegend(Legend(ViewKind::Year, state.modellFamilie, texts));
    ResetChannelSwitches();
    Refresh();
}

void YearStrip::Refresh() {
    ApplyAllSwitches();
    SetMonths(MonthSpans(m_texts, m_state.bezugsJahr));
    SetTitleText(QString::fromStdString(YearTitle(m_texts, m_state.bezugsJahr)));
    Chart().SetCurrentColumn(m_state.gewaehlteWoche - 1);
    Chart().SetContent(
        {ChartMode::Year, &m_state.farben, &m_grid, m_state.gewaehlteWoche, nullptr});
    update();
}

void YearStrip::ApplyChannelShown(int channel, bool shown) {
    m_grid[static_cast<std::size_t>(channel)].sichtbar = shown ? 1 : 0;
}

QString YearStrip::TipText(int row, int index) const {
    return QString::fromStdString(
        m_grid[static_cast<std::size_t>(row)].tipText[static_cast<std::size_t>(index)]);
}

void YearStrip::ColumnReleased(int column) {
    if (!MinuteGridsExist(m_state))
        return;
    m_state.gewaehlteWoche = column + 1;
    Refresh();
    Q_EMIT weekSelected(column + 1);
}

}  // namespace vorlan
