#include "views/week_strip.h"

namespace vorlan {

WeekStrip::WeekStrip(ProjectState& state, const CVermischtes& texts, QWidget* parent)
    : TraceStrip(ChartMode::Week, state, texts, parent) {
    SetHeadings(ColumnHeadings(ViewKind::Week, texts), kLabelPoints);
    Rebuild();
}

void WeekStrip::BuildGrid() {
    BuildWeekGrid(m_state, m_texts, m_state.gewaehlteWoche, m_grid);
    SetTitleText(QString::fromStdString(WeekTitle(m_texts, m_state.gewaehlteWoche)));
    Chart().SetCurrentColumn(m_state.gewaehlterTag);
}

void WeekStrip::ColumnReleased(int column) {
    if (!MinuteGridsExist(m_state))
        return;
    m_state.gewaehlterTag = column;
    Q_EMIT daySelected(column);
}

}  // namespace vorlan
