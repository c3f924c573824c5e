/*
 * Paints the chart in layers: a ground with a border, then the channels' rows, then the black grid
 * on top of both. DrawItem picks the year or the trace painter for a row from the content's mode,
 * and leaves the row as it is when the data for that mode is null. Year rows are filled week by
 * week and then corrected day by day; trace rows walk the grid steps and compare neighbours to
 * find edges and changes of kind. Later fills cover earlier ones, so the order of the calls is
 * part of the result.
 */
#include "controls/strip_painter.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "controls/qt_bridge.h"
#include "controls/strip_shapes.h"
#include "models/year_weeks.h"

namespace vorlan {

namespace {

constexpr int kLineThickness = 4;
// The value of quelle that the traces treat as a cycle; a change of zyklus is marked only between
// two steps of this kind.
constexpr int kCycleKind = 4;

// Fills and polygons in the colours of the table, on the chart's integer geometry.
class ChartBrush {
  public:
    // Turns off outlines and smoothing for what is painted through this brush, so shapes keep to
    // whole pixels. The painter and the colour table are held by reference and must outlive it.
    ChartBrush(QPainter& painter, const ColourTable& colours)
        : m_painter(painter), m_colours(colours) {
        m_painter.setPen(Qt::NoPen);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }

    void Fill(const PixelRect& rect, const Colour& colour) {
        // Callers count on empty and inverted rectangles being dropped: a period that begins on
        // day 1 makes PaintOutsideDays ask for a strip from cell.left + 1 to cell.left.
        if (rect.Width() > 0 && rect.Height() > 0) {
            m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                               ToQColor(colour));
        }
    }
    void Fill(const PixelRect& rect, ColourKey key) { Fill(rect, m_colours[key]); }
    void Polygon(const Corners& corners, const Colour& colour) {
        QPolygon polygon;
        for (const PixelPoint& p : corners)
            polygon << QPoint(p.x, p.y);
        m_painter.setBrush(ToQColor(colour));
        m_painter.drawPolygon(polygon);
    }
    void Polygon(const Corners& corners, ColourKey key) { Polygon(corners, m_colours[key]); }
    const ColourTable& Colours() const { return m_colours; }

