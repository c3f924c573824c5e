/*
 * Lays out a report as a flow of blocks and paints it page by page on a paged device or into a PDF
 * file. Layout() has to come first: it takes the device's size and resolution, fits the table's
 * columns and font, sizes the blocks and hands them to FlowReport(), which returns their places.
 * PaintPage() then looks up those places and draws what belongs to one page. The heights computed
 * for the fields and the strips have painting counterparts that must advance by the same amounts,
 * so change the two together. Print() runs the whole sequence.
 */
#include "views/report_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

#include "controls/qt_bridge.h"
#include "controls/strip_painter.h"
#include "views/calendar_strip.h"
#include "views/view_painting.h"

namespace vorlan {

namespace {

// Units are tenths of a point.
constexpr double kUnitsPerInch = 720;
constexpr double kHeaderBand = 400;  // the page header with its rule and the gap below
constexpr double kTitlePoints = 12;
constexpr double kHeaderPoints = 9;
constexpr double kFieldPoints = 9;
constexpr double kTablePoints = 7.5;
constexpr double kSmallestTablePoints = 4.5;
constexpr double kCellPadding = 18;
constexpr double kFieldGap = 60;
constexpr double kBlockGap = 160;
constexpr int kDescriptionLines = 8;
const QColor kInk(Qt::black);
const QColor kRule(140, 140, 140);

// The charts' layout, in pixels of the reference screen (96 per inch), as the strips place it.
constexpr int kChartHeight = CalendarStrip::kChartHeight;
constexpr int kLabelWidth = CalendarStrip::kChartLeft;
constexpr int kRightGap = 8;
constexpr int kTitleRow = 22;
constexpr int kTextRow = 14;
constexpr int kLegendGap = 6;
constexpr int kLegendRow = 14;
constexpr double kScreenPointsToPixels = 96.0 / 72.0;

// Liberation Sans at a size in points, measured in the units of the layout (or, for the strips,
// in reference pixels): pixel sizes scale with the painter, point sizes would not.
QFont ReportFont(double points, bool bold = false, double unitsPerPoint = 10) {
    QFont font(InterfaceFontFamily());
    // Qt takes whole pixel sizes above zero only, so the result is rounded and kept at 1 or more.
    // With the default factor 7.5 points become 75 units.
    font.setPixelSize(std::max(1, qRound(points * unitsPerPoint)));
    font.setBold(bold);
    return font;
}

// Sizes a font in reference pixels for use under the strip's scale: 11 points give 14.67, rounded
// to 15 pixels.
QFont StripFont(int points, bool bold = false) {
    return ReportFont(points, bold, kScreenPointsToPixels);
}

// The lines of a text wrapped to a width, breaking between words where it can and anywhere
// else; at most `maxLines`, the last one cut with an ellipsis when more would follow.
QStringList WrapText(const QString& text, const QFont& font, double width, int maxLines) {
    QStringList lines;
    const QStringList paragraphs = text.split('\n');
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line has no length until its width is set, so this must precede textStart() and
            // textLength(); the next createLine() goes on where this line ended.
            line.setLineWidth(width);
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines.append(QString());
    }
    // elidedText() shortens only what is too wide, so a short last line would not show that text
    // is missing. The appended dots mark the cut in either case: nine wrapped lines with a limit
    // of eight leave eight, the last one ending in dots. The limit must be at least 1, since
    // back() needs a line.
    if (lines.size() > maxLines) {
        lines = lines.mid(0, maxLines);
        const QFontMetricsF metrics(font);
        lines.back() =
            metrics.elidedText(lines.back() + QStringLiteral(" ..."), Qt::ElideRight, width);
    }
    return lines;
}

QString Elided(const std::string& text, const QFont& font, double width) {
    return QFontMetricsF(font).elidedText(ToQString(text), Qt::ElideRight, width);
}

// Measuring and painting both split headers here, so they agree on the line breaks. An empty
// header still counts as one line.
QStringList HeaderLines(const std::string& header) {
    return ToQString(header).split('\n');
}

// The year chart has a column for each week of the reference year; the page is laid out for
// the widest year.
StripGeometry ChartGeometry(bool year, int rows, int yearColumns = kMaxYearColumns) {
    const StripGeometry geometry = year ? StripGeometry::ForYearColumns(yearColumns, kChartHeight)
                                        : StripGeometry::ForMode(ChartMode::Week, kChartHeight);
    return geometry.WithRows(rows);
}

// Adds up the rows that PaintStrip() steps through: the title, the month names (year only), the
// column headings, the chart, a gap and the legend. Without the chart that is 70 pixels for the
// year and 56 for the week. A row added in one place must be added in the other, or the strip runs
// into whatever follows it.
int StripPixelHeight(bool year, int rows) {
    return kTitleRow + (year ? kTextRow : 0) + kTextRow + ChartGeometry(year, rows).Height() +
           kLegendGap + kLegendRow;
}

// The wider of the two charts sets the width, so both strips share one scale and their label
// columns line up on the page.
int StripPixelWidth() {
    return kLabelWidth +
           std::max(ChartGeometry(true, kChannels).Width(),
                    ChartGeometry(false, kChannels).Width()) +
           kRightGap;
}

}  // namespace

