#pragma once

#include "views/trace_strip.h"

namespace vorlan {

// The week strip: the selected week (`gewaehlteWoche`) in 10-minute steps, Monday first.
class WeekStrip : public TraceStrip {
    Q_OBJECT

  public:
    WeekStrip(ProjectState& state, const CVermischtes& texts, QWidget* parent = nullptr);

  Q_SIGNALS:
    // A day (0 = Monday) was clicked while the minute grids exist; `gewaehlterTag` is set.
    void daySelected(int day);

  protected:
    void BuildGrid() override;
    void ColumnReleased(int column) override;
};

}  // namespace vorlan
