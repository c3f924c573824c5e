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
    const std::vector<int> small = {10, 10, 10};
    const FittedColumns fitted = FitColumnWidths({50, 60, 70}, small, 200);
    // 200 - 180 - 20 = 0 left: nothing changes.
    EXPECT_EQ(fitted.widths, (std::vector<int>{50, 60, 70}));
    EXPECT_EQ(fitted.tableNarrowing, 0);

    // 300 - 180 - 20 = 100 over three columns: 33 each, and the table gives up one pixel.
    const FittedColumns wider = FitColumnWidths({50, 60, 70}, small, 300);
    EXPECT_EQ(wider.widths, (std::vector<int>{83, 93, 103}));
    EXPECT_EQ(wider.tableNarrowing, 1);
}

TEST(ColumnWidthsTest, NoColumnCutsItsTexts) {
    struct Case {
        const char* what;
        std::vector<int> widths, textWidths;
        int tableWidth;
        std::vector<int> expected;
        int narrowing;
    };
    const Case cases[] = {
        // The second column needs 20 more; the third has the most room and gives it.
        {"room elsewhere", {50, 30, 100}, {40, 50, 40}, 200, {50, 50, 80}, 0},
        // Equal room: the leftmost gives first, one pixel at a time.
        {"equal room", {60, 30, 60}, {40, 33, 40}, 170, {58, 33, 59}, 0},
        // A negative share narrows every column; the texts still win, the table scrolls.
        {"too narrow", {50, 50}, {45, 45}, 100, {45, 45}, -10},
    };
    for (const Case& c : cases) {
        const FittedColumns fitted = FitColumnWidths(c.widths, c.textWidths, c.tableWidth);
        EXPECT_EQ(fitted.widths, c.expected) << c.what;
        EXPECT_EQ(fitted.tableNarrowing, c.narrowing) << c.what;
    }
}

}  // namespace
}  // namespace vorlan
