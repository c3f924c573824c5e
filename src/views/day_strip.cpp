#include "views/day_strip.h"

#include "views/hour_dialog.h"

namespace vorlan {

DayStrip::DayStrip(ProjectState& state, const CVermischtes& texts, QWidget* parent)
    : TraceStrip(ChartMode::Day, state, texts, parent) {
    SetHeadings(ColumnHeadings(ViewKind::Day, texts), kSmallPoints);
    Rebuild();
}

DateTime DayStrip::Day() const {
    return DayOfViewWeek(m_state.bezugsJahr, m_state.gewaehlteWoche, m_state.gewaehlterTag);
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
    HourDialog dialog(m_state, m_texts, Day(), column, this);
    dialog.exec();
}

}  // namespace vorlan
