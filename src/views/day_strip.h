#pragma once

#include "views/trace_strip.h"

namespace vorlan {

// The day strip: the selected day (`gewaehlterTag` of `gewaehlteWoche`) minute by minute. A
// click on an hour opens the hour view of that hour.
class DayStrip : public TraceStrip {
    Q_OBJECT

  public:
    DayStrip(ProjectState& state, const CVermischtes& texts, QWidget* parent = nullptr);

    // The day shown.
    DateTime Day() const;

  Q_SIGNALS:
    // An hour was clicked while the minute grids exist; emitted before the hour view opens.
    void hourSelected(int hour);

  protected:
    void BuildGrid() override;
    void ColumnReleased(int column) override;
};

}  // namespace vorlan
