// The clock type choice on a small catalogue, and the splash dialog.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <vector>

#include "dialog_fixture.h"
#include "dialogs/clock_type_dialog.h"
#include "dialogs/splash_dialog.h"
#include "page_script.h"
#include "project/clock_catalogue.h"
#include "quiet_offscreen.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

// Group and family differ between the clocks while the code and channel count are fixed. The code
// reappears in a check below, where 0x1910 >> 7 = 6416 / 128 gives 50, rounded down.
_uhrdata Clock(std::string name, std::uint16_t group, std::uint16_t family) {
    _uhrdata clock;
    clock.name = std::move(name);
    clock.code = 0x1910;
    clock.kanalAnzahl = 2;
    clock.gruppe = group;
    clock.familie = family;
    clock.adapterVariante = 1;
    return clock;
}

// The clock must be one that can be encoded, as the result is dereferenced at once.
void WriteClock(const ProgramFolder& program, const std::string& file, const _uhrdata& clock) {
    const CkgBytes bytes = *EncodeClockDescription(clock);
    program.Write("CKG/" + file, std::string(bytes.begin(), bytes.end()));
}

// Two clocks of group 1 (one with an upper-case extension), one of group 2, and files that are
// no clock descriptions.
void WriteCatalogue(const ProgramFolder& program, const std::string& groups) {
    // CUST is the number of groups and may be "1" or "2". Both group names are written in either
    // case, so a hidden second group cannot be due to a missing name.
    program.Write("INI/CONFIG.INI", "[MAIN]\nCUST=" + groups + "\nMAN1=Standard\nMAN2=Profi\n");
    // The umlaut is a single Latin-1 byte here; the message test compares it with the Unicode
    // character and so covers the conversion too.
    program.Write("INI/STRINGS.TXT",
                  "[MAIN]\n1=Bitte einen Uhrentyp w\xE4hlen\n2=weiter\n3=<Uhrentyp>\n"
                  "[ALL]\n2=Abbrechen\n");
    WriteClock(program, "a.ckg", Clock("Tala A", 1, 1));
    WriteClock(program, "b.CKG", Clock("Quin P", 2, 4));
    WriteClock(program, "c.ckg", Clock("Mero S", 1, 3));
    // This file has the right extension but no valid content, and the next one has another
    // extension. Neither may appear in a list.
    program.Write("CKG/short.ckg", "zu kurz");
    program.Write("CKG/notes.txt", "keine Uhr");
}

QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

}  // namespace

