#pragma once

#include "views/trace_strip.h"

namespace vorlan {

// The day strip: the selected day of the selected week minute by minute. A
// click on an hour asks for the hour view of that hour.
class DayStrip : public TraceStrip {
    Q_OBJECT

  public:
    DayStrip(ProjectState& state, ViewSelection& selection, const CVermischtes& texts,
             QWidget* parent = nullptr);

    // The day shown.
    DateTime Day() const;

  Q_SIGNALS:
    // An hour was clicked while the minute grids exist.
    void hourSelected(int hour);

  protected:
    void BuildGrid() override;
    void ColumnReleased(int column) override;
    std::string ColumnName(int column) const override;
};

}  // namespace vorlan
