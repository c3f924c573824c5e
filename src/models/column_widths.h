#pragma once

#include <functional>
#include <string>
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
    std::vector<std::string> headers;  // what each header shows (FitColumns only)
};

// A header of one line whose words may be broken into two: at the space that leaves the
// narrower wider line as `textWidth` measures it. A header that already has two lines, or
// has one word, stays as it is.
std::string BrokenHeader(const std::string& header,
                         const std::function<int(const std::string&)>& textWidth);

// A column as FitColumns weighs it: its width at the reference size, its header on one line
// and broken (BrokenHeader), and the text width (ColumnTextWidth) with either header.
struct ColumnTexts {
    int width = 0;
    std::string header;
    std::string brokenHeader;
    int textWidth = 0;
    int brokenTextWidth = 0;
};

// Shares the space left in a table `tableWidth` pixels wide (less 20 for the scroll bar) among
// the columns: each gets the whole-pixel share, and the table is narrowed by what the fractions
// add up to. A column that would then be narrower than its `textWidths` entry is widened to it,
// and the pixels are taken from the columns with the most room above their own text width;
// when there is not enough room the columns are wider than the table together (the narrowing
// is negative) and the table scrolls sideways.
FittedColumns FitColumnWidths(const std::vector<int>& widths, const std::vector<int>& textWidths,
                              int tableWidth);

// FitColumnWidths for columns whose headers may break: as long as the texts together are wider
// than the table has room for, the header whose breaking gains the most pixels is broken (the
// header row is two lines high in any case). A table that fits keeps its headers on one line.
FittedColumns FitColumns(const std::vector<ColumnTexts>& columns, int tableWidth);

}  // namespace vorlan
