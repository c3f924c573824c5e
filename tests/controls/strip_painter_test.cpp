// Pixel probes on charts painted into images, at points computed from the geometry.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "controls/strip_painter.h"
#include "evaluation/minute_cell.h"

namespace vorlan {

namespace {

// Every colour of the table different, so that a probe tells them apart.
ColourTable DistinctColours() {
    ColourTable table;
    for (std::size_t i = 0; i < kColourCount; ++i) {
        table.colours[i] = {static_cast<std::uint8_t>(10 + i * 10),
                            static_cast<std::uint8_t>(250 - i * 9),
                            static_cast<std::uint8_t>(40 + i * 7)};
    }
    return table;
}

const ColourTable kColours = DistinctColours();

QColor Of(ColourKey key) {
    const Colour& c = kColours[key];
    return QColor(c.r, c.g, c.b);
}

// The years of the year charts below have 53 columns each.
constexpr int kYearColumns = 53;

StripGeometry GeometryOf(ChartMode mode) {
    return mode == ChartMode::Year ? StripGeometry::ForYearColumns(kYearColumns, 96)
                                   : StripGeometry::ForMode(mode, 96);
}

// A chart of a mode (96 pixels high) painted into an image of exactly its size.
QImage Paint(ChartMode mode, const ChartContent& content) {
    const StripGeometry g = GeometryOf(mode);
    QImage image(g.Width(), g.Height(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintChart(painter, g, content);
    return image;
}

// A trace channel of `steps` steps, OFF, of kind 2.
TraceChannel OffChannel(int steps) {
    TraceChannel channel;
    const auto n = static_cast<std::size_t>(steps);
    channel.quelle.assign(n, cell::kSwitch);
    channel.zustand.assign(n, 0);
    channel.zyklus.assign(n, 0);
    channel.tipText.assign(n, {});
    return channel;
}

void SetOn(TraceChannel& channel, int from, int to, std::int32_t quelle, std::uint8_t zyklus) {
    for (int i = from; i < to; ++i) {
        const auto s = static_cast<std::size_t>(i);
        channel.zustand[s] = 1;
        channel.quelle[s] = quelle;
        channel.zyklus[s] = zyklus;
    }
}

struct Probe {
    int x;
    int y;
    ColourKey expected;
    const char* what;
};

void CheckProbes(const QImage& image, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        const QColor seen = image.pixelColor(p.x, p.y);
        if (seen != Of(p.expected)) {
            QFAIL(qPrintable(QString("%1 at (%2, %3): %4, expected %5")
                                 .arg(p.what)
                                 .arg(p.x)
                                 .arg(p.y)
                                 .arg(seen.name(), Of(p.expected).name())));
        }
    }
}

}  // namespace

class StripPainterTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void FrameAndLines();
    void HiddenYearRowKeepsTheSelectedWeekBar();
    void PartialWeeksInTheNeighboursColours_data();
    void PartialWeeksInTheNeighboursColours();
    void WeekTraceEdgesLinesAndWedges();
    void DaysOutsideTheYearCarryNoTrace();
    void CycleBlockOnlyInTheWeek();
    void DayMarksAChangeOfKindInTheEvening();
    void HiddenTraceRowsStayWhite_data();
    void HiddenTraceRowsStayWhite();

