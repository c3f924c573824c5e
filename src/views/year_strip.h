#pragma once

#include "models/year_grid.h"
#include "views/calendar_strip.h"

namespace vorlan {

// The year strip: every week that holds a day of the reference year, per channel, with month names,
// week numbers, the title button and the legend of the clock family.
//
//   editor.FillYearGrid(strip.Grid());
//   strip.Refresh();                 // switches into the grid, title, redraw
//   connect(&strip, &YearStrip::weekSelected, ...);  // the selection's week already set
class YearStrip : public CalendarStrip {
    Q_OBJECT

  public:
    YearStrip(ProjectState& state, ViewSelection& selection, const CVermischtes& texts,
              QWidget* parent = nullptr);

    YearGrid& Grid() { return m_grid; }
    // After the grid was filled or the year or selected week changed.
    void Refresh();

  Q_SIGNALS:
    // A week was clicked while the minute grids exist; the selection's week is set to it.
    void weekSelected(int week);

  protected:
    QString TipText(int row, int index) const override;
    std::string ColumnName(int column) const override;
    std::string CellContent(int row, int column) const override;
    void ColumnReleased(int column) override;

  private:
    YearGrid m_grid{};
};

}  // namespace vorlan