// The contents and texts are kept by reference and must outlive the painter. The colour table is a
// copy, so the change below does not reach the caller's table.
ReportPainter::ReportPainter(const ReportContents& contents, const CVermischtes& texts,
                             const ColourTable& colours)
    : m_contents(contents), m_texts(texts), m_colours(colours) {
    // The legend's text colour is meant for the views' dark background; paper is white.
    m_colours[ColourKey::LEGTEXT] = colours[ColourKey::SCHWARZ];
}

int ReportPainter::Layout(const QPaintDevice& device) {
    m_unitX = device.logicalDpiX() / kUnitsPerInch;
    m_unitY = device.logicalDpiY() / kUnitsPerInch;
    m_width = device.width() / m_unitX;
    m_height = device.height() / m_unitY;
    m_stripScale = m_width / StripPixelWidth();
    MeasureTable();

    std::vector<ReportBlock> blocks;
    // The order of the blocks is a contract with PaintPage(), which tells them apart by index
    // alone: the fields, one block for each table row, the year strip, the week strip. Heights are
    // rounded up so that a block is not given less room than it needs.
    blocks.push_back({qCeil(FieldsHeight()), false});
    for (std::size_t r = 0; r < m_contents.rows.size(); ++r)
        blocks.push_back({qCeil(m_rowHeight), true});
    blocks.push_back({qCeil(StripHeight(true)), false});
    blocks.push_back({qCeil(StripHeight(false)), false});
    // The header band is taken off the page height here, and PaintPage() moves the origin down by
    // the same band, so the tops of the blocks count from below the page header.
    m_pages = FlowReport(blocks, static_cast<int>(m_height - kHeaderBand), qCeil(m_headerHeight));
    return m_pages.pageCount;
}

// Every column as wide as its widest header line or cell; a table wider than the page is set
// in a smaller font, a narrower one shares out the rest.
void ReportPainter::MeasureTable() {
    const std::size_t count = m_contents.headers.size();
    const QFontMetricsF metrics(ReportFont(kTablePoints));
    const QFontMetricsF bold(ReportFont(kTablePoints, true));
    std::vector<double> widths(count, 0);
    qsizetype headerLines = 1;
    // Widths are taken at the full table size, with headers in bold as they are painted. A row may
    // have fewer cells than there are headers; cells beyond the last header are ignored.
    for (std::size_t c = 0; c < count; ++c) {
        const QStringList lines = HeaderLines(m_contents.headers[c]);
        headerLines = std::max(headerLines, lines.size());
        for (const QString& line : lines)
            widths[c] = std::max(widths[c], bold.horizontalAdvance(line));
        for (const std::vector<ReportCell>& row : m_contents.rows) {
            if (c < row.size())
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(ToQString(row[c].text)));
        }
    }
    double natural = 0;
    for (double& width : widths) {
        width += 2 * kCellPadding;
        natural += width;
    }
    // A table 6000 units wide on a page of 5000 gets a factor of 0.833 and a font of 6.25 points.
    // Below a factor of 0.6 the font stops at 4.5 points while the columns go on shrinking, so the
    // table still fits the page and the painting methods cut long texts with an ellipsis.
    const double shrink = natural > m_width ? m_width / natural : 1.0;
    m_tablePoints = std::max(kSmallestTablePoints, kTablePoints * shrink);
    // Five columns that need 4000 of 5000 units get 200 more each. The check on count avoids a
    // division by zero when there are no headers.
    const double spare =
        natural < m_width && count > 0 ? (m_width - natural) / static_cast<double>(count) : 0;
    m_columns.clear();
    double left = 0;
    for (const double width : widths) {
        const double fitted = width * shrink + spare;
        m_columns.push_back({left, fitted});
        left += fitted;
    }
    const double line = QFontMetricsF(ReportFont(m_tablePoints)).lineSpacing();
    m_rowHeight = line + kCellPadding;
    m_headerHeight = static_cast<double>(headerLines) * line + 2 * kCellPadding;
}