  private:
    QPainter& m_painter;
    const ColourTable& m_colours;
};

// Starts at 1 because the outer edge belongs to the border of DrawFrame. A line takes the first
// pixel of the cell to its right or below it.
void DrawLines(ChartBrush& brush, const StripGeometry& g) {
    for (int column = 1; column < g.Columns(); ++column) {
        const int x = column * g.ColumnWidth();
        brush.Fill({x, 0, x + 1, g.Height()}, ColourKey::SCHWARZ);
    }
    for (int row = 1; row < g.Rows(); ++row) {
        const int y = row * g.RowHeight();
        brush.Fill({0, y, g.Width(), y + 1}, ColourKey::SCHWARZ);
    }
}

// ---- year cells ----

// The columns of the year: their count, the view week of the first, and the selected column.
struct YearColumns {
    int count = 0;
    int firstWeek = 1;
    int selected = -1;
};

YearColumns ColumnsOf(const StripGeometry& g, const ChartContent& content) {
    const int year = content.bezugsJahr;
    const int first = FirstViewWeek(year);
    // The smallest count wins, so a chart laid out with more columns than the year has leaves the
    // rest unpainted. Selected week 5 with first week 1 is column 4; a result outside the columns
    // marks nothing.
    return {std::min({g.Columns(), YearColumnCount(year), kMaxYearColumns}), first,
            content.selectedWeek - first};
}

// Colours the whole inset cell, then covers its lower part with the bar. With a half row of 25 and
// the cell's top at 0, the colour stays from 1 to 26 and the bar runs from 26 to 49. A hidden
// channel loses its colours but keeps the mark of the selected week.
void PaintYearCells(ChartBrush& brush, const StripGeometry& g, const YearChannel& channel, int row,
                    bool shown, const YearColumns& columns) {
    for (int w = 0; w < columns.count; ++w) {
        const PixelRect inset = g.CellRect(row, w).Inset(1);
        if (shown)
            brush.Fill(inset, UnpackColour(channel.farbe[static_cast<std::size_t>(w)]));
        else
            brush.Fill(inset, ColourKey::WEISS);
        PixelRect bar = inset;
        bar.top = inset.top + g.HalfRow();
        brush.Fill(bar, w == columns.selected ? ColourKey::KWMARK : ColourKey::WEISS);
    }
}

// The days of the first and last column that belong to the year before or after: blank, as
// the week strip leaves them.
void PaintDaysOutsideTheYear(ChartBrush& brush, const StripGeometry& g, int row, int year,
                             const YearColumns& columns) {
    const int d = g.StepWidth();
    // The days count from 0. With 3-pixel steps, a first day of 3 blanks the cell up to pixel 9,
    // and a last day of 4 blanks it from pixel 15 on.
    for (const int w : {0, columns.count - 1}) {
        const WeekDaysInYear days = DaysInYear(year, columns.firstWeek + w);
        const PixelRect cell = g.CellRect(row, w);
        const PixelRect upper{cell.left + 1, cell.top + 1, cell.right - 1,
                              cell.top + g.HalfRow() + 1};
        if (days.first > 0)
            brush.Fill({upper.left, upper.top, cell.left + d * days.first, upper.bottom},
                       ColourKey::WEISS);
        if (days.last < kWeekDays - 1)
            brush.Fill({cell.left + d * (days.last + 1), upper.top, upper.right, upper.bottom},
                       ColourKey::WEISS);
    }
}

// The days of a partial week outside its period, painted in the neighbouring weeks' colours.
void PaintOutsideDays(ChartBrush& brush, const StripGeometry& g, const YearChannel& channel,
                      int row, int count) {
    const int d = g.StepWidth();
    const auto n = static_cast<std::size_t>(count);
    for (int w = 0; w < count; ++w) {
        const auto i = static_cast<std::size_t>(w);
        const int t = channel.starttag[i];
        const int symbol = channel.symbol[i];
        if (t == 0 || symbol < marker::kBegins || symbol > marker::kBeginsAndEnds)
            continue;
        const PixelRect cell = g.CellRect(row, w);
        const PixelRect inset = cell.Inset(1);
        const int top = cell.top + 1;
        const int bottom = cell.top + g.HalfRow() + 1;
        const int e = d * (t - 1);
        // The neighbours wrap round: the first column takes its previous colour from the last one.
        // Adding n before subtracting keeps the unsigned index from running below zero.
        const Colour previous = UnpackColour(channel.farbe[(i + n - 1) % n]);
        const Colour next = UnpackColour(channel.farbe[(i + 1) % n]);
        if (symbol == marker::kBegins || symbol == marker::kBeginsAndEnds)
            brush.Fill({inset.left, top, cell.left + e, bottom}, previous);
        // Here t is the period's last day, so the next colour starts one day further on.
        if (symbol == marker::kEnds)
            brush.Fill({cell.left + e + d, top, inset.right, bottom}, next);
        if (symbol == marker::kBeginsAndEnds) {
            // Here t is the first day. With 3-pixel steps, t = 3 and two days, e is 6: the
            // previous colour ends at 6 and the next one starts at 12.
            brush.Fill({cell.left + e + d * channel.anzahlTage[i], top, inset.right, bottom}, next);
        }
    }
}

// The marks of the period ends in the band below the cell.
void PaintPeriodMarks(ChartBrush& brush, const StripGeometry& g, const YearChannel& channel,
                      int row, int count) {
    const int d = g.StepWidth();
    // Shifted marks can reach into neighbouring columns, so they get a pass of their own after the
    // row's bars are painted; a later bar would cut them off.
    for (int w = 0; w < count; ++w) {
        const auto i = static_cast<std::size_t>(w);
        const PixelRect cell = g.CellRect(row, w);
        const PixelRect band{cell.left + 1, cell.top + 1 + g.HalfRow(), cell.right - 1,
                             cell.bottom - 1};
        const int e = d * (channel.starttag[i] - 1);
        const Colour colour = UnpackColour(channel.farbe[i]);
        switch (channel.symbol[i]) {
            case marker::kBegins:
                brush.Polygon(
                    CellShapeCorners(CellShape::RisingWedge, band.Moved(e, 0), ShapeInsets::Year),
                    colour);
                break;
            // Moves the band left until its right edge meets the end of the period's last day,
            // less the one pixel of the inset.
            case marker::kEnds:
                brush.Polygon(
                    CellShapeCorners(CellShape::FallingWedge,
                                     band.Moved(-(g.ColumnWidth() - e - d), 0), ShapeInsets::Year),
                    colour);
                break;
            case marker::kBeginsAndEnds: {
                const int middle = band.left + band.Width() / 2;
                // Centres the peak under the period: with t = 3, two days and 3-pixel steps the
                // target is 6 + 3 = 9 pixels into the cell.
                const int target = cell.left + e + d * channel.anzahlTage[i] / 2;
                brush.Polygon(CellShapeCorners(CellShape::Peak, band.Moved(target - middle, 0),
                                               ShapeInsets::Year),
                              colour);
                break;
            }
            default:
                break;
        }
    }
}

void PaintYearRow(ChartBrush& brush, const StripGeometry& g, const ChartContent& content, int row) {
    const YearChannel& channel = (*content.year)[static_cast<std::size_t>(row)];
    const bool shown = content.shown[static_cast<std::size_t>(row)];
    const YearColumns columns = ColumnsOf(g, content);
    // With no columns, count - 1 would send PaintDaysOutsideTheYear to column -1.
    if (columns.count <= 0)
        return;
    PaintYearCells(brush, g, channel, row, shown, columns);
    if (!shown)
        return;
    // Both calls paint the upper half, so their order matters: a neighbour's colour that the first
    // puts on days outside the year is blanked by the second.
    PaintOutsideDays(brush, g, channel, row, columns.count);
    PaintDaysOutsideTheYear(brush, g, row, content.bezugsJahr, columns);
    PaintPeriodMarks(brush, g, channel, row, columns.count);
}

// ---- traces ----

// The pieces of one step of a trace: its rectangle P (upper half of the row over the step) and
// the band Q below it.
class TraceStep {
  public:
    TraceStep(ChartBrush& brush, const StripGeometry& g, const PixelRect& p, const PixelRect& q)
        : m_brush(brush), m_g(g), m_p(p), m_q(q) {}

