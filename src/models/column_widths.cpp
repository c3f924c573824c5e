/*
 * Works out pixel widths for table columns. ColumnWidth and ColumnTextWidth turn measured headers
 * and samples into a starting width and a lower limit. FitColumns breaks headers while the limits
 * together exceed the room, then passes both lists to FitColumnWidths, which shares out the free
 * pixels evenly and repairs columns that fell below their limit. The lists are paired by index,
 * and no state is kept between calls.
 */
#include "models/column_widths.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

namespace vorlan {

namespace {

int ScaledSample(const MeasuredColumn& column, int schriftQuotient) {
    if (column.sampleWidth <= 0 || schriftQuotient <= 0)
        return 0;
    return static_cast<int>(std::lround(column.sampleWidth * 190.0 / schriftQuotient));
}

// Widens the columns below their text width, one pixel at a time taken from the column with
// the most room to spare (the leftmost of equals); stops taking when no column has room.
void KeepTextsWhole(std::vector<int>& widths, const std::vector<int>& textWidths) {
    int missing = 0;
    for (std::size_t c = 0; c < widths.size() && c < textWidths.size(); ++c) {
        if (widths[c] < textWidths[c]) {
            missing += textWidths[c] - widths[c];
            widths[c] = textWidths[c];
        }
    }
    // Each pass takes back one pixel added above, so the sum returns to its old value if there is
    // room. Widths 50, 40, 10 with texts 20, 20, 25 add 15 and end as 37, 38, 25.
    for (; missing > 0; --missing) {
        std::size_t roomiest = widths.size();
        int mostRoom = 0;
        for (std::size_t c = 0; c < widths.size() && c < textWidths.size(); ++c) {
            // A column exactly at its text width has room 0 and is not picked, so the taking cuts
            // no text.
            if (widths[c] - textWidths[c] > mostRoom) {
                mostRoom = widths[c] - textWidths[c];
                roomiest = c;
            }
        }
        if (roomiest == widths.size())
            return;
        --widths[roomiest];
    }
}

}  // namespace

int ColumnWidth(const MeasuredColumn& column, int schriftQuotient) {
    const int width = std::max(column.headerWidth, ScaledSample(column, schriftQuotient));
    // The floor comes after the adjustment: a width of 40 with an adjustment of -20 ends at 30.
    return std::max(30, width + column.adjust);
}

int ColumnTextWidth(int headerWidth, int cellTextWidth) {
    return std::max(headerWidth, cellTextWidth) + kColumnTextMargin;
}

FittedColumns FitColumnWidths(const std::vector<int>& widths, const std::vector<int>& textWidths,
                              int tableWidth) {
    FittedColumns fitted{widths, 0, {}};
    // Without columns the share below would divide by zero.
    if (widths.empty())
        return fitted;
    const int used = std::accumulate(widths.begin(), widths.end(), 0);
    const double share = static_cast<double>(tableWidth - used - 20) / widths.size();
    // Rounding down also holds for a negative share: three columns that are 10 pixels too wide get
    // -4 each, not -3, which leaves 2 pixels over instead of 1 too many.
    const auto whole = static_cast<int>(std::floor(share));
    for (int& width : fitted.widths)
        width += whole;
    KeepTextsWhole(fitted.widths, textWidths);
    fitted.tableNarrowing =
        tableWidth - 20 - std::accumulate(fitted.widths.begin(), fitted.widths.end(), 0);
    return fitted;
}

std::string BrokenHeader(const std::string& header,
                         const std::function<int(const std::string&)>& textWidth) {
    if (header.find('\n') != std::string::npos)
        return header;
    std::string best = header;
    int narrowest = textWidth(header);
    for (std::size_t space = header.find(' '); space != std::string::npos;
         space = header.find(' ', space + 1)) {
        const std::string first = header.substr(0, space);
        const std::string second = header.substr(space + 1);
        if (first.empty() || second.empty())
            continue;
        const int wider = std::max(textWidth(first), textWidth(second));
        // Equal widths do not replace the best, so the first of equal breaks wins and a break that
        // gains nothing is not made.
        if (wider < narrowest) {
            narrowest = wider;
            best = first + '\n' + second;
        }
    }
    return best;
}

FittedColumns FitColumns(const std::vector<ColumnTexts>& columns, int tableWidth) {
    std::vector<int> widths;
    std::vector<int> textWidths;
    std::vector<std::string> headers;
    for (const ColumnTexts& column : columns) {
        widths.push_back(column.width);
        textWidths.push_back(column.textWidth);
        headers.push_back(column.header);
    }
    const int room = tableWidth - 20;
    int needed = std::accumulate(textWidths.begin(), textWidths.end(), 0);
    while (needed > room) {
        std::size_t best = columns.size();
        int gain = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A broken header has its gain reduced to 0 and is not picked again, which ends the
            // loop. A column whose cells are as wide as its header gains nothing either.
            if (textWidths[c] - columns[c].brokenTextWidth > gain) {
                gain = textWidths[c] - columns[c].brokenTextWidth;
                best = c;
            }
        }
        if (best == columns.size())
            break;
        textWidths[best] = columns[best].brokenTextWidth;
        headers[best] = columns[best].brokenHeader;
        needed -= gain;
    }
    FittedColumns fitted = FitColumnWidths(widths, textWidths, tableWidth);
    fitted.headers = std::move(headers);
    return fitted;
}

}  // namespace vorlan