// The labels in bold, then a gap: where the values begin.
double ReportPainter::ValueLeft() const {
    const QFontMetricsF bold(ReportFont(kFieldPoints, true));
    double labelWidth = 0;
    for (const ReportField& field : m_contents.fields)
        labelWidth = std::max(labelWidth, bold.horizontalAdvance(ToQString(field.label)));
    // Capped at half the page so that long labels cannot squeeze out the values. With a widest
    // label of 500 the values start at 560; on a page 5000 wide a label of 3000 is held to 2500,
    // and PaintFields() elides it.
    return std::min(labelWidth + kFieldGap, m_width / 2);
}

// FieldsHeight() counts these lines and PaintFields() draws them, so the space reserved follows
// the same wrapping as the text.
QStringList ReportPainter::ValueLines(const ReportField& field) const {
    const QFont font = ReportFont(kFieldPoints);
    const double width = m_width - ValueLeft();
    return field.multiLine ? WrapText(ToQString(field.value), font, width, kDescriptionLines)
                           : QStringList{Elided(field.value, font, width)};
}

// Mirrors the steps of PaintFields(): the lines of each value plus 30 units, then 80 units and the
// table's title. The final kFieldGap is not drawn in; it separates the title from the table.
double ReportPainter::FieldsHeight() const {
    const double line = QFontMetricsF(ReportFont(kFieldPoints)).lineSpacing();
    double height = 0;
    for (const ReportField& field : m_contents.fields)
        height += static_cast<double>(ValueLines(field).size()) * line + kFieldGap / 2;
    return height + kBlockGap / 2 + QFontMetricsF(ReportFont(kTitlePoints, true)).lineSpacing() +
           kFieldGap;
}

// Includes one kBlockGap, which PaintPage() leaves above the strip by moving its top down.
double ReportPainter::StripHeight(bool year) const {
    return StripPixelHeight(year, m_contents.channelRows) * m_stripScale + kBlockGap;
}

// Works in layout units from the scale on, which must be the one found by Layout() for this same
// device. The caller's painter state is restored at the end.
void ReportPainter::PaintPage(QPainter& painter, int page) const {
    painter.save();
    painter.scale(m_unitX, m_unitY);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintHeader(painter, page);
    painter.translate(0, kHeaderBand);
    for (const BlockPlace& header : m_pages.headers) {
        if (header.page == page)
            PaintColumnHeaders(painter, header.top);
    }
    const std::size_t rows = m_contents.rows.size();
    for (std::size_t b = 0; b < m_pages.blocks.size(); ++b) {
        const BlockPlace& place = m_pages.blocks[b];
        if (place.page != page)
            continue;
        // Undoes the block order set up in Layout(). With three table rows, block 0 is the fields,
        // blocks 1 to 3 are rows 0 to 2, block 4 is the year strip and block 5 the week strip.
        if (b == 0)
            PaintFields(painter, place.top);
        else if (b <= rows)
            PaintRow(painter, place.top, b - 1);
        else
            PaintStrip(painter, place.top + kBlockGap, b == rows + 1);
    }
    painter.restore();
}

void ReportPainter::PaintHeader(QPainter& painter, int page) const {
    const QFont title = ReportFont(kTitlePoints, true);
    const QFont small = ReportFont(kHeaderPoints);
    const double titleLine = QFontMetricsF(title).lineSpacing();
    const double smallLine = QFontMetricsF(small).lineSpacing();
    // Measured before the title is drawn, because the title gets only the width that the page
    // number and a gap leave over. Pages count from 0 inside and from 1 on paper.
    const QString pageText = ToQString(PageNumberText(m_texts, page + 1, m_pages.pageCount));
    const double pageWidth = QFontMetricsF(small).horizontalAdvance(pageText);

    painter.setPen(kInk);
    painter.setFont(title);
    painter.drawText(
        QRectF(0, 0, m_width - pageWidth - kFieldGap, titleLine), Qt::AlignLeft | Qt::AlignVCenter,
        Elided(ReportTitle(m_contents, m_texts), title, m_width - pageWidth - kFieldGap));
    painter.setFont(small);
    painter.drawText(QRectF(m_width - pageWidth, 0, pageWidth, titleLine),
                     Qt::AlignRight | Qt::AlignVCenter, pageText);
    const std::string clock = m_texts.GetString("REP", "6") + " " + m_contents.clockType;
    painter.drawText(QRectF(0, titleLine, m_width, smallLine), Qt::AlignLeft | Qt::AlignVCenter,
                     Elided(clock, small, m_width));
    const double rule = titleLine + smallLine + 30;
    painter.setPen(QPen(kRule, 6));
    painter.drawLine(QPointF(0, rule), QPointF(m_width, rule));
}