    // The vertical stroke of a change, widened on both sides: a 1-pixel step gives a stroke of 3
    // pixels, a 2-pixel step one of 4.
    void Edge() {
        const int widen = (m_g.StepWidth() + 1) / 2;
        m_brush.Fill({m_p.left - widen, m_p.top, m_p.right + widen, m_p.bottom}, ColourKey::SIGNAL);
    }
    void High() {
        m_brush.Fill({m_p.left, m_p.top, m_p.right, m_p.top + kLineThickness}, ColourKey::SIGNAL);
    }
    void Low() {
        m_brush.Fill({m_p.left, m_p.bottom - kLineThickness, m_p.right, m_p.bottom},
                     ColourKey::SIGNAL);
    }
    // Fills all of P, so High and Low must come after it to stay visible.
    void CycleBlock() { m_brush.Fill(m_p, ColourKey::ZYKLUS); }
    void Wedge(std::int32_t quelle) { m_brush.Polygon(TraceWedgeCorners(m_q), KindColour(quelle)); }
    // The shift truncates towards zero: a 1-pixel step leaves the band where it is, a 2-pixel step
    // moves it one pixel left.
    void Diamond() {
        m_brush.Polygon(TraceDiamondCorners(m_q.Moved(-m_g.StepWidth() / 2, 0)), ColourKey::ZYKLUS);
    }

