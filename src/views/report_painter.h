#pragma once

// The customer report on paper: a header on every page (project, clock type, page n of m), the
// first page's fields, the entry table with its column headers on every page it runs over, and
// the year and week strips painted by the charts' own painter, scaled to the page width. One
// code path for the printer, the PDF file and images.

#include <QStringList>
#include <string>
#include <vector>

#include "models/report_contents.h"
#include "models/report_pages.h"
#include "resources/colours.h"
#include "resources/texts.h"

class QPageLayout;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace vorlan {

// Lengths of the layout are tenths of a point; the painter is scaled to the device.
//
//   ReportPainter report(contents, texts, state.farben);
//   report.Print(printer);            // lays out for the printer's page and paints every page
//   // or: report.Layout(image); QPainter p(&image); report.PaintPage(p, 0);
class ReportPainter {
  public:
    ReportPainter(const ReportContents& contents, const CVermischtes& texts,
                  const ColourTable& colours);

    // Lays the report out for the paint rectangle of the device's pages; returns the pages.
    int Layout(const QPaintDevice& device);
    int PageCount() const { return m_pages.pageCount; }
    // Paints one page (0 is the first) with a painter on the device laid out for.
    void PaintPage(QPainter& painter, int page) const;
    // Layout, then every page with a new page between them. The pages painted; 0 when the
    // device could not be painted on (a file that cannot be written).
    int Print(QPagedPaintDevice& device);

  private:
    struct Column {
        double left = 0;
        double width = 0;
    };

    void MeasureTable();
    void PaintHeader(QPainter& painter, int page) const;
    void PaintFields(QPainter& painter, double top) const;
    void PaintColumnHeaders(QPainter& painter, double top) const;
    void PaintRow(QPainter& painter, double top, std::size_t row) const;
    void PaintStrip(QPainter& painter, double top, bool year) const;
    double ValueLeft() const;
    QStringList ValueLines(const ReportField& field) const;
    double FieldsHeight() const;
    double StripHeight(bool year) const;

    const ReportContents& m_contents;
    const CVermischtes& m_texts;
    ColourTable m_colours;
    double m_width = 0;  // of the page's paint rectangle
    double m_height = 0;
    double m_unitX = 1;  // device pixels per unit
    double m_unitY = 1;
    double m_tablePoints = 0;  // the table's font size
    double m_rowHeight = 0;
    double m_headerHeight = 0;
    double m_stripScale = 1;  // units per pixel of the charts' layout
    std::vector<Column> m_columns;
    ReportPages m_pages;
};

// A4 portrait with the report's margins: the PDF file's pages and the printer's first choice.
QPageLayout ReportPageLayout();

// The report as a PDF file of A4 portrait pages: written beside the target and renamed over it,
// so a failure leaves the file as it was. The pages written; 0 on failure, with `error` saying
// why.
int WriteReportPdf(const ReportContents& contents, const CVermischtes& texts,
                   const ColourTable& colours, const std::string& path,
                   std::string* error = nullptr);

}  // namespace vorlan
