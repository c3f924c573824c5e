#include "models/column_widths.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(ColumnWidthsTest, HeaderSampleAndAdjustment) {
    // Samples scale with the font quotient; headers do not.
    EXPECT_EQ(ColumnWidth({40, 0, 0}, 120), 40);
    EXPECT_EQ(ColumnWidth({40, 60, 0}, 120), 95);
    EXPECT_EQ(ColumnWidth({40, 60, 0}, 190), 60);
    EXPECT_EQ(ColumnWidth({100, 60, -20}, 120), 80);
    EXPECT_EQ(ColumnWidth({20, 30, -50}, 120), 30);  // never narrower than 30
}

TEST(ColumnWidthsTest, TheColumnsFillTheTable) {
    const FittedColumns fitted = FitColumnWidths({50, 60, 70}, 200);
    // 200 - 180 - 20 = 0 left: nothing changes.
    EXPECT_EQ(fitted.widths, (std::vector<int>{50, 60, 70}));
    EXPECT_EQ(fitted.tableNarrowing, 0);

    // 300 - 180 - 20 = 100 over three columns: 33 each, and the table gives up one pixel.
    const FittedColumns wider = FitColumnWidths({50, 60, 70}, 300);
    EXPECT_EQ(wider.widths, (std::vector<int>{83, 93, 103}));
    EXPECT_EQ(wider.tableNarrowing, 1);
    EXPECT_EQ(279 + wider.tableNarrowing + 20, 300);
}

}  // namespace
}  // namespace vorlan
