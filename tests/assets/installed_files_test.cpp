// The pictures, icons and manuals the build puts into the program folder: every file the program
// opens is there and readable in the form the program reads it.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

#include "datakey/transfer_sequence.h"
#include "models/command_table.h"
#include "resources/language_switch.h"
#include "resources/program_folders.h"

namespace {

// The program folder of the build, resolved as the program resolves names.
const vorlan::ProgramFolders& BuildFolders() {
    static const vorlan::ProgramFolders folders = vorlan::PrepareProgramFolders(VORLAN_DATA_DIR);
    return folders;
}

QString DataFile(const QString& relative) {
    return QString::fromStdString(BuildFolders().DataFile(relative.toStdString()));
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The icons the program reads: the tool bar's, in its normal and disabled forms, and the
// window icon.
QStringList Icons() {
    QStringList names = {"Application.ico"};
    for (const vorlan::ToolButtonRow& row : vorlan::ToolBarButtons()) {
        for (std::string_view name : {row.icon, row.disabledIcon}) {
            if (!name.empty())
                names << QString::fromUtf8(name.data(), qsizetype(name.size()));
        }
    }
    return names;
}

QStringList Languages() {
    QStringList names;
    for (const std::string& name : vorlan::ReadLanguageNames(BuildFolders().IniFolder()))
        names << QString::fromStdString(name);
    return names;
}

}  // namespace

class InstalledFilesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void iconHoldsA32PixelImage_data() {
        QTest::addColumn<QString>("name");
        const QStringList icons = Icons();
        for (const QString& name : icons)
            QTest::newRow(name.toUtf8().constData()) << name;
    }
    void iconHoldsA32PixelImage() {
        QFETCH(QString, name);
        QImageReader reader(DataFile("ICO/" + name), "ico");
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(32, 32));
        // A drawing that failed to render leaves a blank, fully transparent icon.
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        QVERIFY2(opaque > 100, qPrintable(QString("%1 opaque pixels").arg(opaque)));
    }

    // The disabled cycle icon is the same drawing without colour.
    void disabledCycleIconIsGrey() {
        const QImage active(DataFile("ICO/Zyklus.ico"));
        const QImage disabled(DataFile("ICO/Zyklus_deaktiviert.ico"));
        bool activeHasColour = false;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb a = active.pixel(x, y), d = disabled.pixel(x, y);
                QCOMPARE(qAlpha(d), qAlpha(a));
                if (qAlpha(d) == 255)
                    QVERIFY(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d));
                activeHasColour |= qAlpha(a) == 255 && qRed(a) != qGreen(a);
            }
        }
        QVERIFY(activeHasColour);
    }

    // The pictures of the clock type choice, the start-up splash and the transfer dialog, in
    // the program folder and in every language folder.
    void pictureOpens_data() {
        QTest::addColumn<QString>("relative");
        QStringList names = {"bmp1.bmp", "bmp2.bmp", "bmp3.bmp", "bmp4.bmp", "Splash1.bmp"};
        for (auto mode : {vorlan::TransferMode::Read, vorlan::TransferMode::Write}) {
            for (bool second : {false, true})
                names << vorlan::TransferSequence::PictureFile(mode, second);
        }
        for (const QString& name : names) {
            QTest::newRow(qPrintable(name)) << "PIC/" + name;
            if (name.startsWith("Splash")) {
                for (const QString& language : Languages()) {
                    const QString relative = "PIC/" + language + "/" + name;
                    QTest::newRow(qPrintable(relative)) << relative;
                }
            }
        }
    }
    void pictureOpens() {
        QFETCH(QString, relative);
        QImageReader reader(DataFile(relative));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(relative + ": " + reader.errorString()));
        QVERIFY(image.width() >= 100 && image.height() >= 60);
    }

    // Every language has its own words in the pictures and its own manual.
    void languagesDiffer() {
        const QStringList languages = Languages();
        QVERIFY(languages.size() >= 2);
        for (const QString& name :
             {QString("PIC/%1/Splash2.bmp"), QString("hlp/%1/Benutzerhandbuch.pdf")}) {
            QSet<QByteArray> contents;
            for (const QString& language : languages) {
                const QByteArray bytes = Bytes(DataFile(name.arg(language)));
                QVERIFY2(!bytes.isEmpty(), qPrintable(name.arg(language)));
                contents.insert(bytes);
            }
            QCOMPARE(contents.size(), languages.size());
        }
    }

    void manualIsAPdf() {
        QVERIFY(Bytes(DataFile("hlp/Benutzerhandbuch.pdf")).startsWith("%PDF-"));
    }

    // German is the language after installation; with another language active, its splash
    // pictures and manual are read from the language folders the build made.
    void languageSwitchFindsTheLanguageFiles() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const char* folder : {"INI", "PIC", "hlp"}) {
            const QString source = DataFile(folder);
            QVERIFY(QDir(source).exists());
            QProcess copy;
            copy.start("cp", {"-r", source, root.path() + "/"});
            QVERIFY(copy.waitForFinished() && copy.exitCode() == 0);
        }
        auto folders = vorlan::PrepareProgramFolders(root.path().toStdString());
        const auto active = [&](const QString& relative) {
            return Bytes(QString::fromStdString(folders.DataFile(relative.toStdString())));
        };
        QCOMPARE(active("PIC/Splash3.bmp"), Bytes(DataFile("PIC/Deutsch/Splash3.bmp")));
        QCOMPARE(active("hlp/Benutzerhandbuch.pdf"),
                 Bytes(DataFile("hlp/Deutsch/Benutzerhandbuch.pdf")));

        vorlan::UserProfile profile(root.path().toStdString() + "/Vorlan.conf");
        std::string error;
        QVERIFY2(vorlan::SwitchLanguage(folders, "English", profile, &error), error.c_str());
        for (int n = 1; n <= 5; ++n) {
            const QString name = QString("Splash%1.bmp").arg(n);
            QCOMPARE(active("PIC/" + name), Bytes(DataFile("PIC/English/" + name)));
        }
        QCOMPARE(active("hlp/Benutzerhandbuch.pdf"),
                 Bytes(DataFile("hlp/English/Benutzerhandbuch.pdf")));
    }

    // One example project per clock family, each opening as the program opens projects.
    void examplesCoverEveryFamily() {
        QSet<int> families;
        for (const QString& name : QDir(DataFile("examples")).entryList({"*.cld"})) {
            QProcess show;
            show.start(
                QString(VORLAN_DATA_DIR) + "/vorlan-cli",
                {"--data", VORLAN_DATA_DIR, "project", "show", DataFile("examples/" + name)});
            QVERIFY(show.waitForFinished(30000));
            QVERIFY2(show.exitCode() == 0, show.readAllStandardError().constData());
            const QJsonObject project =
                QJsonDocument::fromJson(show.readAllStandardOutput()).object();
            QVERIFY2(!project["entries"].toArray().isEmpty(), qPrintable(name));
            families.insert(project["family"].toInt());
        }
        QCOMPARE(families, QSet<int>({1, 2, 3, 4}));
    }
};

QTEST_MAIN(InstalledFilesTest)
#include "installed_files_test.moc"
