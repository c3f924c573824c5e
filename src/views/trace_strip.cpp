/*
 * Connects the week and day strips to a trace grid held in the strip itself. The constructor hands
 * the chart a pointer to that grid, so Rebuild() only has to let the subclass refill it and then
 * ask for repainting. Tooltips and cell texts read the same grid, turning a step or a column into
 * a time according to the chart's mode.
 */
#include "views/trace_strip.h"

#include "models/strip_cell_texts.h"

namespace vorlan {

TraceStrip::TraceStrip(ChartMode mode, ProjectState& state, ViewSelection& selection,
                       const CVermischtes& texts, QWidget* parent)
    : CalendarStrip(mode, state, selection, texts, parent) {
    SetLegend(Legend(ViewKind::Week, state.modellFamilie, texts));
    Chart().SetContent({mode, &state.farben, nullptr, 0, &m_grid});
    ResetChannelSwitches();
}

void TraceStrip::Rebuild() {
    BuildGrid();
    UpdateComparisonLayer();
    Chart().update();
    update();
}

QString TraceStrip::TipText(int row, int index) const {
    const TraceChannel& channel = m_grid[static_cast<std::size_t>(row)];
    if (index < 0 || index >= channel.Steps())
        return {};
    const std::string& text = channel.tipText[static_cast<std::size_t>(index)];
    const int year = m_state.bezugsJahr;
    if (Chart().Mode() == ChartMode::Week)
        return QString::fromStdString(
            WeekStepToolTip(m_texts, year, m_selection.week, row, index, text));
    const DateTime day = DayOfViewWeek(year, m_selection.week, m_selection.day);
    return QString::fromStdString(StepToolTip(m_texts, row, day, index, text));
}

std::string TraceStrip::CellContent(int row, int column) const {
    // A week column is a day of 10-minute steps, a day column an hour of minutes.
    const bool week = Chart().Mode() == ChartMode::Week;
    const int steps = week ? kWeekStepsPerDay : 60;
    // Day column 5 reads 60 steps from step 300 and passes 300 as the last argument; a week column
    // passes 0 there.
    return TraceColumnContent(m_texts, m_grid[static_cast<std::size_t>(row)], column * steps, steps,
                              week ? 10 : 1, week ? 0 : column * 60);
}

}  // namespace vorlan
