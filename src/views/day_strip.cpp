/*
 * Fills the trace strip with one day: Day turns the selected week and day into a date, BuildGrid
 * makes both grid and title from it, and a chosen column leaves as an hour.
 */
#include "views/day_strip.h"

#include "models/strip_cell_texts.h"

namespace vorlan {

DayStrip::DayStrip(ProjectState& state, ViewSelection& selection, const CVermischtes& texts,
                   QWidget* parent)
    : TraceStrip(ChartMode::Day, state, selection, texts, parent) {
    SetHeadings(ColumnHeadings(ViewKind::Day, texts, state.bezugsJahr), kSmallPoints);
    // Virtual calls made in a base constructor would not reach this class's overrides.
    Rebuild();
}

DateTime DayStrip::Day() const {
    return DayOfViewWeek(m_state.bezugsJahr, m_selection.week, m_selection.day);
}

void DayStrip::BuildGrid() {
    const DateTime day = Day();
    BuildDayGrid(m_state, m_texts, day, m_grid);
    SetTitleText(QString::fromStdString(DayViewTitle(m_texts, day, m_state.bezugsJahr)));
}

void DayStrip::ColumnReleased(int column) {
    if (!MinuteGridsExist(m_state))
        return;
    Q_EMIT hourSelected(column);
}

std::string DayStrip::ColumnName(int column) const {
    return HourSpanName(column);
}

}  // namespace vorlan
