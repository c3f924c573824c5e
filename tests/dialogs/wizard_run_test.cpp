// The new-entry wizard through the real page dialogs, driven by clicks and keys, against the
// same answers given to the page objects alone.

#include <QtTest>

#include "dialogs/qt_wizard_port.h"
#include "page_script.h"
#include "quiet_offscreen.h"

using namespace vorlan;
using namespace vorlan::test;

// Runs each scripted list of wizard answers twice, once through page objects alone and once
// through the real Qt dialogs, and requires the same return value and the same finished entry. The
// table holds steps and a result, but no expected entry: the page-object run supplies the
// reference for the screen run. A further test looks into a live dialog to see whether going back
// restores its choices. Registering the step vector as a metatype lets Qt Test carry it in a data
// column.
Q_DECLARE_METATYPE(std::vector<vorlan::test::PageStep>)

namespace {

DateTime D(int year, int month, int day) {
    return DateTime::FromDate(year, month, day);
}
DateTime T(int hour, int minute) {
    return DateTime::FromComponents(2024, 5, 17, hour, minute, 0);
}

}  // namespace

class WizardRunTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }

    // Qt Test pairs this table with the test of the same name without the suffix. Column names and
    // types must match the QFETCH lines there. Result 1 marks a completed wizard, 0 one that was
    // left early.
    void screenAndPageObjectsEndInTheSameEntry_data() {
        QTest::addColumn<int>("familie");
        QTest::addColumn<std::vector<PageStep>>("steps");
        QTest::addColumn<int>("result");

        // The index for a switching time depends on the family: the third page takes Pick(2) here,
        // but Pick(0) in the Mero row.
        QTest::newRow("astro family, switching time")
            << familie::kTalaAstro
            << std::vector<PageStep>{Channels({0, 2}), Pick(0),      Pick(2),
                                     Switch(true),     Days({0, 4}), Pickers(T(7, 30))}
            << 1;
        // Next() accepts the last page without entering a time, so both runs must propose the same
        // one.
        QTest::newRow("astro family, night entry with the proposed time")
            << familie::kTalaAstro << std::vector<PageStep>{Channels({1}), Pick(0),    Pick(1),
                                                            Switch(false), Days({-1}), Next()}
            << 1;
        QTest::newRow("astro family, astro entry")
            << familie::kTalaAstro << std::vector<PageStep>{Channels({0}), Pick(0),      Pick(0),
                                                            Switch(true),  Days({5, 6}), Offset(30)}
            << 1;
        // Back() answers the offset page and returns to the weekdays, so Days appears twice: first
        // 5, then 6. The offset is then given as -15.
        QTest::newRow("astro family, back from the offset page")
            << familie::kTalaAstro
            << std::vector<PageStep>{Channels({0, 1}), Pick(0), Pick(0),   Switch(false),
                                     Days({5}),        Back(),  Days({6}), Offset(-15)}
            << 1;
        QTest::newRow("astro family, period")
            << familie::kTalaAstro
            << std::vector<PageStep>{Channels({1}), Pick(1), Switch(false),
                                     Pickers(D(2011, 7, 1), D(2011, 8, 15))}
            << 1;
        // Impulse and cycle rows have no Switch step. An impulse takes its length first, here
        // 2:30, and its time of day last.
        QTest::newRow("list family, impulse")
            << familie::kTalaList
            << std::vector<PageStep>{Channels({0, 1}), Pick(0),
                                     Pick(1),          Pickers(DateTime::TimeOn1970(0, 2, 30)),
                                     Days({0, 1, 2}),  Pickers(T(6, 0))}
            << 1;
        QTest::newRow("list family, second cycle on all days")
            << familie::kTalaList
            << std::vector<PageStep>{Channels({0}), Pick(0), Pick(3), Days({-1}), Pickers(T(12, 0))}
            << 1;
        // Periods take two dates in one Pickers step and no weekdays. Unlike the astro family's
        // period, this one continues to an options page.
        QTest::newRow("Mero, period with an option")
            << familie::kMero
            << std::vector<PageStep>{Channels({2}), Pick(1), Switch(true),
                                     Pickers(D(2011, 12, 24), D(2011, 12, 31)), Option(0)}
            << 1;
        QTest::newRow("Mero, switching time")
            << familie::kMero << std::vector<PageStep>{Channels({0}), Pick(0),   Pick(0),
                                                       Switch(false), Days({6}), Pickers(T(23, 59))}
            << 1;
        QTest::newRow("Quin, date-bound impulse")
            << familie::kQuin
            << std::vector<PageStep>{Channels({3}),     Pick(2),
                                     Pick(1),           Pickers(DateTime::TimeOn1970(0, 1, 0)),
                                     Pickers(T(8, 15)), Pickers(D(2011, 12, 24)),
                                     Option(2)}
            << 1;
        QTest::newRow("Quin, weekly cycle")
            << familie::kQuin
            << std::vector<PageStep>{Channels({0, 3}), Pick(0), Pick(2), Days({1, 3}),
                                     Pickers(T(5, 5))}
            << 1;
        // Back keeps what the earlier pages hold and leads from the weekday page to the state page;
        // the weekday page starts cleared again.
        QTest::newRow("back from kind, days and time")
            << familie::kTalaList
            << std::vector<PageStep>{Channels({0}), Back(),          Channels({1}), Pick(0),
                                     Pick(0),       Switch(false),   Days({0}),     Back(),
                                     Back(),        Switch(true),    Days({2}),     Back(),
                                     Days({3}),     Pickers(T(9, 0))}
            << 1;
        // The June dates replace the May dates when the period page is answered again after
        // Back().
        QTest::newRow("back from the options page")
            << familie::kMero
            << std::vector<PageStep>{Channels({0}), Pick(1),
                                     Switch(true),  Pickers(D(2011, 5, 1), D(2011, 5, 9)),
                                     Back(),        Pickers(D(2011, 6, 1), D(2011, 6, 9)),
                                     Option(1)}
            << 1;
        QTest::newRow("escape on the weekday page")
            << familie::kTalaList
            << std::vector<PageStep>{Channels({0}), Pick(0), Pick(0), Switch(true), EscapeKey()}
            << 0;
        // The first Back() only returns from the kind page to the channels; the cancel button then
        // ends the wizard.
        QTest::newRow("way out of the channel page")
            << familie::kQuin << std::vector<PageStep>{Channels({0}), Back(), CancelButton()} << 0;
    }
    void screenAndPageObjectsEndInTheSameEntry() {
        QFETCH(int, familie);
        QFETCH(std::vector<PageStep>, steps);
        QFETCH(int, result);

        WizardRig pageRig(familie);
        PageObjectPort pagePort(steps);
        m_felder onPages = FreshEntry();
        QCOMPARE(pageRig.Run(pagePort, onPages), result);
        // No steps may remain, otherwise the wizard ended before using all its answers.
        QCOMPARE(pagePort.Left(), std::size_t(0));

        WizardRig screenRig(familie);
        // The port is never handed the script, which therefore has to exist before Run opens the
        // first dialog.
        ScreenScript script(steps);
        QtWizardPort screenPort;
        m_felder onScreen = FreshEntry();
        QCOMPARE(screenRig.Run(screenPort, onScreen), result);
        QCOMPARE(script.Left(), std::size_t(0));
        QCOMPARE(script.unscripted, 0);

        // Comparing text first makes a failure print both entries; the equality check after it
        // only reports false.
        QCOMPARE(EntryText(onScreen), EntryText(onPages));
        QVERIFY(onScreen == onPages);
        // Two untouched entries would also be equal, so a completed run must have changed the
        // channels.
        if (result == 1)
            QVERIFY(onScreen.kanal != FreshEntry().kanal);
    }

    // A page shown again after back shows what was chosen on it before.
    void pageShownAgainKeepsItsValues() {
        WizardRig rig(familie::kTalaList);
        // channels, kind (back), channels again (way out).
        ScreenScript script({Channels({0, 2}), Back(), Back()});
        // Stays empty if the third dialog never appears, which makes the final comparison fail.
        std::vector<bool> boxesOnSecondVisit;
        script.inspect = [&](QWidget* dialog) {
            // The dialog being inspected is already counted in seen, so 3 means the second visit
            // to the channel page.
            if (script.seen.size() != 3)
                return;
            // Box names count from 1 but Channels counts from 0: Channels({0, 2}) checks boxes 1
            // and 3, giving true, false, true, false.
            for (int box = 1; box <= 4; ++box)
                boxesOnSecondVisit.push_back(
                    Child<QCheckBox>(dialog, qPrintable(QString("channelBox%1").arg(box)))
                        ->isChecked());
        };
        QtWizardPort port;
        m_felder entry = FreshEntry();
        QCOMPARE(rig.Run(port, entry), 0);
        QCOMPARE(boxesOnSecondVisit, (std::vector<bool>{true, false, true, false}));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code must be included after
// it.
QTEST_MAIN(WizardRunTest)
#include "wizard_run_test.moc"
