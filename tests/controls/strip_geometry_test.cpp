// The strip chart's geometry, hit tests and shape corners.

#include <QtTest>

#include "controls/strip_geometry.h"
#include "controls/strip_shapes.h"

namespace vorlan {

// Checks the pixel arithmetic behind the strip chart with plain numbers, without painting
// anything. A StripGeometry is built from a chart mode or from explicit sizes, and its column,
// step and row sizes are compared with hand-worked values. Hit tests then run the same arithmetic
// backwards from a pixel to a cell or step. HorizontalScale is laid over a geometry to check
// charts squeezed into less room, and the free corner functions are checked on fixed rectangles.
// Each test builds its own values, so the order of the slots does not matter.
class StripGeometryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per data row,
    // so both must be renamed together.
    void FourConfigurations_data();
    void FourConfigurations();
    void RoundingAndCuts_data();
    void RoundingAndCuts();
    void CellsStepsAndRows();
    void Hits_data();
    void Hits();
    void ChartStepsToGridSteps();
    void SqueezedCharts_data();
    void SqueezedCharts();
    void ShapeCorners();
};

// Sizes come from rounding in turn, not from one division. Year: 1260 / 52 = 24.2 → 24, 24 / 7 =
// 3.4 → 3, the column becomes 7 × 3 = 21 and the chart 52 × 21 = 1092 wide.
void StripGeometryTest::FourConfigurations_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("stepWidth");
    QTest::addColumn<int>("width");
    QTest::newRow("year") << 1 << 21 << 3 << 1092;
    QTest::newRow("week") << 2 << 144 << 1 << 1008;
    // 1260 / 24 rounds to 53, 53 / 30 to 2; 2 × 30 × 24 passes 1280, so the step is cut to 1.
    QTest::newRow("day") << 3 << 30 << 1 << 720;
    QTest::newRow("hour") << 4 << 20 << 2 << 1200;
}

void StripGeometryTest::FourConfigurations() {
    QFETCH(int, mode);
    QFETCH(int, columnWidth);
    QFETCH(int, stepWidth);
    QFETCH(int, width);
    // The mode travels through the table as a plain int, so the rows depend on the numeric values
    // of the ChartMode enumerators.
    const StripGeometry g = StripGeometry::ForMode(static_cast<ChartMode>(mode), 96);
    QCOMPARE(g.ColumnWidth(), columnWidth);
    QCOMPARE(g.StepWidth(), stepWidth);
    QCOMPARE(g.Width(), width);
    // The vertical sizes are the same in all four modes: 96 / 4 rows = 24, halved to 12.
    QCOMPARE(g.HalfRow(), 12);
    QCOMPARE(g.RowHeight(), 24);
    QCOMPARE(g.Height(), 96);
    QCOMPARE(g.Rows(), 4);
}

// The order of rounding shows in the results: a height of 90 gives a half row of 12 through 23,
// while a single division 90 / 8 = 11.25 would give 11.
void StripGeometryTest::RoundingAndCuts_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("stepWidth");
    QTest::addColumn<int>("halfRow");
    // 1279 / 2 = 639.5 rounds up; 2 × 640 stays within 1280.
    QTest::newRow("half rounds up") << 1279 << 0 << 96 << 2 << 1 << 640 << 640 << 12;
    // 1282 / 4 = 320.5 would round to 321, and 4 × 321 passes 1280: cut to 320.
    QTest::newRow("column cut") << 1282 << 0 << 96 << 4 << 1 << 320 << 320 << 12;
    // 100 / 7 = 14.3 → 14, 14 / 3 = 4.7 → 5: the column becomes 3 × 5.
    QTest::newRow("column from steps") << 100 << 0 << 96 << 7 << 3 << 15 << 5 << 12;
    // 90 / 4 = 22.5 → 23, / 2 = 11.5 → 12; 86 / 4 = 21.5 → 22, / 2 → 11.
    QTest::newRow("half row rounds twice") << 700 << 10 << 100 << 7 << 1 << 100 << 100 << 12;
    QTest::newRow("half row 11") << 700 << 0 << 86 << 7 << 1 << 100 << 100 << 11;
    // Negative width and bottom count from the reference screen: 1260 wide, 1024 - 924 = 100
    // high, 25 → 12.5 → 13.
    QTest::newRow("reference screen") << -20 << 0 << -924 << 52 << 7 << 21 << 3 << 13;
}

void StripGeometryTest::RoundingAndCuts() {
    QFETCH(int, width);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, columns);
    QFETCH(int, steps);
    QFETCH(int, columnWidth);
    QFETCH(int, stepWidth);
    QFETCH(int, halfRow);
    const StripGeometry g({width, top, bottom, 4, columns, steps, 2});
    QCOMPARE(g.ColumnWidth(), columnWidth);
    QCOMPARE(g.StepWidth(), stepWidth);
    QCOMPARE(g.HalfRow(), halfRow);
    // The real width follows from the rounded columns and can differ from the one asked for, even
    // upwards: 100 asked over 7 columns gives 7 × 15 = 105.
    QCOMPARE(g.Width(), columns * columnWidth);
}

