// The project description, channel names and About dialogs.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QtTest>

#include "dialog_fixture.h"
#include "dialogs/about_dialog.h"
#include "dialogs/channel_names_dialog.h"
#include "dialogs/project_description_dialog.h"
#include "page_script.h"
#include "quiet_offscreen.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

const std::string kTwentyOne = "Aussenbeleuchtung-Ost";  // 21 characters, from a data key

void WriteSettingsTexts(const ProgramFolder& program) {
    program.Write("INI/STRINGS.TXT",
                  "[ALL]\n1=OK\n2=Abbrechen\n"
                  "[PJD]\n1=Projektbeschreibung\n2=Projektname:\n3=Kunde:\n4=Beschreibung:\n"
                  "5=Bearbeiter:\n"
                  "[CHD]\n1=Kanalbezeichnung\n2=Schreiben\n3=Kanal 1:\n4=Kanal 2:\n5=Kanal 3:\n"
                  "6=Kanal 4:\n7=Nur A-Z, a-z, 0-9\n8=Geben Sie nicht mehr als %1 Zeichen ein.\n");
}

// A project whose values sit at the edges the tests need: an author of exactly 40 characters, a
// customer of 45, and a fourth channel name one character too long. Each call builds an equal
// fresh copy, so a test can call it again to compare with the state before the dialog.
ProjectState NamedProject() {
    ProjectState state;
    state.projektName = "Halle";
    state.projektBeschreibung = "Zeile 1\nZeile 2";
    state.kundenName = std::string(45, 'k');
    state.autor = std::string(40, 'a');
    state.kanalName = {"Licht", "", "Tor", kTwentyOne};
    state.kanalNameGesetzt = {1, 0, 0, 1};
    return state;
}

// Types one character as a key with its text, as a keyboard with that key would.
void TypeCharacter(QWidget* widget, QChar character) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()),
                        QString(character), Qt::NoModifier);
}

QLineEdit* NameEdit(QWidget* d, int channel) {
    return Child<QLineEdit>(d, qPrintable(QString("nameEdit%1").arg(channel)));
}

}  // namespace