  private:
    ChartBrush& m_brush;
    const StripGeometry& m_g;
    PixelRect m_p;
    PixelRect m_q;
};

TraceStep StepOf(ChartBrush& brush, const StripGeometry& g, int row, int chartStep) {
    // The running step splits into column and step: 293 at 144 steps per column is column 2, step
    // 5. The band starts on the last pixel row of P, so the two overlap by one pixel.
    const PixelRect p = g.StepRect(row, chartStep / g.Steps(), chartStep % g.Steps());
    return TraceStep(brush, g, p, {p.left, p.bottom - 1, p.right, g.RowRect(row).bottom});
}

// Whether step i lies in the reference year; a grid without the marks lies in it throughout.
bool InYear(const TraceChannel& ch, int i) {
    return ch.imJahr.empty() || ch.imJahr[static_cast<std::size_t>(i)] != 0;
}

// The step after i to compare it with: the last step of the year is compared with itself.
std::size_t NextInYear(const TraceChannel& ch, int i, int last) {
    // A step compared with itself shows no change, so no edge or mark is drawn at the end of the
    // year.
    const int next = std::min(i + 1, last);
    return static_cast<std::size_t>(InYear(ch, next) ? next : i);
}

// Days of the year before or after carry no trace: their part of the row is left blank.
void BlankOutsideTheYear(ChartBrush& brush, const StripGeometry& g, const TraceChannel& ch, int row,
                         int gridStepsPerChartStep) {
    const int chartSteps = g.Columns() * g.Steps();
    for (int step = 0; step < chartSteps; ++step) {
        const int gridStep = step * gridStepsPerChartStep;
        if (gridStep < ch.Steps() && !InYear(ch, gridStep)) {
            const PixelRect p = g.StepRect(row, step / g.Steps(), step % g.Steps());
            brush.Fill({p.left, p.top + 1, p.right, p.bottom}, ColourKey::WEISS);
        }
    }
}

// Each step compared with the next one; a running cycle is a filled block.
void PaintWeekTrace(ChartBrush& brush, const StripGeometry& g, const TraceChannel& ch, int row) {
    const int last = ch.Steps() - 1;
    BlankOutsideTheYear(brush, g, ch, row, 1);
    for (int i = 0; i <= last; ++i) {
        if (!InYear(ch, i))
            continue;
        const auto a = static_cast<std::size_t>(i);
        const auto b = NextInYear(ch, i, last);
        TraceStep step = StepOf(brush, g, row, i);
        const bool bothCycle = ch.quelle[a] == kCycleKind && ch.quelle[b] == kCycleKind;
        // The edge goes on the last step before the change. Switching on and off within a cycle is
        // no change of kind and gets no wedge.
        if (ch.zustand[a] != ch.zustand[b]) {
            step.Edge();
            if (!bothCycle)
                step.Wedge(ch.quelle[b]);
        } else if (ch.zustand[a] == 1) {
            // Passing from another kind into a cycle while ON draws an edge too, although the
            // state stays the same.
            if (ch.quelle[a] != kCycleKind && ch.quelle[b] == kCycleKind) {
                step.Edge();
            } else if (ch.quelle[a] == kCycleKind) {
                step.CycleBlock();
                step.Low();
            }
            if (ch.quelle[a] != ch.quelle[b])
                step.Wedge(ch.quelle[b]);
            step.High();
            if (bothCycle && ch.zyklus[a] != ch.zyklus[b])
                step.Diamond();
        } else {
            step.Low();
        }
    }
}

// Two minutes per step, the later drawn over the earlier; state and cycle number are compared
// with the minute before, the kind while ON with the minute after.
void PaintDayTrace(ChartBrush& brush, const StripGeometry& g, const TraceChannel& ch, int row) {
    const int last = ch.Steps() - 1;
    // The first step decides for the whole day, which is either traced or blanked.
    if (!InYear(ch, 0)) {
        BlankOutsideTheYear(brush, g, ch, row, 2);
        return;
    }
    for (int i = 0; i <= last; ++i) {
        const auto a = static_cast<std::size_t>(i);
        // Minutes 90 and 91 share chart step 45. An edge drawn for the first survives the second,
        // because levels and edges use the same colour.
        TraceStep step = StepOf(brush, g, row, i / 2);
        if (i >= 1 && ch.zustand[a] != ch.zustand[a - 1]) {
            step.Edge();
            if (!(ch.quelle[a] == kCycleKind && ch.quelle[a - 1] == kCycleKind))
                step.Wedge(ch.quelle[a]);
        } else if (ch.zustand[a] == 1) {
            if (i < last && ch.zustand[a + 1] == 1 && ch.quelle[a + 1] != ch.quelle[a])
                step.Wedge(ch.quelle[a + 1]);
            step.High();
            if (i >= 1 && ch.quelle[a - 1] == kCycleKind && ch.quelle[a] == kCycleKind &&
                ch.zyklus[a - 1] != ch.zyklus[a]) {
                step.Diamond();
            }
        } else {
            step.Low();
        }
    }
}

// One minute per column, compared with the next; the marks are cell shapes at the boundary.
void PaintHourTrace(ChartBrush& brush, const StripGeometry& g, const TraceChannel& ch, int row) {
    // Limited by both the data and the columns. The last minute is compared with itself below, so
    // no mark falls into a column past the end.
    const int last = std::min(ch.Steps(), g.Columns()) - 1;
    const int s = g.StepWidth();
    if (!InYear(ch, 0)) {
        for (int i = 0; i <= last; ++i) {
            const PixelRect cell = g.CellRect(row, i);
            brush.Fill({cell.left, cell.top + 1, cell.right, cell.top + g.HalfRow()},
                       ColourKey::WEISS);
        }
        return;
    }
    for (int i = 0; i <= last; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>(std::min(i + 1, last));
        const PixelRect cell = g.CellRect(row, i);
        const PixelRect p{cell.left, cell.top, cell.right, cell.top + g.HalfRow()};
        const PixelRect q{cell.left, p.bottom - 1, cell.right, cell.bottom};
        const PixelRect nextQ = q.Moved(g.ColumnWidth(), 0);
        TraceStep step(brush, g, p, q);
        const auto shape = [&](CellShape kind, const PixelRect& rect, const Colour& colour) {
            brush.Polygon(CellShapeCorners(kind, rect, ShapeInsets::None), colour);
        };
        const auto kindColour = [&](std::int32_t quelle) {
            return brush.Colours()[KindColour(quelle)];
        };
        if (ch.zustand[a] != ch.zustand[b]) {
            // The edge straddles the boundary with s pixels on each side. It covers only a small
            // part of the wide column, so the level of minute a is drawn as well.
            brush.Fill({cell.right - s, p.top, cell.right + s, p.bottom}, ColourKey::SIGNAL);
            if (ch.zustand[a] == 1)
                step.High();
            else
                step.Low();
            // The mark stands in the next column's band, under the minute whose kind it shows.
            // Switching within a cycle gets one here too, unlike in the week and day traces.
            shape(CellShape::RisingWedge, nextQ, kindColour(ch.quelle[b]));
        } else if (ch.zustand[a] == 1) {
            if (ch.quelle[a] != ch.quelle[b]) {
                shape(CellShape::RisingWedge, nextQ, kindColour(ch.quelle[b]));
                // A change of kind while ON gets a pair of marks: the new kind to the right of the
                // boundary, the old kind to the left.
                shape(CellShape::FallingWedge, q, kindColour(ch.quelle[a]));
            }
            step.High();
            if (ch.quelle[a] == kCycleKind && ch.quelle[b] == kCycleKind &&
                ch.zyklus[a] != ch.zyklus[b]) {
                shape(CellShape::Mark, q.Moved(-s / 2, 0), brush.Colours()[ColourKey::ZYKLUS]);
            }
        } else {
            step.Low();
        }
    }
}

void PaintTraceRow(ChartBrush& brush, const StripGeometry& g, const ChartContent& content,
                   int row) {
    const TraceChannel& channel = (*content.trace)[static_cast<std::size_t>(row)];
    const PixelRect inset = g.RowRect(row).Inset(1);
    if (!content.shown[static_cast<std::size_t>(row)]) {
        brush.Fill(inset, ColourKey::WEISS);
        return;
    }
    brush.Fill(inset, ColourKey::BGSIGNAL);
    brush.Fill({inset.left, inset.top + g.HalfRow(), inset.right, inset.bottom}, ColourKey::WEISS);
    // The trace painters need at least one step: those of the day and the hour ask about step 0
    // before anything else.
    if (channel.Steps() == 0)
        return;
    switch (content.mode) {
        case ChartMode::Week:
            PaintWeekTrace(brush, g, channel, row);
            break;
        case ChartMode::Day:
            PaintDayTrace(brush, g, channel, row);
            break;
        case ChartMode::Hour:
            PaintHourTrace(brush, g, channel, row);
            break;
        case ChartMode::Year:
            break;
    }
}

}  // namespace

