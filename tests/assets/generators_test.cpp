// The build's generators: vorlan-render-art draws SVG drawings with their words into .bmp, .ico
// and .png files; vorlan-make-manual turns Markdown into the manual's PDF. A generator that
// meets bad input stops the build with a message instead of writing a wrong file.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the two generators as child processes on small inputs in a temporary folder, then checks
// exit code, error output and the files left behind. initTestCase writes the drawing and the texts
// file that the later tests share, so it has to succeed first. Each _data function supplies rows,
// and the test of the same name runs once per row. An exitCode of -1 stands for a tool that did
// not start, ran too long or crashed, so it can match none of the expected codes.
struct Run {
    int exitCode = -1;
    QString err;
};

Run RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(QString(VORLAN_TOOLS_DIR) + "/" + tool, arguments);
    // Also false when the tool could not be started; the caller then gets -1 and an empty err.
    if (!process.waitForFinished(60000))
        return {};
    // After a crash exitCode() has no meaning, so the exit status is asked first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// A failing QVERIFY marks the test as failed but returns only from this helper, so the caller runs
// on. The file is closed on return, so a tool started afterwards reads the whole content.
void Write(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A square in the left half whose colour comes from the placeholder {{fill}}.
const QByteArray kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32">)"
    R"(<rect x="0" y="0" width="16" height="32" fill="{{fill}}"/></svg>)";

}  // namespace

class GeneratorsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        Write(Path("square.svg"), kSquare);
        // One entry has spaces around the equals sign and one has none; the rows below use both,
        // so either spelling must be accepted.
        Write(Path("texts.txt"), "# colours\nred=#ff0000\nblue = #0000ff\n");
    }

    // A value given for one picture may be made of the language's texts.
    void placeholdersTakeTheirValues_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QRgb>("left");
        QTest::addColumn<QRgb>("right");
        // The uncovered right half stays fully transparent in an icon.
        QTest::newRow("direct value, icon") << QStringList{"--set", "fill=#00ff00"} << "a.ico"
                                            << qRgba(0, 255, 0, 255) << qRgba(0, 0, 0, 0);
        // Two steps of replacement: fill becomes {{blue}}, which the texts file turns into
        // #0000ff. The right half is expected to be opaque white here.
        QTest::newRow("value from the texts, picture on white")
            << QStringList{"--texts", Path("texts.txt"), "--set", "fill={{blue}}"} << "b.bmp"
            << qRgb(0, 0, 255) << qRgb(255, 255, 255);
        QTest::newRow("placeholder named in the texts")
            << QStringList{"--texts", Path("texts.txt"), "--set", "fill={{red}}"} << "c.png"
            << qRgba(255, 0, 0, 255) << qRgba(0, 0, 0, 0);
        // For pure red qGray gives 255 * 11 / 32 = 87, then 87 * 5 / 8 = 54, so every channel is
        // expected to be 96 + 54 = 150.
        QTest::newRow("disabled form")
            << QStringList{"--set", "fill=#ff0000", "--grey"} << "d.png"
            << qRgba(96 + qGray(255, 0, 0) * 5 / 8, 96 + qGray(255, 0, 0) * 5 / 8,
                     96 + qGray(255, 0, 0) * 5 / 8, 255)
            << qRgba(0, 0, 0, 0);
    }
    void placeholdersTakeTheirValues() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QRgb, left);
        QFETCH(QRgb, right);
        const Run run = RunTool("vorlan-render-art",
                                QStringList{Path("square.svg"), Path(output), "32x32"} + arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // One common format lets the same alpha-aware comparison serve all three file types.
        const QImage image = QImage(Path(output)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        // x = 4 and x = 28 lie well away from the square's edge at 16, so smoothing there cannot
        // affect the colours.
        QCOMPARE(image.pixel(4, 16), left);
        QCOMPARE(image.pixel(28, 16), right);
    }

    // Code 1 goes with a drawing or text that cannot be used, code 2 with a wrong command line,
    // for which the usage is printed.
    void badInputWritesNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // All rows share this output name and none may create it, so a file written by one row
        // would fail the following ones too.
        const QString svg = Path("square.svg"), out = Path("refused.png");
        QTest::newRow("placeholder without text")
            << QStringList{svg, out, "32x32"} << 1 << "{{fill}}";
        // The message has to name the inner placeholder, the one that has no text, and not
        // {{fill}}.
        QTest::newRow("set value naming a missing text")
            << QStringList{svg, out, "32x32", "--set", "fill={{green}}"} << 1 << "{{green}}";
        QTest::newRow("no drawing")
            << QStringList{Path("none.svg"), out, "32x32"} << 1 << "cannot read";
        // This file exists and can be read, so the refusal has to come from parsing, unlike the
        // row before.
        QTest::newRow("not a drawing")
            << QStringList{Path("texts.txt"), out, "32x32"} << 1 << "not a valid SVG";
        QTest::newRow("size") << QStringList{svg, out, "32"} << 2 << "usage";
        QTest::newRow("unknown option") << QStringList{svg, out, "32x32", "--gray"} << 2 << "usage";
    }
    void badInputWritesNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = RunTool("vorlan-render-art", arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(Path("refused.png")));
    }

    // Pictures come from the figures folder; a missing one stops the build.
    void manualPictures_data() {
        QTest::addColumn<QString>("figures");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("picture present") << "figures" << 0;
        QTest::newRow("picture missing") << "empty" << 1;
    }
    void manualPictures() {
        QFETCH(QString, figures);
        QFETCH(int, exitCode);
        // mkpath also succeeds for a folder that already exists, so the second row can repeat it.
        QVERIFY(QDir(m_dir.path()).mkpath("figures") && QDir(m_dir.path()).mkpath("empty"));
        QImage wide(1200, 300, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        // Saved into figures for both rows; the second fails only because the tool is pointed at
        // the empty folder.
        QVERIFY(wide.save(Path("figures/year.png")));
        Write(Path("manual.md"),
              "# Handbuch\n\nText vor dem Bild.\n\n![Jahr](year.png)\n\n| a | b |\n|---|---|\n"
              "| 1 | 2 |\n");
        // Gives each row its own file: "figures" yields manual-gure.pdf and "empty"
        // manual-pty.pdf, so a PDF from the first row cannot be mistaken for the second's.
        const QString pdf = Path("manual-" + figures.mid(2, 4) + ".pdf");
        const Run run = RunTool("vorlan-make-manual", {Path("manual.md"), pdf, Path(figures)});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(bytes.startsWith("%PDF-"));
            // This entry marks an image object in a PDF, so the picture itself was embedded and
            // not just its caption.
            QVERIFY(bytes.contains("/Subtype /Image"));
        } else {
            // The message must name the missing picture so that the manual's author can find the
            // reference.
            QVERIFY2(run.err.contains("year.png"), qPrintable(run.err));
        }
    }
};

QTEST_MAIN(GeneratorsTest)
#include "generators_test.moc"