void StripGeometryTest::CellsStepsAndRows() {
    const StripGeometry g = StripGeometry::ForMode(ChartMode::Year, 96);
    // Right and bottom are exclusive: column 5 spans 5 × 21 = 105 up to 126, where column 6
    // starts.
    QCOMPARE(g.CellRect(2, 5), (PixelRect{105, 48, 126, 72}));
    // -1 for both row and column selects the whole chart.
    QCOMPARE(g.CellRect(-1, -1), (PixelRect{0, 0, 1092, 96}));
    // A step rectangle covers only the upper half of its row: left is 2 × 21 + 3 × 3 = 51, and the
    // bottom is 24 + 12 = 36.
    QCOMPARE(g.StepRect(1, 2, 3), (PixelRect{51, 24, 54, 36}));
    QCOMPARE(g.RowRect(3), (PixelRect{0, 72, 1092, 96}));
}

void StripGeometryTest::Hits_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("byStep");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");  // -1: no hit
    QTest::newRow("year first cell") << 1 << false << QPoint(0, 0) << 0 << 0;
    QTest::newRow("year last cell") << 1 << false << QPoint(1091, 95) << 3 << 51;
    QTest::newRow("year boundary") << 1 << false << QPoint(21, 24) << 1 << 1;
    QTest::newRow("right of chart") << 1 << false << QPoint(1092, 10) << 0 << -1;
    QTest::newRow("left of chart") << 1 << false << QPoint(-1, 10) << 0 << -1;
    QTest::newRow("below chart") << 1 << false << QPoint(10, 96) << 0 << -1;
    // A step is hit over the full row height, its lower half included.
    QTest::newRow("week step lower half") << 2 << true << QPoint(150, 46) << 1 << 150;
    // Step indices run on across the columns: 25 / 2 = 12, which is step 2 of column 1 at 10 steps
    // a column.
    QTest::newRow("hour step") << 4 << true << QPoint(25, 0) << 0 << 12;
    QTest::newRow("step outside") << 3 << true << QPoint(720, 0) << 0 << -1;
}

void StripGeometryTest::Hits() {
    QFETCH(int, mode);
    QFETCH(bool, byStep);
    QFETCH(QPoint, point);
    QFETCH(int, row);
    QFETCH(int, index);
    const StripGeometry g = StripGeometry::ForMode(static_cast<ChartMode>(mode), 96);
    const auto hit = byStep ? g.HitStep(point.x(), point.y()) : g.HitCell(point.x(), point.y());
    // Rows without a hit end here, so their row value is a filler that is not compared.
    if (index < 0) {
        QVERIFY(!hit);
        return;
    }
    // QVERIFY leaves the function on failure, so the result is dereferenced below only when it
    // holds a hit.
    QVERIFY(hit);
    QCOMPARE(hit->row, row);
    QCOMPARE(hit->index, index);
}

void StripGeometryTest::ChartStepsToGridSteps() {
    const StripGeometry week = StripGeometry::ForMode(ChartMode::Week, 96);
    const StripGeometry day = StripGeometry::ForMode(ChartMode::Day, 96);
    const StripGeometry hour = StripGeometry::ForMode(ChartMode::Hour, 96);
    QCOMPARE(GridStepOfChartStep(ChartMode::Week, week, 1007), 1007);
    QCOMPARE(GridStepOfChartStep(ChartMode::Day, day, 719), 1438);  // two minutes a step
    // An hour column has 20 / 2 = 10 chart steps, so step 599 lies in column 599 / 10 = 59.
    QCOMPARE(GridStepOfChartStep(ChartMode::Hour, hour, 599), 59);  // a minute a column
}

void StripGeometryTest::SqueezedCharts_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("shown");
    QTest::newRow("week, room to spare") << 2 << 1262 << 1008;
    QTest::newRow("week, just fits") << 2 << 1008 << 1008;
    // 1024 less the scroll bar and the strip's margins.
    QTest::newRow("week at 1024") << 2 << 920 << 920;
    QTest::newRow("year at 1024") << 1 << 920 << 920;
    // The squeeze stops at half the chart's width, 1008 / 2 = 504, even when the room is smaller.
    QTest::newRow("week, never below half") << 2 << 300 << 504;
    QTest::newRow("hour in a dialog at 1024") << 4 << 977 << 977;
}