  private:
    const StripGeometry m_year = GeometryOf(ChartMode::Year);
};

void StripPainterTest::FrameAndLines() {
    TraceGrid grid;
    for (TraceChannel& channel : grid)
        channel = OffChannel(kWeekSteps);
    const QImage image = Paint(ChartMode::Week, {ChartMode::Week, &kColours, nullptr, 0, &grid});
    CheckProbes(image, {{0, 50, ColourKey::SCHWARZ, "left frame"},
                        {1007, 50, ColourKey::SCHWARZ, "right frame"},
                        {500, 0, ColourKey::SCHWARZ, "top frame"},
                        {500, 95, ColourKey::SCHWARZ, "bottom frame"},
                        {144, 30, ColourKey::SCHWARZ, "column line"},
                        {60, 24, ColourKey::SCHWARZ, "row line"},
                        {60, 30, ColourKey::BGSIGNAL, "trace area"},
                        {60, 40, ColourKey::WEISS, "band"}});
}

void StripPainterTest::HiddenYearRowKeepsTheSelectedWeekBar() {
    YearGrid grid{};
    for (YearChannel& channel : grid)
        channel.farbe.fill(PackColour(kColours[ColourKey::FERIEN]));
    grid[1].symbol[9] = marker::kBeginsAndEnds;
    grid[1].starttag[9] = 3;
    grid[1].anzahlTage[9] = 3;
    const QImage image =
        Paint(ChartMode::Year,
              {ChartMode::Year, &kColours, &grid, 10, nullptr, {true, false, true, true}, 2024});
    const PixelRect selected = m_year.CellRect(1, 9);
    const PixelRect other = m_year.CellRect(1, 20);
    const int bar = selected.top + 1 + m_year.HalfRow() + 3;
    CheckProbes(image, {{selected.left + 10, selected.top + 5, ColourKey::WEISS, "hidden cell"},
                        {selected.left + 10, bar, ColourKey::KWMARK, "selected week bar"},
                        {other.left + 10, bar, ColourKey::WEISS, "other week bar"},
                        {selected.left + 10, selected.top + 5 - 24, ColourKey::FERIEN, "shown row"},
                        {selected.left + 10, bar + 24, ColourKey::KWMARK, "bar of the row below"},
                        {other.left + 10, bar + 24, ColourKey::WEISS, "no bar"}});
}

void StripPainterTest::PartialWeeksInTheNeighboursColours_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("column");  // 0..52
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("starttag");
    QTest::addColumn<int>("days");
    // Monday..Sunday: P previous, C cell, N next, W blank (a day of another year)
    QTest::addColumn<QString>("dayColours");
    QTest::addColumn<int>("markInside");   // x offset in the cell of a band pixel in the mark
    QTest::addColumn<int>("markOutside");  // ... and of one beside it; -1 when there is no mark
    // Wednesday to Friday: days 3..5 over x 6..15; the peak is centred at 6 + 9 / 2 = 10.
    QTest::newRow("Wednesday to Friday") << 2024 << 20 << 3 << 3 << 3 << "PPCCCNN" << 10 << 2;
    // Ends on a Thursday: the wedge begins at the end of Thursday (x 12) and falls to the right.
    QTest::newRow("ends on Thursday") << 2024 << 30 << 2 << 4 << 0 << "CCCCNNN" << 13 << 9;
    // 2023 ends on a Sunday: the last column's next column is the first.
    QTest::newRow("last column wraps to the first")
        << 2023 << 52 << 2 << 4 << 0 << "CCCCNNN" << 13 << 9;
    // 2024 begins on a Monday: the first column's previous column is the last; the wedge
    // rises to the start of Wednesday (x 6).
    QTest::newRow("first column wraps to the last")
        << 2024 << 0 << 1 << 3 << 0 << "PPCCCCC" << 6 << 9;
    // Week 1 of 2026 begins on 29 December 2025, week 53 ends on 3 January 2027; the week
    // before week 1 of 2027 holds 1 to 3 January.
    QTest::newRow("week 1 of 2026") << 2026 << 0 << 0 << 0 << 0 << "WWWCCCC" << -1 << -1;
    QTest::newRow("week 53 of 2026") << 2026 << 52 << 0 << 0 << 0 << "CCCCWWW" << -1 << -1;
    QTest::newRow("1 to 3 January 2027") << 2027 << 0 << 3 << 5 << 3 << "WWWWCCC" << 16 << 7;
}

void StripPainterTest::PartialWeeksInTheNeighboursColours() {
    QFETCH(int, year);
    QFETCH(int, column);
    QFETCH(int, symbol);
    QFETCH(int, starttag);
    QFETCH(int, days);
    QFETCH(QString, dayColours);
    QFETCH(int, markInside);
    QFETCH(int, markOutside);
    YearGrid grid{};
    YearChannel& channel = grid[2];
    channel.farbe.fill(PackColour(kColours[ColourKey::ASTRO]));
    const int w = column;
    const auto at = [](int i) {
        return static_cast<std::size_t>((i + kYearColumns) % kYearColumns);
    };
    channel.farbe[at(w - 1)] = PackColour(kColours[ColourKey::SCHALTZEIT]);
    channel.farbe[at(w)] = PackColour(kColours[ColourKey::FERIEN]);
    channel.farbe[at(w + 1)] = PackColour(kColours[ColourKey::IMPULS]);
    channel.symbol[at(w)] = symbol;
    channel.starttag[at(w)] = static_cast<std::uint8_t>(starttag);
    channel.anzahlTage[at(w)] = static_cast<std::uint8_t>(days);
    const QImage image =
        Paint(ChartMode::Year,
              {ChartMode::Year, &kColours, &grid, -1, nullptr, {true, true, true, true}, year});
    QCOMPARE(YearColumnCount(year), kYearColumns);

    const PixelRect cell = m_year.CellRect(2, w);
    const int d = m_year.StepWidth();
    for (int day = 0; day < 7; ++day) {
        const QChar which = dayColours[day];
        const ColourKey expected = which == 'P'   ? ColourKey::SCHALTZEIT
                                   : which == 'N' ? ColourKey::IMPULS
                                   : which == 'W' ? ColourKey::WEISS
                                                  : ColourKey::FERIEN;
        // The middle pixel of the day (Monday's left pixel is the column line).
        CheckProbes(image, {{cell.left + day * d + 1, cell.top + 6, expected, "day"}});
    }
    if (markInside < 0)
        return;
    // The mark in the band, just above its base.
    const int y = cell.bottom - 1 - 3 - 1;
    CheckProbes(image, {{cell.left + markInside, y, ColourKey::FERIEN, "mark"},
                        {cell.left + markOutside, y, ColourKey::WEISS, "beside the mark"}});
}

