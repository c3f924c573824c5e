#include "models/column_widths.h"

#include <algorithm>
#include <string>
#include <vector>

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
        // A share of -2.5 rounds down, so that the columns never end wider than the table.
        {"negative fraction", {50, 50}, {10, 10}, 115, {47, 47}, 1},
    };
    for (const Case& c : cases) {
        const FittedColumns fitted = FitColumnWidths(c.widths, c.textWidths, c.tableWidth);
        EXPECT_EQ(fitted.widths, c.expected) << c.what;
        EXPECT_EQ(fitted.tableNarrowing, c.narrowing) << c.what;
    }
}

// Width of a header as one character per pixel, the widest line counting.
int LineWidth(const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n');; end = text.find('\n', start)) {
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        widest = std::max(widest, static_cast<int>(stop - start));
        if (end == std::string::npos)
            return widest;
        start = end + 1;
    }
}

TEST(ColumnWidthsTest, HeaderBreaksAtItsBestSpace) {
    EXPECT_EQ(BrokenHeader("Channel 2", LineWidth), "Channel\n2");
    EXPECT_EQ(BrokenHeader("Start of the day", LineWidth), "Start of\nthe day");
    EXPECT_EQ(BrokenHeader("Schaltzustand", LineWidth), "Schaltzustand");
    EXPECT_EQ(BrokenHeader("n-ter\nWochentag", LineWidth), "n-ter\nWochentag");
}

TEST(ColumnWidthsTest, HeadersBreakOnlyWhereTheTableIsShortOfRoom) {
    const auto column = [](int width, const char* header) {
        ColumnTexts texts;
        texts.width = width;
        texts.header = header;
        texts.brokenHeader = BrokenHeader(header, LineWidth);
        texts.textWidth = ColumnTextWidth(LineWidth(texts.header), 0);
        texts.brokenTextWidth = ColumnTextWidth(LineWidth(texts.brokenHeader), 0);
        return texts;
    };
    // Text widths (with the margin of 6): 15 and 18 on one line, 13 and 12 broken.
    const std::vector<ColumnTexts> columns = {column(30, "Channel 2"), column(20, "Start of day")};
    struct Case {
        const char* what;
        int tableWidth;
        std::vector<std::string> headers;
        std::vector<int> widths;
        int narrowing;
    };
    const Case cases[] = {
        {"room for the reference widths", 70, {"Channel 2", "Start of day"}, {30, 20}, 0},
        {"room for whole headers", 53, {"Channel 2", "Start of day"}, {15, 18}, 0},
        // The second header gains the more by breaking.
        {"one header breaks", 50, {"Channel 2", "Start\nof day"}, {18, 12}, 0},
        {"both break", 45, {"Channel\n2", "Start\nof day"}, {13, 12}, 0},
        {"still too narrow: it scrolls", 40, {"Channel\n2", "Start\nof day"}, {13, 12}, -5},
    };
    for (const Case& c : cases) {
        const FittedColumns fitted = FitColumns(columns, c.tableWidth);
        EXPECT_EQ(fitted.headers, c.headers) << c.what;
        EXPECT_EQ(fitted.widths, c.widths) << c.what;
        EXPECT_EQ(fitted.tableNarrowing, c.narrowing) << c.what;
    }
}

}  // namespace
}  // namespace vorlan
