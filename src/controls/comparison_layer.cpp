/*
 * Paints a band along the bottom of each shown channel row wherever its marks are not zero. A year
 * chart reads one mark per column; the other modes gather, for each chart step, the marks of the
 * grid steps it covers, so one differing grid step is enough to colour it. No state is kept
 * between calls.
 */
#include "controls/comparison_layer.h"

#include <QPainter>

#include <algorithm>

#include "controls/qt_bridge.h"

namespace vorlan {

namespace {

// Tests from inclusive to exclusive, cut to the row's length; steps past its end count as
// unmarked.
bool Marked(const std::vector<std::uint8_t>& row, int from, int to) {
    for (int step = std::max(from, 0); step < to && step < static_cast<int>(row.size()); ++step) {
        if (row[static_cast<std::size_t>(step)] != 0)
            return true;
    }
    return false;
}

}  // namespace

PixelRect ComparisonBand(const StripGeometry& geometry, int row, int left, int right) {
    const PixelRect inset = geometry.RowRect(row).Inset(1);
    // A row height of 20 gives 4 pixels; 10 would give 2 and is raised to 3.
    const int height = std::max(3, geometry.RowHeight() / 5);
    return {left, inset.bottom - height, right, inset.bottom};
}

void PaintComparisonLayer(QPainter& painter, const StripGeometry& geometry, ChartMode mode,
                          const ComparisonMarks& marks, const std::array<bool, kChannels>& shown,
                          const ColourTable& colours) {
    const QColor colour = ToQColor(colours[ColourKey::FEHLER]);
    // marks and shown hold kChannels entries, so further chart rows are not looked up.
    const int rows = std::min(geometry.Rows(), kChannels);
    const int chartSteps = geometry.Columns() * geometry.Steps();
    for (int row = 0; row < rows; ++row) {
        const auto& rowMarks = marks[static_cast<std::size_t>(row)];
        if (!shown[static_cast<std::size_t>(row)] || rowMarks.empty())
            continue;
        if (mode == ChartMode::Year) {
            for (int column = 0; column < geometry.Columns(); ++column) {
                if (!Marked(rowMarks, column, column + 1))
                    continue;
                const PixelRect cell = geometry.CellRect(row, column);
                const PixelRect band = ComparisonBand(geometry, row, cell.left + 1, cell.right - 1);
                painter.fillRect(QRect(band.left, band.top, band.Width(), band.Height()), colour);
            }
            continue;
        }
        for (int step = 0; step < chartSteps; ++step) {
            const int from = GridStepOfChartStep(mode, geometry, step);
            const int to = step + 1 < chartSteps ? GridStepOfChartStep(mode, geometry, step + 1)
                                                 : static_cast<int>(rowMarks.size());
            // Where the chart is finer than the grid, neighbouring chart steps can share a grid
            // step: from 5 to 5 would be empty, so step 5 itself is tested.
            if (!Marked(rowMarks, from, std::max(to, from + 1)))
                continue;
            const PixelRect cell =
                geometry.StepRect(row, step / geometry.Steps(), step % geometry.Steps());
            const PixelRect band = ComparisonBand(geometry, row, cell.left, cell.right);
            painter.fillRect(QRect(band.left, band.top, band.Width(), band.Height()), colour);
        }
    }
}

}  // namespace vorlan