// On from 06:10 to 18:00 on Monday (steps 37..107), astro ON, switched OFF.
void StripPainterTest::WeekTraceEdgesLinesAndWedges() {
    TraceGrid grid;
    for (TraceChannel& channel : grid)
        channel = OffChannel(kWeekSteps);
    SetOn(grid[0], 37, 108, cell::kAstro, 0);
    const QImage image = Paint(ChartMode::Week, {ChartMode::Week, &kColours, nullptr, 0, &grid});
    // Row 0: trace area y 0..11 (lines 0..3 and 8..11), band from y 11, wedge base at y 21.
    CheckProbes(image, {{36, 6, ColourKey::SIGNAL, "edge before ON"},
                        {107, 6, ColourKey::SIGNAL, "edge before OFF"},
                        {34, 6, ColourKey::BGSIGNAL, "left of the edge"},
                        {60, 2, ColourKey::SIGNAL, "high line"},
                        {60, 6, ColourKey::BGSIGNAL, "under the high line"},
                        {20, 10, ColourKey::SIGNAL, "low line"},
                        {20, 2, ColourKey::BGSIGNAL, "above the low line"},
                        {200, 10, ColourKey::SIGNAL, "low line after"},
                        {33, 19, ColourKey::ASTRO, "wedge of the ON edge"},
                        {104, 19, ColourKey::SCHALTZEIT, "wedge of the OFF edge"},
                        {60, 19, ColourKey::WEISS, "band without a change"}});
}

// Week 53 of 2026: ON through Thursday 31 December, then three days of 2027. The trace
// ends with the year, without a switching edge at Thursday 24:00, and the days after it are
// blank; a day grid of such a day is blank throughout.
void StripPainterTest::DaysOutsideTheYearCarryNoTrace() {
    TraceGrid grid;
    for (TraceChannel& channel : grid) {
        channel = OffChannel(kWeekSteps);
        SetOn(channel, 0, kWeekSteps, cell::kSwitch, 0);
        channel.imJahr.assign(kWeekSteps, 0);
        std::fill_n(channel.imJahr.begin(), 4 * kWeekStepsPerDay, std::uint8_t{1});
    }
    const QImage week = Paint(ChartMode::Week, {ChartMode::Week, &kColours, nullptr, 0, &grid});
    const int friday = 4 * kWeekStepsPerDay;
    CheckProbes(week, {{friday - 60, 2, ColourKey::SIGNAL, "high line on Thursday"},
                       {friday - 1, 6, ColourKey::BGSIGNAL, "no edge at the end of the year"},
                       {friday + 60, 2, ColourKey::WEISS, "Friday, no high line"},
                       {friday + 60, 10, ColourKey::WEISS, "Friday, no low line"},
                       {friday + 60, 20, ColourKey::WEISS, "Friday's band"}});

    TraceGrid day;
    for (TraceChannel& channel : day) {
        channel = OffChannel(kDaySteps);
        channel.imJahr.assign(kDaySteps, 0);
    }
    const QImage image = Paint(ChartMode::Day, {ChartMode::Day, &kColours, nullptr, 0, &day});
    CheckProbes(image, {{305, 2, ColourKey::WEISS, "no high line"},
                        {305, 10, ColourKey::WEISS, "no low line"}});
}

