// The "Kanal kopieren…" dialog: its texts, the two channel lists and the choice it gives.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "dialog_fixture.h"
#include "dialogs/channel_copy_dialog.h"
#include "quiet_offscreen.h"

namespace vorlan::test {

class ChannelCopyDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }

    // The lists start at two different channels; OK is offered only while they differ; the
    // choice after OK is what the lists and the radio buttons say, nothing after Abbrechen.
    void choosesTwoChannelsAndCopyOrSwap() {
        ProgramFolder program;
        program.Write("INI/STRINGS.TXT",
                      "[ALL]\n1=OK\n2=Abbrechen\n[KANALKOPIE]\n1=Kanal kopieren\n2=Von:\n"
                      "3=Nach:\n4=Kopieren\n5=Tauschen\n6=Hinweis\n");
        const std::vector<std::string> channels{"Kanal 1 (Licht)", "Kanal 2", "Kanal 3"};
        ChannelCopyDialog dialog(program.texts, channels);
        QCOMPARE(dialog.windowTitle(), QString("Kanal kopieren"));
        auto* from = dialog.findChild<QComboBox*>("fromCombo");
        auto* to = dialog.findChild<QComboBox*>("toCombo");
        auto* ok = dialog.findChild<QPushButton*>("okButton");
        auto* swap = dialog.findChild<QRadioButton*>("swapRadio");
        QVERIFY(from && to && ok && swap);
        QCOMPARE(from->count(), 3);
        QCOMPARE(from->itemText(0), QString("Kanal 1 (Licht)"));
        QCOMPARE(from->currentIndex(), 0);
        QCOMPARE(to->currentIndex(), 1);
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>("noteLabel")->text(), QString("Hinweis"));

        to->setCurrentIndex(0);
        QVERIFY(!ok->isEnabled());
        to->setCurrentIndex(2);
        swap->setChecked(true);
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.Choice() == (ChannelCopy{0, 2, true}));

        ChannelCopyDialog cancelled(program.texts, channels);
        cancelled.findChild<QPushButton*>("cancelButton")->click();
        QVERIFY(!cancelled.Choice().has_value());
    }
};

}  // namespace vorlan::test

QTEST_MAIN(vorlan::test::ChannelCopyDialogTest)
#include "channel_copy_dialog_test.moc"
