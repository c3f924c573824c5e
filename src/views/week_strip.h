#pragma once

#include "views/trace_strip.h"

class QPushButton;

namespace vorlan {

// The week strip: the selected week in 10-minute steps, Monday first. Two
// buttons beside the title step to the previous and the next week, up to week 53 of a year that
// has one.
class WeekStrip : public TraceStrip {
    Q_OBJECT

  public:
    WeekStrip(ProjectState& state, ViewSelection& selection, const CVermischtes& texts,
              QWidget* parent = nullptr);

    QPushButton& PreviousWeekButton() { return *m_previous; }
    QPushButton& NextWeekButton() { return *m_next; }

  Q_SIGNALS:
    // A day (0 = Monday) was clicked while the minute grids exist; the selection's day is set.
    void daySelected(int day);
    // A week button was pressed; the selection's week is set to `week`.
    void weekSelected(int week);

  protected:
    void BuildGrid() override;
    void ColumnReleased(int column) override;
    std::string ColumnName(int column) const override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPushButton* WeekButton(const char* name, int tipKey, int step);
    void PlaceWeekButtons();

    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
};

}  // namespace vorlan
