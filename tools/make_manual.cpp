// Turns the Markdown manual of data/hlp into the PDF the program opens.
//   vorlan-make-manual MARKDOWN PDF FIGURES
// Pictures are named relative to the FIGURES folder (the build renders them from the example
// projects); a missing picture stops the build. The first heading is the title.

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The manual is laid out at this resolution, so that a document pixel is a pixel of the PDF.
constexpr int kResolution = 96;
// Room under the text for the page number.
constexpr int kFooterHeight = 30;

int Fail(const QString& message) {
    std::fprintf(stderr, "vorlan-make-manual: %s\n", qPrintable(message));
    return 1;
}

QString Title(const QString& markdown) {
    static const QRegularExpression heading("^#\\s+(.+)$", QRegularExpression::MultilineOption);
    return heading.match(markdown).captured(1).trimmed();
}

// Loads every picture from the figures folder and scales those wider than the text column.
bool PlacePictures(QTextDocument& document, const QString& figures, double columnWidth,
                   QString& missing) {
    std::vector<std::pair<QTextFragment, QTextImageFormat>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                pictures.emplace_back(it.fragment(), it.fragment().charFormat().toImageFormat());
        }
    }
    for (auto& [fragment, format] : pictures) {
        const QString name = format.name();
        const QImage image(figures + "/" + name);
        if (image.isNull()) {
            missing = name;
            return false;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        const double scale = std::min(1.0, columnWidth / image.width());
        format.setWidth(image.width() * scale);
        format.setHeight(image.height() * scale);
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    return true;
}

// Room around the table cells and above the headings, which Markdown leaves tight.
void SpaceOut(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setBorderCollapse(true);
            format.setBorder(0.6);
            format.setBorderBrush(QColor(0x8a, 0x96, 0xa3));
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
    }
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 1 ? 0 : 16);
        format.setBottomMargin(6);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

// Prints the laid-out pages one by one, each with its number at the bottom right.
void PrintPages(QTextDocument& document, QPdfWriter& pdf) {
    const QSizeF page = document.pageSize();
    QPainter painter(&pdf);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            pdf.newPage();
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
        painter.setFont(document.defaultFont());
        painter.drawText(QRectF(0, page.height(), page.width(), kFooterHeight),
                         Qt::AlignRight | Qt::AlignBottom, QString::number(index + 1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vorlan-make-manual MARKDOWN PDF FIGURES\n");
        return 2;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return Fail("cannot read " + args[1]);
    const QString markdown = QString::fromUtf8(source.readAll());

    QPdfWriter pdf(args[2]);
    pdf.setTitle(Title(markdown));
    pdf.setCreator("Vorlan");
    pdf.setResolution(kResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 15), QPageLayout::Millimeter));
    const QRect body = pdf.pageLayout().paintRectPixels(kResolution);

    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 10));
    document.setMarkdown(markdown);
    document.setPageSize(QSizeF(body.width(), body.height() - kFooterHeight));
    SpaceOut(document);
    QString missing;
    const double column = body.width() - 2 * document.documentMargin();
    if (!PlacePictures(document, args[3], column, missing))
        return Fail(args[1] + ": picture " + missing + " not found in " + args[3]);
    PrintPages(document, pdf);
    if (!QFileInfo(args[2]).size())
        return Fail("cannot write " + args[2]);
    return 0;
}