void ReportPainter::PaintFields(QPainter& painter, double top) const {
    const QFont font = ReportFont(kFieldPoints);
    const QFont bold = ReportFont(kFieldPoints, true);
    const double line = QFontMetricsF(font).lineSpacing();
    const double valueLeft = ValueLeft();
    const double valueWidth = m_width - valueLeft;
    painter.setPen(kInk);
    double y = top;
    for (const ReportField& field : m_contents.fields) {
        painter.setFont(bold);
        painter.drawText(QRectF(0, y, valueLeft - kFieldGap, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(bold).elidedText(ToQString(field.label), Qt::ElideRight,
                                                        valueLeft - kFieldGap));
        painter.setFont(font);
        // The label shares the first line of its value; y moves on by value lines only, so a label
        // takes no height of its own.
        for (const QString& text : ValueLines(field)) {
            painter.drawText(QRectF(valueLeft, y, valueWidth, line),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            y += line;
        }
        y += kFieldGap / 2;
    }
    const QFont title = ReportFont(kTitlePoints, true);
    painter.setFont(title);
    y += kBlockGap / 2;
    painter.drawText(QRectF(0, y, m_width, QFontMetricsF(title).lineSpacing()),
                     Qt::AlignLeft | Qt::AlignVCenter, ToQString(m_contents.tableTitle));
}

void ReportPainter::PaintColumnHeaders(QPainter& painter, double top) const {
    const QFont font = ReportFont(m_tablePoints, true);
    painter.setFont(font);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const QRectF cell(m_columns[c].left, top, m_columns[c].width, m_headerHeight);
        painter.fillRect(cell, ToQColor(m_colours, ColourKey::DLGBG));
        painter.setPen(QPen(kRule, 3));
        painter.drawRect(cell);
        painter.setPen(kInk);
        // Each line is elided by itself because the header may have several, and drawText() breaks
        // the joined text again at the line feeds.
        QStringList lines;
        for (const QString& line : HeaderLines(m_contents.headers[c]))
            lines.append(QFontMetricsF(font).elidedText(line, Qt::ElideRight, cell.width()));
        painter.drawText(cell, Qt::AlignCenter, lines.join('\n'));
    }
}

void ReportPainter::PaintRow(QPainter& painter, double top, std::size_t row) const {
    const QFont font = ReportFont(m_tablePoints);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const std::vector<ReportCell>& cells = m_contents.rows[row];
    // Stops at the shorter of the two, so a row with missing cells leaves the rest of its columns
    // blank.
    for (std::size_t c = 0; c < m_columns.size() && c < cells.size(); ++c) {
        const QRectF cell(m_columns[c].left, top, m_columns[c].width, m_rowHeight);
        painter.fillRect(cell, ToQColor(m_colours, cells[c].colour));
        painter.setPen(QPen(kRule, 3));
        painter.drawRect(cell);
        painter.setPen(kInk);
        painter.drawText(
            cell, Qt::AlignCenter,
            metrics.elidedText(ToQString(cells[c].text), Qt::ElideRight, cell.width()));
    }
}

// A strip as its view lays it out, in reference pixels scaled to the page: title, month
// names, column headings, the chart with the channel labels beside its rows, the legend.
void ReportPainter::PaintStrip(QPainter& painter, double top, bool year) const {
    const ReportStrip& strip = year ? m_contents.yearStrip : m_contents.weekStrip;
    // Uses the reference year's real column count, whereas the page scale was found for the widest
    // year. A shorter year therefore gives a narrower chart, not larger cells.
    const StripGeometry geometry =
        ChartGeometry(year, m_contents.channelRows, YearColumnCount(m_contents.bezugsJahr));
    painter.save();
    painter.translate(0, top);
    painter.scale(m_stripScale, m_stripScale);
    painter.setPen(kInk);

    painter.setFont(StripFont(11, true));
    painter.drawText(QRect(kLabelWidth, 0, geometry.Width(), kTitleRow), Qt::AlignCenter,
                     ToQString(strip.title));
    int y = kTitleRow;
    painter.setFont(StripFont(CalendarStrip::kLabelPoints));
    for (const MonthSpan& month : strip.months) {
        const int left = geometry.CellRect(0, month.firstColumn).left;
        const int right = geometry.CellRect(0, month.lastColumn).right;
        painter.drawText(QRect(kLabelWidth + left, y, right - left, kTextRow), Qt::AlignCenter,
                         ToQString(month.name));
    }
    // StripPixelHeight() reserves this row for the year strip only, so the week strip has to come
    // without months for the heights to agree.
    if (!strip.months.empty())
        y += kTextRow;
    painter.setFont(StripFont(year ? CalendarStrip::kSmallPoints : CalendarStrip::kLabelPoints));
    for (std::size_t c = 0; c < strip.headings.size(); ++c) {
        const PixelRect cell = geometry.CellRect(0, static_cast<int>(c));
        painter.drawText(QRect(kLabelWidth + cell.left, y, cell.Width(), kTextRow), Qt::AlignCenter,
                         ToQString(strip.headings[c]));
    }
    y += kTextRow;

    painter.setFont(StripFont(CalendarStrip::kLabelPoints));
    // The labels are indexed without a check, so channelLabels needs an entry for each row of the
    // geometry.
    for (int k = 0; k < geometry.Rows(); ++k) {
        const PixelRect row = geometry.RowRect(k);
        painter.drawText(QRect(0, y + row.top, kLabelWidth - 4, row.Height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         ToQString(m_contents.channelLabels[static_cast<std::size_t>(k)]));
    }
    // The chart paints from its own origin, hence the shift past the labels. The inner restore
    // drops that shift but keeps the strip's scale, which the legend's coordinates below count on.
    painter.save();
    painter.translate(kLabelWidth, y);
    const ChartContent content =
        year ? ChartContent{ChartMode::Year,      &m_colours, &m_contents.yearGrid,
                            m_contents.week,      nullptr,    m_contents.shownChannels,
                            m_contents.bezugsJahr}
             : ChartContent{ChartMode::Week,         &m_colours, nullptr, 0, &m_contents.weekGrid,
                            m_contents.shownChannels};
    PaintChart(painter, geometry, content);
    painter.restore();
    y += geometry.Height() + kLegendGap;
    PaintLegend(painter, kLabelWidth, y, strip.legend, m_colours,
                StripFont(CalendarStrip::kLabelPoints));
    painter.restore();
}

int ReportPainter::Print(QPagedPaintDevice& device) {
    Layout(device);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // The device starts with a page already open, so newPage() is called only from the second page
    // on; otherwise the document would begin with a blank one.
    for (int page = 0; page < PageCount(); ++page) {
        if (page > 0)
            device.newPage();
        PaintPage(painter, page);
    }
    return painter.end() ? PageCount() : 0;
}

// The margins run left, top, right, bottom, in millimetres. They leave 180 by 273 mm, about 5102
// by 7739 layout units.
QPageLayout ReportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                       QPageLayout::Millimeter);
}

int WriteReportPdf(const ReportContents& contents, const CVermischtes& texts,
                   const ColourTable& colours, const std::string& path, std::string* error) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        if (error != nullptr)
            *error = file.errorString().toStdString();
        return 0;
    }
    int pages = 0;
    {
        // The page layout is set before Print(), since Layout() measures the device as it then
        // stands. The enclosing scope destroys the writer before commit(), so nothing can write to
        // the file once it is being moved into place.
        QPdfWriter writer(&file);
        writer.setPageLayout(ReportPageLayout());
        writer.setTitle(ToQString(ReportTitle(contents, texts)));
        writer.setCreator(QStringLiteral("Vorlan"));
        pages = ReportPainter(contents, texts, colours).Print(writer);
    }
    // With no pages painted commit() is not called, and QSaveFile then discards its temporary file
    // and leaves the target alone.
    if (pages == 0 || !file.commit()) {
        if (error != nullptr)
            *error =
                pages == 0 ? "the pages could not be painted" : file.errorString().toStdString();
        return 0;
    }
    return pages;
}

}  // namespace vorlan
