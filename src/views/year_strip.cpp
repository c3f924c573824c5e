/*
 * Shows the reference year with one column per week and turns a click into the selected week.
 * Columns count from 0 and the selection holds view weeks, so FirstViewWeek is subtracted on the
 * way to the chart and added on the way back. The grid is filled from outside through Grid(),
 * after which Refresh must run.
 */
#include "views/year_strip.h"

#include "controls/qt_bridge.h"
#include "models/strip_cell_texts.h"

namespace vorlan {

YearStrip::YearStrip(ProjectState& state, ViewSelection& selection, const CVermischtes& texts,
                     QWidget* parent)
    : CalendarStrip(ChartMode::Year, state, selection, texts, parent) {
    UseTitleButton();
    SetMonths(MonthSpans(texts, state.bezugsJahr));
    SetHeadings(ColumnHeadings(ViewKind::Year, texts, state.bezugsJahr), kSmallPoints);
    SetRowLabel(UiText(texts, "ALL", "16"));
    SetLegend(Legend(ViewKind::Year, state.modellFamilie, texts));
    ResetChannelSwitches();
    Refresh();
}

void YearStrip::Refresh() {
    SetMonths(MonthSpans(m_texts, m_state.bezugsJahr));
    SetTitleText(QString::fromStdString(YearTitle(m_texts, m_state.bezugsJahr)));
    const int year = m_state.bezugsJahr;
    Chart().SetCurrentColumn(m_selection.week - FirstViewWeek(year));
    // The chart gets the addresses of the colours and the grid; the grid is a member and stays in
    // place while the strip exists.
    Chart().SetContent({ChartMode::Year, &m_state.farben, &m_grid, m_selection.week, nullptr,
                        ShownChannels(), year});
    update();
}

QString YearStrip::TipText(int row, int index) const {
    return QString::fromStdString(
        m_grid[static_cast<std::size_t>(row)].tipText[static_cast<std::size_t>(index)]);
}

void YearStrip::ColumnReleased(int column) {
    if (!MinuteGridsExist(m_state))
        return;
    m_selection.week = column + FirstViewWeek(m_state.bezugsJahr);
    // Refreshing before the signal lets receivers find the strip already on the new week.
    Refresh();
    Q_EMIT weekSelected(m_selection.week);
}

std::string YearStrip::ColumnName(int column) const {
    const int year = m_state.bezugsJahr;
    return YearColumnName(m_texts, CalendarWeekOfViewWeek(year, column + FirstViewWeek(year)));
}

std::string YearStrip::CellContent(int row, int column) const {
    return YearCellContent(m_texts, m_grid[static_cast<std::size_t>(row)], column);
}

}  // namespace vorlan
