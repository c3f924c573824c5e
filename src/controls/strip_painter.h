#pragma once

// The painting of the strip chart: one code path for the screen, images and the command line.
// The painter's origin is the chart's top-left corner.

#include <array>

#include "controls/strip_geometry.h"
#include "models/view_grid.h"
#include "models/year_grid.h"
#include "resources/colours.h"

class QPainter;

namespace vorlan {

// What a chart shows: the year grid with the selected week, or a trace grid, and which channel
// rows are shown (a hidden row is drawn blank). The grids belong to the view; the chart reads
// them on every paint.
struct ChartContent {
    ChartMode mode = ChartMode::Year;
    const ColourTable* colours = nullptr;
    const YearGrid* year = nullptr;
    int selectedWeek = 0;  // a view week of the reference year (year_weeks.h)
    const TraceGrid* trace = nullptr;
    std::array<bool, kChannels> shown{true, true, true, true};
    // The year mode's reference year: which week each column is and which of its days lie
    // outside the year.
    int bezugsJahr = 0;
};

// The chart's background in FEHLER with its 2-pixel frame and its column and row lines.
void DrawFrame(QPainter& painter, const StripGeometry& geometry, const ColourTable& colours);
// The rows in the chart's mode, then the column and row lines again. Nothing is drawn for rows
// without a grid.
void DrawItem(QPainter& painter, const StripGeometry& geometry, const ChartContent& content);
// DrawFrame and DrawItem: the whole chart.
void PaintChart(QPainter& painter, const StripGeometry& geometry, const ChartContent& content);

}  // namespace vorlan
