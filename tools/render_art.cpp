// Draws an SVG picture of data/ into the file the program reads.
//   vorlan-render-art SVG OUTPUT WIDTHxHEIGHT [--texts FILE] [--set KEY=VALUE]... [--grey]
// The format follows OUTPUT's extension (.bmp, .ico, .png). Pictures hold placeholders {{key}}
// so that one drawing serves every language and several pictures: --texts reads key=value
// lines (UTF-8) of one language, --set gives a value for one picture, itself possibly made of
// placeholders of the texts. --grey draws the disabled form of an icon. Icons and PNGs keep
// their transparency; a .bmp has none and is drawn on white.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "vorlan-render-art: %s\n", qPrintable(message));
    return 1;
}

std::optional<QSize> ParseSize(const QString& text) {
    const auto match = QRegularExpression("^(\\d+)x(\\d+)$").match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096)
        return std::nullopt;
    return size;
}

std::optional<QString> ReadUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

std::optional<QMap<QString, QString>> ReadTexts(const QString& path) {
    const auto content = ReadUtf8(path);
    if (!content)
        return std::nullopt;
    QMap<QString, QString> texts;
    for (const QString& line : content->split('\n')) {
        const auto equals = line.indexOf('=');
        if (line.trimmed().isEmpty() || line.startsWith('#') || equals < 0)
            continue;
        texts.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return texts;
}

QString XmlEscaped(QString text) {
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

// Every placeholder must have its text: a picture with a stray {{key}} would show it.
std::optional<QString> FillPlaceholders(const QString& svg, const QMap<QString, QString>& texts,
                                        QString& missing, bool escape) {
    static const QRegularExpression placeholder("\\{\\{([A-Za-z0-9_]+)\\}\\}");
    QString filled;
    qsizetype last = 0;
    auto matches = placeholder.globalMatch(svg);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString key = match.captured(1);
        if (!texts.contains(key)) {
            missing = key;
            return std::nullopt;
        }
        filled += svg.mid(last, match.capturedStart() - last) + (escape ? XmlEscaped(texts.value(key)) : texts.value(key));
        last = match.capturedEnd();
    }
    return filled + svg.mid(last);
}

// The disabled look: the picture's own lightness, paler, without colour.
void MakeGrey(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const int grey = 96 + qGray(line[x]) * 5 / 8;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
}

struct Request {
    QString source, output;
    QSize size;
    QString textsFile;
    QStringList settings;
    bool grey = false;
};

std::optional<Request> ParseArguments(const QStringList& args) {
    if (args.size() < 4)
        return std::nullopt;
    Request request{args[1], args[2], {}, {}, {}, false};
    const auto size = ParseSize(args[3]);
    if (!size)
        return std::nullopt;
    request.size = *size;
    for (qsizetype i = 4; i < args.size(); ++i) {
        if (args[i] == "--grey") {
            request.grey = true;
        } else if (args[i] == "--texts" && i + 1 < args.size()) {
            request.textsFile = args[++i];
        } else if (args[i] == "--set" && i + 1 < args.size() && args[i + 1].contains('=')) {
            request.settings << args[++i];
        } else {
            return std::nullopt;
        }
    }
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen; the build may run without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto request = ParseArguments(app.arguments());
    if (!request) {
        std::fprintf(stderr,
                     "usage: vorlan-render-art SVG OUTPUT WIDTHxHEIGHT [--texts FILE] "
                     "[--set KEY=VALUE]... [--grey]\n");
        return 2;
    }
    const QString& source = request->source;
    const QString& output = request->output;

    QMap<QString, QString> texts;
    if (!request->textsFile.isEmpty()) {
        const auto read = ReadTexts(request->textsFile);
        if (!read)
            return Fail("cannot read " + request->textsFile);
        texts = *read;
    }
    QString missing;
    for (const QString& setting : request->settings) {
        const auto equals = setting.indexOf('=');
        const auto value = FillPlaceholders(setting.mid(equals + 1), texts, missing, false);
        if (!value)
            return Fail("--set " + setting + ": no text for {{" + missing + "}}");
        texts.insert(setting.left(equals), *value);
    }
    const auto text = ReadUtf8(source);
    if (!text)
        return Fail("cannot read " + source);
    const auto svg = FillPlaceholders(*text, texts, missing, true);
    if (!svg)
        return Fail(source + ": no text for {{" + missing + "}}");

    QSvgRenderer renderer(svg->toUtf8());
    if (!renderer.isValid())
        return Fail(source + ": not a valid SVG picture");

    const QString suffix = QFileInfo(output).suffix().toLower();
    const bool opaque = suffix == "bmp";
    QImage image(request->size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
    }
    if (request->grey)
        MakeGrey(image);
    QImageWriter writer(output, suffix.toLatin1());
    if (!writer.write(image))
        return Fail("cannot write " + output + ": " + writer.errorString());
    return 0;
}
