#pragma once

// The geometry of the strip chart: rows of channels over columns of time, each column divided
// into equal steps. Plain integer code, the same for the screen, the command line and tests.
// Rectangles are in the chart's own coordinates (0, 0 is its top-left corner), right and
// bottom exclusive.

#include <optional>

namespace vorlan {

// What a chart draws: year cells or the trace of the week, the day or the hour.
enum class ChartMode { Year = 1, Week = 2, Day = 3, Hour = 4 };

// The reference screen the layout is worked out on.
inline constexpr int kReferenceWidth = 1280;
inline constexpr int kReferenceHeight = 1024;

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PixelRect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    PixelRect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A cell or step under a point: the row and the column, or the running step within the row.
struct ChartHit {
    int row = 0;
    int index = 0;
    friend bool operator==(const ChartHit&, const ChartHit&) = default;
};

// How a chart is asked for: a width below 0 means the reference width plus that value, a
// bottom edge below 0 the reference height plus that value.
struct ChartRequest {
    int width = 0;
    int top = 0;
    int bottom = 0;
    int rows = 4;
    int columns = 0;
    int steps = 0;
    int rowDivisor = 2;
};

class StripGeometry {
  public:
    StripGeometry() = default;
    explicit StripGeometry(const ChartRequest& request);

    // The chart of each view, as the views place it (height is the chart's requested height).
    static StripGeometry ForMode(ChartMode mode, int height);
    // The year chart with one column for each week of the year (52 to 54).
    static StripGeometry ForYearColumns(int columns, int height);
    // The same chart with `rows` rows of the same height: the chart of a clock with fewer
    // channels.
    StripGeometry WithRows(int rows) const;

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int Steps() const { return m_steps; }
    int ColumnWidth() const { return m_columnWidth; }
    int StepWidth() const { return m_stepWidth; }
    int HalfRow() const { return m_halfRow; }
    int RowHeight() const { return 2 * m_halfRow; }
    int Width() const { return m_columns * m_columnWidth; }
    int Height() const { return m_rows * RowHeight(); }

    // (-1, -1) gives the whole chart.
    PixelRect CellRect(int row, int column) const;
    // The upper half of the row over one step.
    PixelRect StepRect(int row, int column, int step) const;
    PixelRect RowRect(int row) const;
    PixelRect ChartRect() const { return {0, 0, Width(), Height()}; }

    // The cell (row, column) under a point of the chart, nothing outside every cell.
    std::optional<ChartHit> HitCell(int x, int y) const;
    // The step under a point, each step taken over the full row height: (row, column × steps
    // + step).
    std::optional<ChartHit> HitStep(int x, int y) const;

  private:
    int m_rows = 0;
    int m_columns = 0;
    int m_steps = 0;
    int m_columnWidth = 0;
    int m_stepWidth = 0;
    int m_halfRow = 0;
};

// A chart shown narrower than its layout: its x positions squeezed in proportion, its y
// positions as they are. The drawing, the hit tests and the shapes keep working on the
// chart's own geometry; only the screen shows it narrower. 1:1 where the chart fits.
class HorizontalScale {
  public:
    HorizontalScale() = default;
    // The chart `chartWidth` pixels wide in a room `room` wide: as wide as the room, but never
    // wider than the chart and never narrower than half of it (below that the room scrolls).
    static HorizontalScale ToFit(int chartWidth, int room);

    int ChartWidth() const { return m_chart; }
    int ShownWidth() const { return m_shown; }
    bool Squeezed() const { return m_shown < m_chart; }
    // Where a chart x lies on the screen; a chart rectangle covers the pixels from ToShown of
    // its left to ToShown of its right edge, so neighbouring cells neither overlap nor part.
    int ToShown(int chartX) const;
    PixelRect ToShown(const PixelRect& rect) const;
    // The chart x under the middle of a shown pixel: a pixel lies in ToShown(rect) exactly when
    // ToChart of it lies in rect.
    int ToChart(int shownX) const;

  private:
    HorizontalScale(int chart, int shown) : m_chart(chart), m_shown(shown) {}

    int m_chart = 1;
    int m_shown = 1;
};

// The configuration of each mode: columns, steps per column and requested width.
ChartRequest ChartRequestFor(ChartMode mode, int height);

// The step of the view's grid a running chart step stands for: the day chart draws two
// minutes per step, the hour chart one minute per column.
int GridStepOfChartStep(ChartMode mode, const StripGeometry& geometry, int chartStep);

}  // namespace vorlan
