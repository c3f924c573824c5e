#include "models/column_widths.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vorlan {

int ColumnWidth(const MeasuredColumn& column, int schriftQuotient) {
    int width = column.headerWidth;
    if (column.sampleWidth > 0 && schriftQuotient > 0) {
        const auto scaled =
            static_cast<int>(std::lround(column.sampleWidth * 190.0 / schriftQuotient));
        width = std::max(width, scaled);
    }
    return std::max(30, width + column.adjust);
}

FittedColumns FitColumnWidths(const std::vector<int>& widths, int tableWidth) {
    FittedColumns fitted{widths, 0};
    if (widths.empty())
        return fitted;
    const int used = std::accumulate(widths.begin(), widths.end(), 0);
    const double share = static_cast<double>(tableWidth - used - 20) / widths.size();
    const double whole = std::trunc(share);
    for (int& width : fitted.widths)
        width += static_cast<int>(whole);
    fitted.tableNarrowing = static_cast<int>(std::lround(widths.size() * (share - whole)));
    return fitted;
}

}  // namespace vorlan