// Cycle 1 then cycle 2, both ON: a block in the week, only a high line in the day and the hour;
// the change of cycle number gets a diamond (week, day) or the four-cornered mark (hour).
void StripPainterTest::CycleBlockOnlyInTheWeek() {
    TraceGrid week;
    for (TraceChannel& channel : week)
        channel = OffChannel(kWeekSteps);
    SetOn(week[1], 200, 261, cell::kCycle, 1);
    SetOn(week[1], 261, 300, cell::kCycle, 2);
    const QImage weekImage =
        Paint(ChartMode::Week, {ChartMode::Week, &kColours, nullptr, 0, &week});
    // Row 1 from y 24: trace area 24..35, band from 35, diamond around x 260, y 37..45.
    CheckProbes(weekImage, {{230, 30, ColourKey::ZYKLUS, "cycle block"},
                            {230, 26, ColourKey::SIGNAL, "high line over the block"},
                            {230, 34, ColourKey::SIGNAL, "low line under the block"},
                            {199, 30, ColourKey::SIGNAL, "edge where the cycle starts"},
                            {260, 41, ColourKey::ZYKLUS, "diamond"},
                            {230, 41, ColourKey::WEISS, "no wedge inside the cycle"}});

    TraceGrid day;
    for (TraceChannel& channel : day)
        channel = OffChannel(kDaySteps);
    SetOn(day[1], 400, 522, cell::kCycle, 1);
    SetOn(day[1], 522, 600, cell::kCycle, 2);
    const QImage dayImage = Paint(ChartMode::Day, {ChartMode::Day, &kColours, nullptr, 0, &day});
    // Minute 522 is drawn in step 261.
    CheckProbes(dayImage, {{230, 30, ColourKey::BGSIGNAL, "no block in the day"},
                           {230, 26, ColourKey::SIGNAL, "high line"},
                           {261, 41, ColourKey::ZYKLUS, "diamond"}});

    TraceGrid hour;
    for (TraceChannel& channel : hour)
        channel = OffChannel(kHourSteps);
    SetOn(hour[1], 10, 30, cell::kCycle, 1);
    SetOn(hour[1], 30, 41, cell::kCycle, 2);
    const QImage hourImage =
        Paint(ChartMode::Hour, {ChartMode::Hour, &kColours, nullptr, 0, &hour});
    // Minute 29, column x 580..599: its band from y 35, the mark moved left by 1 around x 589.
    CheckProbes(hourImage, {{410, 30, ColourKey::BGSIGNAL, "no block in the hour"},
                            {410, 26, ColourKey::SIGNAL, "high line"},
                            {589, 39, ColourKey::ZYKLUS, "four-cornered mark"},
                            {410, 39, ColourKey::WEISS, "no mark inside the cycle"}});
}

// ON from 06:00, switched kind at 20:00 while ON, OFF at 22:00: the kind change in the evening
// gets its wedge like the edges do.
void StripPainterTest::DayMarksAChangeOfKindInTheEvening() {
    TraceGrid grid;
    for (TraceChannel& channel : grid)
        channel = OffChannel(kDaySteps);
    SetOn(grid[3], 360, 1200, cell::kSwitch, 0);
    SetOn(grid[3], 1200, 1320, cell::kAstro, 0);
    const QImage image = Paint(ChartMode::Day, {ChartMode::Day, &kColours, nullptr, 0, &grid});
    // Row 3 from y 72: band from 83, wedge base at 93. Minute 1199 is in step 599.
    CheckProbes(image, {{596, 91, ColourKey::ASTRO, "wedge of the kind change"},
                        {181, 74, ColourKey::SIGNAL, "edge at 06:00"},
                        {177, 91, ColourKey::SCHALTZEIT, "wedge of the morning edge"},
                        {400, 91, ColourKey::WEISS, "no change"}});
}

void StripPainterTest::HiddenTraceRowsStayWhite_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("steps");
    QTest::newRow("week") << 2 << kWeekSteps;
    QTest::newRow("day") << 3 << kDaySteps;
    QTest::newRow("hour") << 4 << kHourSteps;
}

void StripPainterTest::HiddenTraceRowsStayWhite() {
    QFETCH(int, mode);
    QFETCH(int, steps);
    const auto chartMode = static_cast<ChartMode>(mode);
    TraceGrid grid;
    for (TraceChannel& channel : grid) {
        channel = OffChannel(steps);
        SetOn(channel, steps / 4, steps / 2, cell::kCycle, 1);
    }
    const QImage image =
        Paint(chartMode, {chartMode, &kColours, nullptr, 0, &grid, {true, true, false, true}});
    const StripGeometry g = StripGeometry::ForMode(chartMode, 96);
    for (int x = 2; x < g.Width() - 2; ++x) {
        if (x % g.ColumnWidth() == 0)
            continue;  // column line
        for (int y = 49; y < 71; y += 3) {
            if (image.pixelColor(x, y) != Of(ColourKey::WEISS))
                QFAIL(qPrintable(QString("not white at (%1, %2)").arg(x).arg(y)));
        }
    }
    // The rows around it are drawn.
    const int x = g.Width() * 3 / 8 + 1;  // clear of the column lines
    CheckProbes(image,
                {{x, 26, ColourKey::SIGNAL, "row above"}, {x, 74, ColourKey::SIGNAL, "row below"}});
}

}  // namespace vorlan

QTEST_MAIN(vorlan::StripPainterTest)
#include "strip_painter_test.moc"
