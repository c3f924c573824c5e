// Turns the Markdown manual of data/hlp into the PDF the program opens.
//   vorlan-make-manual MARKDOWN PDF FIGURES|--no-figures
// Pictures are named relative to the FIGURES folder (the build renders them from the example
// projects); a missing picture stops the build. With --no-figures the picture lines are left
// out, for builds whose command line cannot draw the views. The first heading is the title.

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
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

// The width of the text column of an A4 page with 20 mm margins, in the document's pixels.
constexpr double kColumnWidth = 620.0;

int Fail(const QString& message) {
    std::fprintf(stderr, "vorlan-make-manual: %s\n", qPrintable(message));
    return 1;
}

QString WithoutPictures(const QString& markdown) {
    static const QRegularExpression picture("^!\\[[^\\]]*\\]\\([^)]*\\)[ \t]*$",
                                            QRegularExpression::MultilineOption);
    return QString(markdown).remove(picture);
}

QString Title(const QString& markdown) {
    static const QRegularExpression heading("^#\\s+(.+)$", QRegularExpression::MultilineOption);
    return heading.match(markdown).captured(1).trimmed();
}

// Loads every picture from the figures folder and scales those wider than the text column.
bool PlacePictures(QTextDocument& document, const QString& figures, QString& missing) {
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
        const double scale = std::min(1.0, kColumnWidth / image.width());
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vorlan-make-manual MARKDOWN PDF FIGURES|--no-figures\n");
        return 2;
    }
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return Fail("cannot read " + args[1]);
    QString markdown = QString::fromUtf8(source.readAll());
    const bool figures = args[3] != "--no-figures";
    if (!figures)
        markdown = WithoutPictures(markdown);

    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 10));
    document.setMarkdown(markdown);
    SpaceOut(document);
    QString missing;
    if (figures && !PlacePictures(document, args[3], missing))
        return Fail(args[1] + ": picture " + missing + " not found in " + args[3]);

    QPdfWriter pdf(args[2]);
    pdf.setTitle(Title(markdown));
    pdf.setCreator("Vorlan");
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 15), QPageLayout::Millimeter));
    document.print(&pdf);
    if (!QFileInfo(args[2]).size())
        return Fail("cannot write " + args[2]);
    return 0;
}
