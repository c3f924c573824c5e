/*
 * Drives the dialog that asks for an offset in whole minutes from -90 to 90, and checks its texts,
 * closing codes, refusals and arrow steps. Each test is a pair: the _data slot fills a table, and
 * QtTest runs the slot of the same name once for each row, where QFETCH reads the columns. Tests
 * that need exec() queue their input with AnswerNextModal first, because exec() blocks until the
 * dialog closes; the others operate the dialog directly. Widgets are found by object name, so
 * renaming one in the dialog breaks these tests.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "dialogs/astro_offset_dialog.h"
#include "find_child.h"
#include "models/wizard_page.h"
#include "support/modal_answer.h"

using vorlan::AstroOffsetDialog;
using vorlan::AstroOffsetRequest;
using vorlan::test::AnswerNextModal;
namespace page_code = vorlan::page_code;

namespace {

// The texts are fixed so that tests can compare them literally; only the start value and the back
// button vary.
AstroOffsetRequest Request(int start, bool showBack) {
    AstroOffsetRequest request;
    request.start = start;
    request.caption = "Offset Sonnenzeit";
    request.line = "Offset in Minuten";
    request.block = "Sonnenaufgang: 06:12";
    request.okText = "Fertig";
    request.cancelText = "Abbrechen";
    request.backText = "Zurück";
    request.showBack = showBack;
    return request;
}

}  // namespace

class AstroOffsetDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Everything the caller hands in is shown; the back button only in the wizard's form.
    void showsTheRequestTexts_data() {
        QTest::addColumn<bool>("showBack");
        QTest::newRow("wizard page") << true;
        QTest::newRow("table") << false;
    }
    void showsTheRequestTexts() {
        QFETCH(bool, showBack);
        AstroOffsetDialog dialog(Request(-15, showBack));
        // Needed for the back button check: isVisible() is false for a child of a window that is
        // not shown, which would fail the wizard row.
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Offset Sonnenzeit"));
        QCOMPARE(Child<QLabel>(&dialog, "lineLabel")->text(), QString("Offset in Minuten"));
        QCOMPARE(Child<QLabel>(&dialog, "blockLabel")->text(), QString("Sonnenaufgang: 06:12"));
        QCOMPARE(Child<QLineEdit>(&dialog, "offsetEdit")->text(), QString("-15"));
        QCOMPARE(Child<QPushButton>(&dialog, "okButton")->text(), QString("Fertig"));
        QCOMPARE(Child<QPushButton>(&dialog, "cancelButton")->text(), QString("Abbrechen"));
        QCOMPARE(Child<QPushButton>(&dialog, "backButton")->isVisible(), showBack);
    }

    // How the dialog closes and what it gives back.
    void closingCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::newRow("ok takes the typed value") << "45"
                                                  << "okButton" << page_code::kOk << 45;
        QTest::newRow("ok with a plus sign") << "+90"
                                             << "okButton" << page_code::kOk << 90;
        QTest::newRow("ok at the low end") << "-90"
                                           << "okButton" << page_code::kOk << -90;
        // The typed 45 differs from the start value 10, so a typed number that leaked through Back
        // or Cancel would show up in value().
        QTest::newRow("back keeps the start") << "45"
                                              << "backButton" << page_code::kBack << 10;
        QTest::newRow("cancel keeps the start") << "45"
                                                << "cancelButton" << page_code::kCancel << 10;
        // An empty button name tells the test to press Escape instead of clicking.
        QTest::newRow("escape cancels") << "45"
                                        << "" << page_code::kCancel << 10;
    }
    void closingCodes() {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, code);
        QFETCH(int, value);
        AstroOffsetDialog dialog(Request(10, true));
        // Registered before exec(), which does not return until this callback has closed the
        // dialog.
        AnswerNextModal([&](QWidget* w) {
            Child<QLineEdit>(w, "offsetEdit")->setText(typed);
            // The key goes to the dialog itself, where QDialog treats Escape as a rejection.
            if (button.isEmpty())
                QTest::keyClick(w, Qt::Key_Escape);
            else
                Child<QPushButton>(w, button.toUtf8().constData())->click();
        });
        QCOMPARE(dialog.exec(), code);
        QCOMPARE(dialog.value(), value);
        // The wizard page must report the same number as the dialog, also after Back and Cancel.
        QCOMPARE(dialog.page().Value(), value);
    }

    // A refused OK shows its message and leaves the dialog open; a corrected value then closes it.
    void okRefusesBadText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString notANumber = "Geben Sie eine ganze Zahl ein.";
        const QString range = "Geben Sie eine ganze Zahl zwischen -90 und 90 ein.";
        QTest::newRow("letters") << "abc" << notANumber;
        QTest::newRow("empty") << "" << notANumber;
        // A fraction counts as no whole number; it is neither rounded nor cut to 1.
        QTest::newRow("fraction") << "1.5" << notANumber;
        QTest::newRow("above") << "91" << range;
        QTest::newRow("below") << "-91" << range;
        // Twenty nines exceed even 64 bits, yet the range message is expected: a number too big to
        // convert must not be reported as something other than a number.
        QTest::newRow("huge") << "99999999999999999999" << range;
    }
    void okRefusesBadText() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        AstroOffsetDialog dialog(Request(0, false));
        QString shown;
        bool stayedOpen = false;
        AnswerNextModal([&](QWidget* w) {
            Child<QLineEdit>(w, "offsetEdit")->setText(typed);
            // Queued before the click on OK, because that click opens the message box and returns
            // only once the box is closed. The inner callback therefore runs in the middle of the
            // outer one.
            AnswerNextModal([&](QWidget* box) {
                shown = qobject_cast<QMessageBox*>(box)->text();
                qobject_cast<QMessageBox*>(box)->accept();
            });
            Child<QPushButton>(w, "okButton")->click();
            // Has to be read here, between the two clicks; after exec() returns the dialog is
            // closed in any case.
            stayedOpen = w->isVisible();
            // Without a valid value and a second OK the dialog would stay open and exec() would
            // never return.
            Child<QLineEdit>(w, "offsetEdit")->setText("-5");
            Child<QPushButton>(w, "okButton")->click();
        });
        QCOMPARE(dialog.exec(), page_code::kOk);
        QCOMPARE(shown, message);
        QVERIFY(stayedOpen);
        // The start value was 0, so -5 shows that the corrected text was taken.
        QCOMPARE(dialog.value(), -5);
    }

    // The arrows (buttons and keys) step from the typed number and stop at the range ends.
    void arrowsStepWithinTheRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("steps");  // positive: up
        QTest::addColumn<bool>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up from typed") << "7" << 2 << false << "9";
        // The first step goes from -89 to -90, and the other two change nothing.
        QTest::newRow("down past the end") << "-89" << -3 << false << "-90";
        QTest::newRow("up past the end by key") << "89" << 3 << true << "90";
        // The text "x" gives no number to step from, so one step up from the start value 20 gives
        // 21.
        QTest::newRow("bad text steps from the start") << "x" << 1 << true << "21";
    }
    void arrowsStepWithinTheRange() {
        QFETCH(QString, typed);
        QFETCH(int, steps);
        QFETCH(bool, keys);
        QFETCH(QString, shown);
        AstroOffsetDialog dialog(Request(20, false));
        dialog.show();
        auto* edit = Child<QLineEdit>(&dialog, "offsetEdit");
        edit->setText(typed);
        // The sign of steps picks the direction and its size the number of single presses, so -3
        // means three presses of down.
        for (int i = 0; i < std::abs(steps); ++i) {
            if (keys)
                QTest::keyClick(edit, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
            else
                Child<QToolButton>(&dialog, steps > 0 ? "upButton" : "downButton")->click();
        }
        // Compares the text of the field, as value() is not what the arrows are checked by here.
        QCOMPARE(edit->text(), shown);
    }
};

QTEST_MAIN(AstroOffsetDialogTest)
#include "astro_offset_dialog_test.moc"
