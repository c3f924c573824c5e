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

// Pixels a cell or header item needs beside its text: the item's margins and the grid line.
inline constexpr int kColumnTextMargin = 6;

// The narrowest a column may end up without cutting a text: its header (`headerWidth`, in the
// header's font) or its widest sample as the table's font shows it (`cellTextWidth`), whichever
// is wider, plus the margin. The adjustment of ColumnWidth does not lower it.
int ColumnTextWidth(int headerWidth, int cellTextWidth);

// The width a column is inserted with: the header, or the larger of the header and the sample
// scaled by 190 / `schriftQuotient`, plus the adjustment; never below 30 pixels.
int ColumnWidth(const MeasuredColumn& column, int schriftQuotient);

struct FittedColumns {
    std::vector<int> widths;
    int tableNarrowing = 0;  // pixels the table window gives up so that the columns fill it
};

// Shares the space left in a table `tableWidth` pixels wide (less 20 for the scroll bar) among
// the columns: each gets the whole-pixel share, and the table is narrowed by what the fractions
// add up to. A column that would then be narrower than its `textWidths` entry is widened to it,
// and the pixels are taken from the columns with the most room above their own text width;
// when there is not enough room the columns are wider than the table together (the narrowing
// is negative) and the table scrolls sideways.
FittedColumns FitColumnWidths(const std::vector<int>& widths, const std::vector<int>& textWidths,
                              int tableWidth);

}  // namespace vorlan
