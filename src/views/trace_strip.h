#pragma once

#include "views/calendar_strip.h"

namespace vorlan {

// What the week and day strips share: a trace grid of their own, rebuilt from the minute grids.
//
//   strip.Rebuild();   // after a recalculation or a change of the selected week or day
class TraceStrip : public CalendarStrip {
    Q_OBJECT

  public:
    TraceStrip(ChartMode mode, ProjectState& state, ViewSelection& selection,
               const CVermischtes& texts, QWidget* parent = nullptr);

    // Samples the grid anew for the selection, keeps the switches.
    void Rebuild();

  protected:
    // Fills the grid and the title for the current selection.
    virtual void BuildGrid() = 0;

    QString TipText(int row, int index) const override;
    std::string CellContent(int row, int column) const override;

    TraceGrid m_grid{};
};

}  // namespace vorlan