// Runs each dialog through a ScreenScript set up before the blocking call, then compares the
// project with NamedProject() or with the texts read on screen. The edit functions return true
// when the dialog was accepted with changes and false after Cancel or Escape, when the project
// must be as it was.
class SettingsDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }

    // Typing an umlaut, pasting a text with one bad character in the middle and typing past
    // 20 characters all leave the name as it was.
    void channelNameFilter() {
        ProgramFolder program;
        WriteSettingsTexts(program);
        ProjectState state = NamedProject();
        QStringList seen;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            QCOMPARE(d->focusWidget(), NameEdit(d, 1));
            QCOMPARE(NameEdit(d, 1)->toolTip(), QString("Nur A-Z, a-z, 0-9"));
            // Umlauts and ß take the clock's spelling as they are typed; a character the clock
            // has no spelling for is refused visibly.
            NameEdit(d, 1)->end(false);
            // Starting from Licht, the keys add ae, ss and Ae, and the underscore is refused,
            // which gives LichtaessAe. The refused key comes last so that its hint is still on
            // screen for the check below.
            for (const QChar typed : {QChar(0xe4), QChar(0xdf), QChar(0xc4), QChar('_')}) {
                TypeCharacter(NameEdit(d, 1), typed);
                QCoreApplication::processEvents();  // as between two keys of a user
            }
            seen << NameEdit(d, 1)->text();
            // The hint says which characters the key holds; the caret waits at the end.
            QVERIFY(QToolTip::isVisible());
            // A selection left behind would be replaced by the next key typed.
            QVERIFY(!NameEdit(d, 1)->hasSelectedText());
            QTest::keyClicks(NameEdit(d, 1), " 2-a");
            TypeCharacter(NameEdit(d, 1), QChar(0xf6));
            QTest::keyClicks(NameEdit(d, 1), "b");
            seen << NameEdit(d, 1)->text();
            QGuiApplication::clipboard()->setText("ab-\u00f63");
            NameEdit(d, 2)->paste();
            seen << NameEdit(d, 2)->text();
            NameEdit(d, 3)->setFocus();
            NameEdit(d, 3)->setText("12345678901234567890");
            // The edit already holds 20 characters, so the 21st is dropped.
            QTest::keyClicks(NameEdit(d, 3), "x");
            seen << NameEdit(d, 3)->text();
            Click(d, "cancelButton");
        }}));
        QVERIFY(!EditChannelNames(state, program.texts));
        QCOMPARE(seen, (QStringList{"LichtaessAe", "LichtaessAe 2-aoeb", "ab-oe3",
                                    "12345678901234567890"}));
        // The same key reaches an edit that does not filter.
        QLineEdit probe;
        TypeCharacter(&probe, QChar(0xe4));
        QCOMPARE(probe.text(), QString(QChar(0xe4)));
    }

    void nameTooLongFromAKeyIsRefusedOnOk() {
        ProgramFolder program;
        WriteSettingsTexts(program);
        ProjectState state = NamedProject();
        QString shown;
        QString message;
        // The name of 21 characters is shown uncut, and OK answers with the message instead of
        // shortening it. The third step meets the same dialog again and brings the name down to
        // 20.
        ScreenScript script(OnScreen({
            [&](QWidget* d) {
                shown = NameEdit(d, 4)->text();
                Click(d, "okButton");
            },
            [&](QWidget* box) { message = TakeMessage(box); },
            [&](QWidget* d) {
                NameEdit(d, 4)->setFocus();
                // Places the caret at the end with nothing selected, so that Backspace removes
                // just the final t.
                NameEdit(d, 4)->end(false);
                QTest::keyClick(NameEdit(d, 4), Qt::Key_Backspace);
                Click(d, "writeBox2");
                Click(d, "okButton");
            },
        }));
        QVERIFY(EditChannelNames(state, program.texts));
        QCOMPARE(shown, QString::fromStdString(kTwentyOne));
        QCOMPARE(message, QString("Geben Sie nicht mehr als 20 Zeichen ein."));
        QCOMPARE(state.kanalName[3], kTwentyOne.substr(0, 20));
        // Only the second flag changes, from 0 to 1 by the click on writeBox2; correcting the
        // fourth name leaves its flag alone.
        QCOMPARE(state.kanalNameGesetzt, (std::array<std::int32_t, 4>{1, 1, 0, 1}));
        QVERIFY(state.Data() != NamedProject().Data());  // what the undo history compares
    }

    void cancelKeepsNamesAndFlags() {
        ProgramFolder program;
        WriteSettingsTexts(program);
        ProjectState state = NamedProject();
        // Both a name and a flag are changed before Cancel, as the two are kept in separate arrays
        // and each must come back untouched.
        ScreenScript script(OnScreen({[](QWidget* d) {
            QCOMPARE(d->windowTitle(), QString("Kanalbezeichnung"));
            QTest::keyClicks(NameEdit(d, 1), "neu");
            Click(d, "writeBox1");
            Click(d, "cancelButton");
        }}));
        QVERIFY(!EditChannelNames(state, program.texts));
        QCOMPARE(state.kanalName, NamedProject().kanalName);
        QCOMPARE(state.kanalNameGesetzt, NamedProject().kanalNameGesetzt);
    }

    void descriptionKeepsLongTextsAndLimitsTyping() {
        ProgramFolder program;
        WriteSettingsTexts(program);
        ProjectState state = NamedProject();
        ScreenScript script(OnScreen({[](QWidget* d) {
            QVERIFY(!Child<QLineEdit>(d, "nameEdit")->isReadOnly());
            QCOMPARE(Child<QLabel>(d, "descriptionLabel")->text(), QString("Beschreibung:"));
            QTest::keyClicks(Child<QLineEdit>(d, "authorEdit"), "b");  // already 40
            auto* description = Child<QPlainTextEdit>(d, "descriptionEdit");
            // The caret has to go to the end first, or the new line would be put in where it
            // stood.
            description->moveCursor(QTextCursor::End);
            // Return must start a new line in the description and not press the default button,
            // which would close the dialog before Zeile 3 is typed.
            QTest::keyClick(description, Qt::Key_Return);
            QTest::keyClicks(description, "Zeile 3");
            Click(d, "okButton");
        }}));
        QVERIFY(EditProjectDescription(state, program.texts));
        // The customer's 45 characters were not touched and must come back whole after OK, while
        // the b typed into the full author edit has left no trace.
        QCOMPARE(state.kundenName, std::string(45, 'k'));
        QCOMPARE(state.autor, std::string(40, 'a'));
        QCOMPARE(state.projektBeschreibung, std::string("Zeile 1\nZeile 2\nZeile 3"));
        QVERIFY(state.Data() != NamedProject().Data());  // what the undo history compares
    }

    void descriptionCancelChangesNothing() {
        ProgramFolder program;
        WriteSettingsTexts(program);
        ProjectState state = NamedProject();
        ScreenScript script(OnScreen({[](QWidget* d) {
            // The edit is emptied first, so a dialog that wrote its values back on Escape would
            // leave an empty customer name.
            Child<QLineEdit>(d, "customerEdit")->clear();
            QTest::keyClick(d, Qt::Key_Escape);
        }}));
        QVERIFY(!EditProjectDescription(state, program.texts));
        QCOMPARE(state.kundenName, std::string(45, 'k'));
    }

    void aboutShowsVersionsAndEmptyProductTexts() {
        ProgramFolder program;
        program.Write("INI/CONFIG.INI", "[PRODUCT]\nVERS=Vorlan 7\nCOMPNAME=Firma & Co\n");
        program.Write("INI/STRINGS.TXT",
                      "[ABOUT]\n1=GPL <3+>\n2=File-Version:\n400=About Vorlan\n");
        QStringList texts;
        QString caption;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            caption = d->windowTitle();
            // The order of these names is the order of the expected list below.
            for (const char* name : {"productVersionLabel", "fileVersionLabel", "copyrightLabel",
                                     "companyLabel", "licenceLabel"})
                texts << Child<QLabel>(d, name)->text();
            Click(d, "okButton");
        }}));
        ShowAbout(program.config, program.texts);
        QCOMPARE(caption, QString("About Vorlan"));
        // VORLAN_VERSION has to be a string literal, since it is joined to the text before it at
        // compile time. The & and the angle brackets must arrive exactly as the files have them,
        // neither doubled nor escaped.
        QCOMPARE(texts, (QStringList{"Vorlan 7", "File-Version: " VORLAN_VERSION, "", "Firma & Co",
                                     "GPL <3+>"}));
    }
};

QTEST_MAIN(SettingsDialogsTest)
#include "settings_dialogs_test.moc"