void DrawFrame(QPainter& painter, const StripGeometry& geometry, const ColourTable& colours) {
    ChartBrush brush(painter, colours);
    const PixelRect chart = geometry.ChartRect();
    // Whatever DrawItem does not paint over keeps this colour.
    brush.Fill(chart, ColourKey::FEHLER);
    brush.Fill({0, 0, chart.right, 2}, ColourKey::SCHWARZ);
    brush.Fill({0, chart.bottom - 2, chart.right, chart.bottom}, ColourKey::SCHWARZ);
    brush.Fill({0, 0, 2, chart.bottom}, ColourKey::SCHWARZ);
    brush.Fill({chart.right - 2, 0, chart.right, chart.bottom}, ColourKey::SCHWARZ);
    DrawLines(brush, geometry);
}

void DrawItem(QPainter& painter, const StripGeometry& geometry, const ChartContent& content) {
    if (content.colours == nullptr)
        return;
    ChartBrush brush(painter, *content.colours);
    // The row also indexes the channels, so a geometry with more rows than kChannels is cut short.
    const int rows = std::min(geometry.Rows(), kChannels);
    for (int row = 0; row < rows; ++row) {
        if (content.mode == ChartMode::Year && content.year != nullptr)
            PaintYearRow(brush, geometry, content, row);
        else if (content.mode != ChartMode::Year && content.trace != nullptr)
            PaintTraceRow(brush, geometry, content, row);
    }
    // Drawn again because the rows paint over the grid: High, for one, starts on the pixel row of
    // the horizontal line.
    DrawLines(brush, geometry);
}

void PaintChart(QPainter& painter, const StripGeometry& geometry, const ChartContent& content) {
    if (content.colours == nullptr)
        return;
    DrawFrame(painter, geometry, *content.colours);
    DrawItem(painter, geometry, content);
}

}  // namespace vorlan
