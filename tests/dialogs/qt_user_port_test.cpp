/*
 * Checks the message boxes that QtUserPort and AskOverwriteBox put before the user: text, caption,
 * icon, buttons and the answer that Return gives. The calls wait until their box is closed, so
 * each test first hands AnswerNextModal a function that reads or answers the box and only then
 * makes the call. What that function stores in the test's local variables is compared after the
 * call has returned.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "dialogs/qt_user_port.h"
#include "support/modal_answer.h"

using vorlan::MessageIcon;
using vorlan::test::AnswerNextModal;

class QtUserPortTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QGuiApplication::setApplicationDisplayName("Vorlan Test"); }

    // A text from a file is shown as it stands, under the application name.
    void messageIsPlainTextWithApplicationCaption() {
        QString caption, text;
        // Format and icon start with values other than the expected ones, so the comparisons fail
        // if the box was never reached.
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        AnswerNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            box->accept();
        });
        vorlan::QtUserPort port;
        port.ShowMessage("<b>Kunde</b> & Co", MessageIcon::Warning);
        QCOMPARE(caption, QString("Vorlan Test"));
        QCOMPARE(text, QString("<b>Kunde</b> & Co"));
        // text() returns the same string in either format; only the format tells whether the tags
        // would be shown or taken as markup.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::Warning);
    }

    // Return takes the default button: Yes for a plain question, No for one whose Yes
    // destroys data.
    void returnTakesTheDefaultAnswer() {
        for (const bool destructive : {false, true}) {
            AnswerNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
            vorlan::QtUserPort port;
            const bool yes = destructive ? port.AskYesNoDestructive("Löschen?", MessageIcon::None)
                                         : port.AskYesNo("Übernehmen?", MessageIcon::None);
            // Return gives true for the plain question and false for the destructive one.
            QCOMPARE(yes, !destructive);
        }
    }

    void yesNoReportsTheButtonPressed_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }
    void yesNoReportsTheButtonPressed() {
        QFETCH(int, button);
        QFETCH(bool, expected);
        AnswerNextModal([button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Clicking the button itself tests the answer independently of which one is the
            // default.
            box->button(QMessageBox::StandardButton(button))->click();
        });
        vorlan::QtUserPort port;
        QCOMPARE(port.AskYesNo("Speichern?", MessageIcon::None), expected);
    }

    // Return on the question whether to replace a changed file keeps the file; the buttons say
    // what they do.
    void overwriteDefaultsToKeepingTheFile() {
        QStringList shown;
        AnswerNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                shown << button->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!vorlan::AskOverwriteBox(nullptr, "Die Datei x.cld wurde geändert.",
                                         "\u00DCberschreiben", "Abbrechen"));
        shown.sort();
        QCOMPARE(shown, (QStringList{"Abbrechen", "\u00DCberschreiben"}));
    }
};

QTEST_MAIN(QtUserPortTest)
#include "qt_user_port_test.moc"