// Tests of the modal functions give a ScreenScript their steps before the call, because the call
// blocks until its dialog has closed. The steps are used up in order, one for each window to be
// answered. The other tests show the dialog without blocking and look at its widgets.
class ClockTypeDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls this once, before the first test slot.
    void initTestCase() { QuietOffscreenPlatform(); }

    void eachGroupListsItsClocks() {
        ProgramFolder program;
        WriteCatalogue(program, "2");
        // The only picture in the folder, so the other picture labels have nothing to show.
        program.WritePicture("PIC/bmp1.bmp", Qt::red);
        program.config.farben[ColourKey::DLGBG] = {10, 200, 30};
        ProjectState state;
        ClockTypeDialog dialog(state, program.config, program.texts);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Vorlan Test"));
        // The placeholder comes first, followed by the clocks of the group. The second entry of
        // group 1 is the third clock file, as the one between belongs to group 2.
        QCOMPARE(Items(Child<QComboBox>(&dialog, "clockList1")),
                 (QStringList{"<Uhrentyp>", "Tala A", "Mero S"}));
        QCOMPARE(Items(Child<QComboBox>(&dialog, "clockList2")),
                 (QStringList{"<Uhrentyp>", "Quin P"}));
        QCOMPARE(Child<QComboBox>(&dialog, "clockList1")->currentIndex(), 0);
        QCOMPARE(Child<QPushButton>(&dialog, "nextButton2")->text(), QString("weiter"));
        QCOMPARE(Child<QLabel>(&dialog, "groupLabel2")->text(), QString("Profi"));
        // The one picture there is shows; the missing ones take no room.
        QVERIFY(Child<QLabel>(&dialog, "groupPicture1")->isVisible());
        QVERIFY(!Child<QLabel>(&dialog, "groupPicture2")->isVisible());
        QVERIFY(!Child<QLabel>(&dialog, "leftPicture")->isVisible());
        // The background is the dialog colour of the colours table.
        QCOMPARE(dialog.grab().toImage().pixelColor(2, 2), QColor(10, 200, 30));
    }

    void oneGroupHidesTheSecondListAndPicture() {
        ProgramFolder program;
        WriteCatalogue(program, "1");
        // The second picture does exist here, so its label is hidden because of the group count
        // and not for want of a file.
        program.WritePicture("PIC/bmp2.bmp", Qt::blue);
        ProjectState state;
        ClockTypeDialog dialog(state, program.config, program.texts);
        dialog.show();
        QVERIFY(Child<QComboBox>(&dialog, "clockList1")->isVisible());
        // The name is passed on as the failure text, which tells which widget was visible.
        for (const char* name : {"clockList2", "nextButton2", "groupPicture2", "groupLabel2"})
            QVERIFY2(!Child<QWidget>(&dialog, name)->isVisible(), name);
    }

    void placeholderShowsTheMessageAndStaysOpen() {
        ProgramFolder program;
        WriteCatalogue(program, "2");
        ProjectState state;
        QString message;
        bool stillOpen = false;
        // Three windows come in turn: the dialog, the message box its button opens, and the dialog
        // again. The last step has to leave it with Escape, or ChooseClockType would not return.
        ScreenScript script(OnScreen({
            [](QWidget* d) { Click(d, "nextButton1"); },
            [&](QWidget* box) { message = TakeMessage(box); },
            [&](QWidget* d) {
                stillOpen = d->isVisible();
                QTest::keyClick(d, Qt::Key_Escape);
            },
        }));
        QVERIFY(!ChooseClockType(state, program.config, program.texts));
        QCOMPARE(message, QString("Bitte einen Uhrentyp w\u00e4hlen"));
        QVERIFY(stillOpen);
        QCOMPARE(state.uhrTypName, std::string());
    }

    // Abbrechen, Escape and the close box all leave without a clock; nothing changes.
    void everyWayOutWithoutAChoiceChangesNothing() {
        ProgramFolder program;
        WriteCatalogue(program, "2");
        const std::vector<std::function<void(QWidget*)>> ways = {
            [](QWidget* d) {
                QCOMPARE(Child<QPushButton>(d, "cancelButton")->text(), QString("Abbrechen"));
                // Moves the list from the placeholder to a real clock before leaving, so the test
                // shows that a selection alone is not taken over.
                QTest::keyClick(Child<QComboBox>(d, "clockList1"), Qt::Key_Down);
                Click(d, "cancelButton");
            },
            [](QWidget* d) {
                QTest::keyClick(Child<QComboBox>(d, "clockList1"), Qt::Key_Down);
                QTest::keyClick(d, Qt::Key_Escape);
            },
            [](QWidget* d) { d->close(); },
        };
        for (const auto& way : ways) {
            // Every way starts from a fresh project that already has a clock, which must still be
            // there afterwards.
            ProjectState state;
            state.uhrTypName = "Mero S";
            ScreenScript script(OnScreen({way}));
            QVERIFY(!ChooseClockType(state, program.config, program.texts));
            QCOMPARE(state.uhrTypName, std::string("Mero S"));
        }
    }

    // Chosen with the button of its group, or with Return in its list.
    void chosenClockBecomesTheProjectsClock_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("button") << false;
        QTest::newRow("Return") << true;
    }
    void chosenClockBecomesTheProjectsClock() {
        QFETCH(bool, byReturn);
        ProgramFolder program;
        WriteCatalogue(program, "2");
        ProjectState state;
        ScreenScript script(OnScreen({[byReturn](QWidget* d) {
            auto* list = Child<QComboBox>(d, "clockList2");
            // One step down from the placeholder selects the first clock of group 2.
            QTest::keyClick(list, Qt::Key_Down);
            if (byReturn)
                QTest::keyClick(list, Qt::Key_Return);
            else
                Click(d, "nextButton2");
        }}));
        QVERIFY(ChooseClockType(state, program.config, program.texts));
        QCOMPARE(state.uhrTypName, std::string("Quin P"));
        // The project gets the name of the group from CONFIG.INI, not its number; the remaining
        // values come from the clock's description.
        QCOMPARE(state.uhrGruppe, std::string("Profi"));
        QCOMPARE(state.modellFamilie, 4);
        QCOMPARE(state.maxPlaetze, 0x1910 >> 7);
        QCOMPARE(state.kanalAnzahl, 2);
        QCOMPARE(int(state.adapterVariante), 1);
    }

    // Each list opens at the clock chosen from it last; a clock the catalogue no longer has
    // leaves the placeholder.
    void eachListOpensAtTheClockChosenThereLast() {
        ProgramFolder program;
        WriteCatalogue(program, "2");
        ProjectState state;
        QStringList opened;
        // Serves both runs: it notes where the two lists open before it chooses, so each run adds
        // two texts to the list compared below.
        const auto chooseSecondOfGroup1 = [&](QWidget* d) {
            opened << Child<QComboBox>(d, "clockList1")->currentText()
                   << Child<QComboBox>(d, "clockList2")->currentText();
            // Entry 0 is the placeholder and entry 1 is Tala A, so this chooses Mero S.
            Child<QComboBox>(d, "clockList1")->setCurrentIndex(2);
            Click(d, "nextButton1");
        };
        {
            // One step for each of the two calls. The block ends this script before another one is
            // set up below.
            ScreenScript script(OnScreen({chooseSecondOfGroup1, chooseSecondOfGroup1}));
            QVERIFY(ChooseClockType(state, program.config, program.texts));
            QVERIFY(ChooseClockType(state, program.config, program.texts));
        }
        QCOMPARE(state.uhrTypName, std::string("Mero S"));
        // In the second run list 1 opens at Mero S, while list 2 keeps its placeholder because
        // nothing was chosen from it.
        QCOMPARE(opened, (QStringList{"<Uhrentyp>", "<Uhrentyp>", "Mero S", "<Uhrentyp>"}));

        // Replaces the remembered choice of list 1 with a name the catalogue lacks. The project
        // still holds Mero S, so the placeholder also shows that the list does not fall back on
        // the project's clock.
        UserProfile().WriteText("ClockType1", "Gibt es nicht");
        QString shown;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            shown = Child<QComboBox>(d, "clockList1")->currentText();
            Click(d, "cancelButton");
        }}));
        QVERIFY(!ChooseClockType(state, program.config, program.texts));
        QCOMPARE(shown, QString("<Uhrentyp>"));
    }

    void splashShowsItsPictureWithoutCaption_data() {
        QTest::addColumn<bool>("pictureThere");
        QTest::newRow("with picture") << true;
        QTest::newRow("without picture") << false;
    }
    void splashShowsItsPictureWithoutCaption() {
        QFETCH(bool, pictureThere);
        ProgramFolder program;
        if (pictureThere)
            program.WritePicture("PIC/Splash1.bmp", Qt::yellow);
        // Starts with a text the splash must not have, so the empty caption compared below can
        // only come from the step having run.
        QString caption = "?";
        bool pictureShown = false;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            caption = d->windowTitle();
            pictureShown = Child<QLabel>(d, "pictureLabel")->isVisible();
            Click(d, "okButton");
        }}));
        ShowSplash(program.config.folders);
        // No step may be left over; otherwise the dialog never appeared and the values below would
        // mean nothing.
        QCOMPARE(script.Left(), std::size_t(0));
        QCOMPARE(caption, QString());
        QCOMPARE(pictureShown, pictureThere);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ClockTypeDialogTest)
#include "clock_type_dialog_test.moc"
