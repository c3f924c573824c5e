/*
 * Turns a request for a chart into whole-pixel sizes, and answers from them where a cell or step
 * lies and which one is under a point. A mode picks a ChartRequest, the StripGeometry constructor
 * resolves it into a step width, a column width and a half row, and the rectangles and hit tests
 * work from those numbers alone, so they agree with each other. HorizontalScale stands apart: it
 * converts x between the chart's own pixels and a narrower display.
 */
#include "controls/strip_geometry.h"

#include <algorithm>

namespace vorlan {

namespace {

// a / b to the nearest integer, halves away from zero; a and b positive.
int RoundedQuotient(int a, int b) {
    return (2 * a + b) / (2 * b);
}

int ResolveWidth(int width) {
    return width < 0 ? kReferenceWidth + width : width;
}

int ResolveBottom(int bottom) {
    return bottom < 0 ? kReferenceHeight + bottom : bottom;
}

}  // namespace

StripGeometry::StripGeometry(const ChartRequest& request)
    : m_rows(request.rows), m_columns(request.columns), m_steps(request.steps) {
    const int width = ResolveWidth(request.width);
    const int height = ResolveBottom(request.bottom) - request.top;
    // Rounding up can push the columns past the reference width; the quotient is then cut down
    // instead. For the day chart 1260 / 24 rounds to 53, and 24 · 53 = 1272 still fits.
    int columnWidth = RoundedQuotient(width, m_columns);
    if (m_columns * columnWidth > kReferenceWidth)
        columnWidth = width / m_columns;
    // For the day chart 53 / 30 rounds to 2, but 720 steps of 2 pixels need 1440, so the step
    // falls back to 1.
    m_stepWidth = RoundedQuotient(columnWidth, m_steps);
    if (m_steps * m_columns * m_stepWidth > kReferenceWidth)
        m_stepWidth = columnWidth / m_steps;
    // Rebuilt from whole steps, so the steps tile the column without a gap and the chart can end
    // up narrower than asked: 24 · 30 = 720.
    m_columnWidth = m_steps * m_stepWidth;
    // RowHeight doubles this, so rounding can make the chart taller than asked: 210 over 4 rows
    // gives 53, then 27, hence 4 · 54 = 216.
    m_halfRow = RoundedQuotient(RoundedQuotient(height, m_rows), request.rowDivisor);
}

ChartRequest ChartRequestFor(ChartMode mode, int height) {
    switch (mode) {
        case ChartMode::Year:
            return {-20, 0, height, 4, 52, 7, 2};
        case ChartMode::Week:
            return {-20, 0, height, 4, 7, 144, 2};
        case ChartMode::Day:
            return {-20, 0, height, 4, 24, 30, 2};
        case ChartMode::Hour:
            break;
    }
    return {1200, 0, height, 4, 60, 10, 2};
}

StripGeometry StripGeometry::ForMode(ChartMode mode, int height) {
    return StripGeometry(ChartRequestFor(mode, height));
}

StripGeometry StripGeometry::ForYearColumns(int columns, int height) {
    ChartRequest request = ChartRequestFor(ChartMode::Year, height);
    request.columns = columns;
    return StripGeometry(request);
}

// Copies the sizes; resolving a request again would spread the height over the new number of rows.
StripGeometry StripGeometry::WithRows(int rows) const {
    StripGeometry geometry = *this;
    geometry.m_rows = rows;
    return geometry;
}

PixelRect StripGeometry::CellRect(int row, int column) const {
    if (row == -1 && column == -1)
        return ChartRect();
    const int left = column * m_columnWidth;
    const int top = row * RowHeight();
    return {left, top, left + m_columnWidth, top + RowHeight()};
}

PixelRect StripGeometry::StepRect(int row, int column, int step) const {
    const int left = column * m_columnWidth + step * m_stepWidth;
    const int top = row * RowHeight();
    return {left, top, left + m_stepWidth, top + m_halfRow};
}

PixelRect StripGeometry::RowRect(int row) const {
    const int top = row * RowHeight();
    return {0, top, Width(), top + RowHeight()};
}

std::optional<ChartHit> StripGeometry::HitCell(int x, int y) const {
    if (!ChartRect().Contains(x, y))
        return std::nullopt;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            if (CellRect(row, column).Contains(x, y))
                return ChartHit{row, column};
        }
    }
    return std::nullopt;
}

std::optional<ChartHit> StripGeometry::HitStep(int x, int y) const {
    if (!ChartRect().Contains(x, y))
        return std::nullopt;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            for (int step = 0; step < m_steps; ++step) {
                PixelRect rect = StepRect(row, column, step);
                rect.bottom = rect.top + RowHeight();
                if (rect.Contains(x, y))
                    return ChartHit{row, column * m_steps + step};
            }
        }
    }
    return std::nullopt;
}

HorizontalScale HorizontalScale::ToFit(int chartWidth, int room) {
    // A width of at least 1 keeps the clamp's bounds in order and the divisors of both conversions
    // above zero. A chart of 1092 in a room of 400 is shown at 546.
    chartWidth = std::max(chartWidth, 1);
    return {chartWidth, std::clamp(room, (chartWidth + 1) / 2, chartWidth)};
}

// x · shown / chart rounded half down: ceil(x · shown / chart - 1/2).
int HorizontalScale::ToShown(int chartX) const {
    const long long numerator = 2LL * chartX * m_shown - m_chart;
    const long long denominator = 2LL * m_chart;
    // Integer division truncates, so the ceiling needs its own form on each side of zero. With
    // 1092 shown as 546, x = 21 lies at 10.5 and goes to 10; ToChart(10) leads back to 21.
    const long long shown = numerator >= 0 ? (numerator + denominator - 1) / denominator
                                           : -((-numerator) / denominator);
    return static_cast<int>(shown);
}

PixelRect HorizontalScale::ToShown(const PixelRect& rect) const {
    return {ToShown(rect.left), rect.top, ToShown(rect.right), rect.bottom};
}

// floor((x + 1/2) · chart / shown).
int HorizontalScale::ToChart(int shownX) const {
    const long long numerator = (2LL * shownX + 1) * m_chart;
    const long long denominator = 2LL * m_shown;
    return static_cast<int>(numerator >= 0 ? numerator / denominator
                                           : -((-numerator + denominator - 1) / denominator));
}

int GridStepOfChartStep(ChartMode mode, const StripGeometry& geometry, int chartStep) {
    switch (mode) {
        case ChartMode::Day:
            // Chart step 45 stands for minute 90.
            return chartStep * 2;
        case ChartMode::Hour:
            return chartStep / geometry.Steps();
        default:
            return chartStep;
    }
}

}  // namespace vorlan