// A squeezed chart covers the room exactly, its cells and steps tile it without gap or
// overlap, and every shown pixel leads back to the cell or step it shows.
void StripGeometryTest::SqueezedCharts() {
    QFETCH(int, mode);
    QFETCH(int, room);
    QFETCH(int, shown);
    const StripGeometry g = StripGeometry::ForMode(static_cast<ChartMode>(mode), 96);
    const HorizontalScale scale = HorizontalScale::ToFit(g.Width(), room);
    QCOMPARE(scale.ShownWidth(), shown);
    // A chart exactly as wide as its room does not count as squeezed.
    QCOMPARE(scale.Squeezed(), shown < g.Width());
    QCOMPARE(scale.ToShown(0), 0);
    QCOMPARE(scale.ToShown(g.Width()), shown);
    int column = 0;
    int step = 0;
    for (int x = 0; x < shown; ++x) {
        while (!scale.ToShown(g.CellRect(0, column)).Contains(x, 0))
            ++column;  // the cells' pixels follow each other
        QVERIFY(column < g.Columns());
        const int chartX = scale.ToChart(x);
        QVERIFY(g.CellRect(0, column).Contains(chartX, 0));
        const std::optional<ChartHit> hit = g.HitStep(chartX, 0);
        QVERIFY(hit.has_value());
        // Equality is allowed because neighbouring pixels can share a step, and jumps because a
        // squeezed week has fewer pixels than steps, 920 for 1008.
        QVERIFY(hit->index >= step);  // steps in order, none shown left of its predecessor
        step = hit->index;
        // The running index is split into column and step within it: in the year, step 17 is
        // column 17 / 7 = 2, step 3.
        const PixelRect stepRect = g.StepRect(0, hit->index / g.Steps(), hit->index % g.Steps());
        QVERIFY(scale.ToShown(stepRect).Contains(x, 0));
    }
    // The last pixel must belong to the last column, so no cell is cut off at the right.
    QCOMPARE(column, g.Columns() - 1);
    // Where the chart fits, the screen shows it pixel for pixel.
    if (!scale.Squeezed()) {
        for (const int x : {0, 1, g.Width() / 2, g.Width() - 1})
            QCOMPARE(scale.ToChart(x), x);
    }
}

void StripGeometryTest::ShapeCorners() {
    // x1 10, y1 20, x2 31, y2 = 40 - 3 = 37: g = 10, m = 28; year insets iw 4, ih 2.
    const PixelRect r{10, 20, 31, 40};
    using P = PixelPoint;
    // The wedges reach outside the rectangle by g: the rising one starts at 10 - 10 = 0, the
    // falling one ends at 31 + 10 = 41.
    QCOMPARE(CellShapeCorners(CellShape::RisingWedge, r, ShapeInsets::Year),
             (Corners{P{0, 37}, P{10, 20}, P{10, 37}}));
    QCOMPARE(CellShapeCorners(CellShape::FallingWedge, r, ShapeInsets::Year),
             (Corners{P{31, 37}, P{31, 20}, P{41, 37}}));
    // The base is drawn in by iw on both sides, 10 + 4 = 14 and 31 - 4 = 27, with the tip at x1 +
    // g = 20.
    QCOMPARE(CellShapeCorners(CellShape::Peak, r, ShapeInsets::Year),
             (Corners{P{14, 37}, P{20, 20}, P{27, 37}}));
    QCOMPARE(CellShapeCorners(CellShape::Mark, r, ShapeInsets::Year),
             (Corners{P{10, 28}, P{20, 20}, P{31, 27}, P{21, 37}}));
    // Here ih moves the two left corners, 20 + 2 = 22 and 37 - 2 = 35, while the tip sits at m on
    // the right edge.
    QCOMPARE(CellShapeCorners(CellShape::Arrow, r, ShapeInsets::Year),
             (Corners{P{10, 22}, P{31, 28}, P{10, 35}}));
    // Without insets the peak and the arrow collapse onto the rectangle's far edges.
    QCOMPARE(CellShapeCorners(CellShape::Peak, r, ShapeInsets::None),
             (Corners{P{31, 37}, P{20, 20}, P{10, 37}}));
    // The base lies 3 above the bottom, 24 - 3 = 21, and the wedge runs left by its own height, 36
    // - (21 - 11) = 26.
    QCOMPARE(TraceWedgeCorners({36, 11, 37, 24}), (Corners{P{36, 21}, P{36, 11}, P{26, 21}}));
    // k = (21 - 11 - 2) / 2 = 4 around mx = 36.
    QCOMPARE(TraceDiamondCorners({36, 11, 37, 24}),
             (Corners{P{32, 17}, P{36, 13}, P{40, 17}, P{36, 21}}));
}

}  // namespace vorlan

// Runs without an application object, which is enough for pure arithmetic; a test here that
// created a widget would need QTEST_MAIN.
QTEST_APPLESS_MAIN(vorlan::StripGeometryTest)
#include "strip_geometry_test.moc"
