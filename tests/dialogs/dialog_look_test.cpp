// Every dialog of this folder as a user sees it, with the installed texts in German and in
// English: no label or button may be narrower than its text needs, no field lower than its own
// minimum. With VORLAN_GRAB_DIR set,
// each dialog is also saved there as a PNG to look at.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <filesystem>

#include "../resources/german_only_texts.h"
#include "../resources/temp_folder.h"
#include "dialogs/about_dialog.h"
#include "dialogs/channel_names_dialog.h"
#include "dialogs/clock_type_dialog.h"
#include "dialogs/dialog_placement.h"
#include "dialogs/holiday_dialog.h"
#include "dialogs/language_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/project_description_dialog.h"
#include "dialogs/qt_wizard_port.h"
#include "dialogs/splash_dialog.h"
#include "page_script.h"
#include "project/project_settings.h"
#include "quiet_offscreen.h"
#include "resources/language_switch.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

// The texts that do not fit their control, as "name: text".
QStringList CutTexts(QWidget* dialog) {
    QStringList cut;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap()
                              ? label->height() >= label->heightForWidth(label->width())
                              : label->width() >= label->sizeHint().width();
        if (!fits)
            cut << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->width() < button->sizeHint().width())
            cut << button->objectName() + ": " + button->text();
    }
    for (QWidget* field : dialog->findChildren<QWidget*>()) {
        const bool isField = qobject_cast<QComboBox*>(field) || qobject_cast<QLineEdit*>(field) ||
                             qobject_cast<QAbstractSpinBox*>(field);
        // Qt's own parts of a field (the edit inside a spin box) are sized by the field.
        const bool part = field->objectName().startsWith(QLatin1String("qt_"));
        if (isField && !part && field->isVisible() &&
            field->height() < field->minimumSizeHint().height())
            cut << field->objectName() + QStringLiteral(": %1 px high").arg(field->height());
    }
    return cut;
}

// The texts a dialog shows (title, labels, buttons, list entries) that are German-only texts of
// the text tables, as "name: text".
QStringList GermanTexts(QWidget* dialog) {
    // Unlike CutTexts this takes hidden labels and buttons too, so a German text counts even while
    // its control is not showing.
    QStringList shown{dialog->windowTitle()};
    for (QLabel* label : dialog->findChildren<QLabel*>())
        shown << label->text();
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        shown << button->text();
    // A closed combo box displays just its current entry, so the entries are read from the box one
    // by one.
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
        for (int item = 0; item < box->count(); ++item)
            shown << box->itemText(item);
    }
    QStringList german;
    for (const QString& text : shown) {
        if (IsGermanOnly(text.toStdString()))
            german << dialog->objectName() + ": " + text;
    }
    return german;
}

// A program folder with the installed data in the given language.
struct Installation {
    // The steps build on each other: the language goes into the folders before the configuration
    // is loaded from them, and the texts are then chosen by that configuration. The project names
    // come last, so that the dialogs have something to show.
    explicit Installation(const std::string& language) {
        // The tests work on a copy, so whatever a dialog writes stays out of the installed data.
        for (const char* part : {"INI", "CKG", "PIC", "ICO"}) {
            std::filesystem::copy(std::string(VORLAN_DATA_DIR "/") + part, folder / part,
                                  std::filesystem::copy_options::recursive);
        }
        ProgramFolders folders = PrepareProgramFolders(folder.Path());
        folders.language = language;
        config = LoadConfiguration(folders);
        texts = LanguageTexts(config);
        ApplyConfiguration(config, state);
        state.StartUp(2011);
        state.projektName = "Halle 3";
        state.kundenName = "Stadtwerke";
        state.kanalName = {"Licht", "Tor", "", ""};
    }

    // Declared first and therefore destroyed last, after the members that were set up from its
    // files.
    TempFolder folder;
    Configuration config;
    CVermischtes texts;
    ProjectState state;
};

}  // namespace

class DialogLookTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The program sizes and places its dialogs with the placer.
    void initTestCase() {
        QuietOffscreenPlatform();
        qApp->installEventFilter(&m_placer);
    }

    void noTextIsCut_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "Deutsch";
        QTest::newRow("English") << "English";
    }
    void noTextIsCut() {
        QFETCH(QString, language);
        Installation installation(language.toStdString());
        QStringList cut;
        QStringList german;
        int shown = 0;
        const auto look = [&](QWidget* dialog) {
            ++shown;
            cut << CutTexts(dialog);
            german << GermanTexts(dialog);
            const QByteArray folder = qgetenv("VORLAN_GRAB_DIR");
            if (!folder.isEmpty())
                dialog->grab().save(QString("%1/%2-%3-%4.png")
                                        .arg(QString::fromLocal8Bit(folder), language)
                                        .arg(shown)
                                        .arg(dialog->objectName()));
        };
        const auto lookAndLeave = [&](QWidget* dialog) {
            look(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        Installation& i = installation;
        {
            ScreenScript script(OnScreen({lookAndLeave}));
            ChooseClockType(i.state, i.config, i.texts);
        }
        for (auto show : std::vector<std::function<void()>>{
                 [&] { EditProjectDescription(i.state, i.texts); },
                 [&] { EditChannelNames(i.state, i.texts); },
                 [&] {
                     ChooseLanguage(ReadLanguageNames(i.config.iniFolder),
                                    i.config.folders.language, i.texts);
                 },
                 [&] {
                     UserProfile profile(i.folder / "profile.conf");
                     EditLocation(i.state, i.texts, profile);
                 },
                 // As the first astro time opens it, with the reason above.
                 [&] {
                     UserProfile profile(i.folder / "profile.conf");
                     EditLocation(i.state, i.texts, profile, nullptr,
                                  i.texts.GetString("PROMPTS", "13"));
                 },
                 [&] {
                     HolidayTableSettings settings;
                     settings.language = i.config.folders.language;
                     ShowHolidayTable(i.texts, DateTime::FromDate(2011, 5, 1), nullptr, settings);
                 },
                 [&] { ShowAbout(i.config, i.texts); },
                 [&] { ShowSplash(i.config.folders); },
             }) {
            ScreenScript script(OnScreen({lookAndLeave}));
            show();
        }
        // The wizard pages: a period with options, and an astro entry.
        const auto runWizard = [&](int familie, std::vector<PageStep> steps) {
            i.state.modellFamilie = familie;
            i.state.kanalAnzahl = 4;
            i.state.maxPlaetze = 50;
            SilentEditorPort editorPort;
            auto editor =
                MakeEditor(familie, i.state, i.texts, editorPort, DateTime::FromDate(2011, 6, 21));
            ScreenScript script(std::move(steps));
            script.inspect = look;
            QtWizardPort port;
            m_felder entry = FreshEntry();
            QCOMPARE(CEntryWizard(*editor, port).RunWizard(entry), 1);
        };
        runWizard(
            familie::kMero,
            {Channels({0}), Pick(1), Switch(true),
             Pickers(DateTime::FromDate(2011, 5, 1), DateTime::FromDate(2011, 5, 9)), Option(0)});
        runWizard(familie::kTalaAstro,
                  {Channels({1}), Pick(0), Pick(0), Switch(true), Days({-1}), Offset(10)});
        QCOMPARE(shown, 9 + 5 + 6);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        // In German the walk sees German-only texts, so in English their absence means something.
        if (language == "English")
            QVERIFY2(german.isEmpty(), qPrintable(german.join("; ")));
        else
            QVERIFY(!german.isEmpty());
    }

  private:
    DialogPlacer m_placer;
};

QTEST_MAIN(DialogLookTest)
#include "dialog_look_test.moc"
