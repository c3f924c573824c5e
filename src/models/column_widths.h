#pragma once

#include <vector>

namespace vorlan {

// A column as the table measured it in its default font: its header (the wider line when it has
// two), the widest of its samples (0 when it has none) and the editor's adjustment
// (ColumnWidthSamples::adjust).
struct MeasuredColumn {
    int headerWidth = 0;
    int sampleWidth = 0;
    int adjust = 0;
};

// The width a column is inserted with: the header, or the larger of the header and the sample
// scaled by 190 / `schriftQuotient`, plus the adjustment; never below 30 pixels.
int ColumnWidth(const MeasuredColumn& column, int schriftQuotient);

struct FittedColumns {
    std::vector<int> widths;
    int tableNarrowing = 0;  // pixels the table window gives up so that the columns fill it
};

// Shares the space left in a table `tableWidth` pixels wide (less 20 for the scroll bar) among
// the columns: each gets the whole-pixel share, and the table is narrowed by what the fractions
// add up to.
FittedColumns FitColumnWidths(const std::vector<int>& widths, int tableWidth);

}  // namespace vorlan
