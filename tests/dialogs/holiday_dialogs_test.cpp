// The holiday table with its country and region choice, and the takeover dialog.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include "dialog_fixture.h"
#include "dialogs/holiday_dialog.h"
#include "dialogs/holiday_takeover_dialog.h"
#include "page_script.h"
#include "quiet_offscreen.h"
#include "timecalc/holiday_file.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

// Drives the two modal holiday dialogs with queued script steps and compares the widget states
// they collect with a list of strings. Each test builds a HolidayProgram folder, then a
// ScreenScript, and only then calls the dialog, because the script's timer has to answer from the
// event loop that runs inside that call. The steps append to the test's own list, which is
// compared after the dialog has returned. The country data below reaches the table through an INI
// file and the takeover dialog through the parser.
constexpr const char* kCountry =
    "[LAND]\nCode=XY\nDeutsch=Land\nEnglish=Country\nRegionen=A\n"
    "[REGION A]\nDeutsch=Aland\n"
    "[NEUJAHR]\nRegel=1.1.\nGilt=*\nDeutsch=Neujahr\nEnglish=New Year\n"
    "[BUSSTAG]\nRegel=MI vor 23.11.\nGilt=A\nDeutsch=Busstag\n";

// Supplies its own short texts, so an expected string can be traced to a numbered entry here:
// 12=Zu voll: %d von %d becomes "Zu voll: 6 von 4" in the takeover test. A changed text or
// placeholder order changes the expected lists below.
struct HolidayProgram : ProgramFolder {
    HolidayProgram() {
        Write("INI/STRINGS.TXT",
              "[ALL]\n1=OK\n2=Abbrechen\n[PUB]\n0=Feiertage\n1=Neujahr\n"
              "[FEIERTAGE]\n1=Region:\n2=Uebernehmen\n4=Zeitraum\n5=Sondertag %d\n8=Kanal %d\n"
              "9=Nur %d\n10=Jedes Jahr\n11=%d Eintraege, %d Plaetze, %d frei\n"
              "12=Zu voll: %d von %d\n13=Kein Kanal\n16=Uebersicht\n18=mit Ostern\n");
        // The table tests hand no country to the dialog, so it has to find XY through this file.
        Write("INI/FEIERTAGE_XY.TXT", kCountry);
    }
    std::string Profile() const { return folder / "profile.conf"; }
};

// Tells whether the child would be seen once the dialog is, so the answer does not depend on the
// dialog itself being on screen.
bool Shown(QWidget* d, const char* name) {
    return Child<QWidget>(d, name)->isVisibleTo(d);
}

}  // namespace

class HolidayDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QuietOffscreenPlatform();
        // The expected dates carry German day names such as Montag, which must not depend on the
        // machine's locale.
        QLocale::setDefault(QLocale(QLocale::German));
    }

    void theChosenRegionIsListedAndRememberedPerUser() {
        HolidayProgram program;
        const HolidayTableSettings settings{program.Profile(), "Deutsch", {}};
        QStringList seen;
        {
            // The enclosing block ends this script before the second one starts. A script without
            // steps keeps polling and would press Escape on the next dialog.
            ScreenScript script(OnScreen({[&](QWidget* d) {
                auto* regions = Child<QComboBox>(d, "regionBox");
                seen << QString::number(regions->count()) << regions->currentText()
                     << QString::number(Shown(d, "defaultRows"))
                     << QString::number(Shown(d, "regionRows"))
                     << QString::number(Shown(d, "takeOverButton"));
                regions->setCurrentIndex(regions->findData(QStringLiteral("XY-A")));
                auto* rows = Child<QTableWidget>(d, "regionRows");
                seen << QString::number(Shown(d, "defaultRows"))
                     << QString::number(rows->rowCount()) << rows->item(0, 0)->text()
                     << rows->item(1, 0)->text() << rows->item(1, 1)->text();
                Click(d, "okButton");
            }}));
            ShowHolidayTable(program.texts, DateTime::FromDate(2024, 1, 1), nullptr, settings);
        }
        // For XY-A both holidays count, Neujahr through Gilt=* and Busstag through Gilt=A.
        // 23.11.2024 is a Saturday, so "MI vor 23.11." gives Wednesday the 20th.
        QCOMPARE(seen, (QStringList{"3", "Uebersicht", "1", "0", "0", "0", "2",
                                    "Montag, 01.01.2024", "Mittwoch, 20.11.2024", "Busstag"}));
        seen.clear();
        // This run selects nothing, so XY-A can only be what was kept from the first run.
        ScreenScript again(OnScreen({[&](QWidget* d) {
            seen << Child<QComboBox>(d, "regionBox")->currentData().toString()
                 << QString::number(Shown(d, "regionRows"));
            Click(d, "okButton");
        }}));
        ShowHolidayTable(program.texts, DateTime::FromDate(2024, 1, 1), nullptr, settings);
        QCOMPARE(seen, (QStringList{"XY-A", "1"}));
    }

    void theTableOffersTheTakeoverOrExplainsWhyNot() {
        HolidayProgram program;
        int takeOvers = 0;
        QStringList seen;
        // One script serves both calls below. Each new modal dialog takes the next step, so the
        // steps must stay in the order of the calls.
        ScreenScript script(OnScreen({[&](QWidget* d) {
                                          seen << QString::number(Shown(d, "takeOverNote"));
                                          Click(d, "takeOverButton");
                                          // The table stays open after the takeover.
                                          seen << QString::number(d->isVisible());
                                          Click(d, "okButton");
                                      },
                                      [&](QWidget* d) {
                                          seen << QString::number(Shown(d, "takeOverButton"))
                                               << Child<QLabel>(d, "takeOverNote")->text();
                                          Click(d, "okButton");
                                      }}));
        // With an action set the note stays hidden; the second call has only a reason, which then
        // replaces the button.
        ShowHolidayTable(program.texts, DateTime::FromDate(2024, 1, 1), nullptr,
                         {{}, "Deutsch", {[&] { ++takeOvers; }, {}}});
        ShowHolidayTable(program.texts, DateTime::FromDate(2024, 1, 1), nullptr,
                         {{}, "Deutsch", {{}, "Ein Zeitraum je Kanal"}});
        QCOMPARE(takeOvers, 1);
        QCOMPARE(seen, (QStringList{"0", "1", "0", "Ein Zeitraum je Kanal"}));
    }

    void theTakeoverDialogListsWhatItCreatesAndReturnsTheChoice() {
        HolidayProgram program;
        const std::vector<HolidayCountry> countries{ParseHolidayFile(kCountry)};
        HolidayTakeoverSetup setup;
        setup.kind = HolidayTakeoverKind::SpecialDaysOrPeriods;
        setup.regions = AllRegionChoices(countries);
        setup.start.region = "XY-A";
        setup.start.channels = {true, false, false, false};
        setup.channels = 2;
        setup.year = 2011;
        setup.language = "Deutsch";
        setup.onText = "EIN";
        setup.offText = "AUS";
        std::vector<HolidayTakeoverChoice> previewed;
        // The figures follow from the channels alone: three places for each chosen channel against
        // four free ones. One channel needs 3 and fits, two need 6 and do not.
        setup.preview = [&](const HolidayTakeoverChoice& choice) {
            previewed.push_back(choice);
            HolidayTakeoverPlan plan;
            plan.year = 2011;
            // The row whose first flag is true is listed under "Nur 2011", the other two under
            // "Jedes Jahr". Two headings and three rows make five top-level items, so Karfreitag
            // is item 4.
            plan.rows = {
                {DateTime::FromDate(2011, 11, 16), "Busstag", HolidayRuleKind::Weekday, true,
                 false},
                {DateTime::FromDate(2011, 1, 1), "Neujahr", HolidayRuleKind::Fixed, false, false},
                {DateTime::FromDate(2011, 4, 22), "Karfreitag", HolidayRuleKind::Easter, false,
                 false}};
            plan.channelChosen = choice.channels[0] || choice.channels[1];
            const int channels = choice.channels[0] + choice.channels[1];
            plan.entries.resize(plan.channelChosen ? 3 : 0);
            plan.places = 3 * channels;
            plan.freePlaces = 4;
            return plan;
        };
        QStringList seen;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            auto* list = Child<QTreeWidget>(d, "planList");
            auto* places = Child<QLabel>(d, "placesLabel");
            auto* ok = Child<QPushButton>(d, "okButton");
            seen << QString::number(list->topLevelItemCount()) << list->topLevelItem(0)->text(0)
                 << list->topLevelItem(1)->text(1) << list->topLevelItem(2)->text(0)
                 << list->topLevelItem(4)->text(2) << places->text()
                 << QString::number(Child<QComboBox>(d, "kindBox")->count())
                 << QString::number(Shown(d, "stateBox"))
                 << QString::number(Shown(d, "channelBox3"));
            auto* kinds = Child<QComboBox>(d, "kindBox");
            // The index is not the returned value: index 3 comes back as art 5. This kind also
            // hides the state box.
            kinds->setCurrentIndex(3);
            seen << QString::number(Shown(d, "stateBox"));
            // Clicks toggle, so this turns off the only channel chosen at the start.
            Click(d, "channelBox1");
            seen << places->text() << QString::number(ok->isEnabled());
            // Channel 2 goes on, then channel 1 again, so 6 places are asked of 4.
            Click(d, "channelBox2");
            Click(d, "channelBox1");
            seen << places->text() << QString::number(ok->isEnabled());
            // Leaves channel 2 alone, which fits again. Without this click OK would stay disabled
            // and the next click could not close the dialog.
            Click(d, "channelBox1");
            Click(d, "okButton");
        }}));
        const std::optional<HolidayTakeoverChoice> choice =
            ChooseHolidayTakeover(setup, program.texts);
        QCOMPARE(seen, (QStringList{"5", "Nur 2011", "Busstag", "Jedes Jahr", "mit Ostern",
                                    "3 Eintraege, 3 Plaetze, 4 frei", "11", "1", "0", "0",
                                    "Kein Kanal", "0", "Zu voll: 6 von 4", "0"}));
        QVERIFY(choice.has_value());
        QCOMPARE(choice->region, std::string("XY-A"));
        QCOMPARE(choice->art, 5);  // Sondertag 3
        QVERIFY(!choice->channels[0] && choice->channels[1] && !choice->channels[2]);
        QVERIFY(!previewed.empty());
    }

    void cancelCreatesNothing() {
        HolidayProgram program;
        const std::vector<HolidayCountry> countries{ParseHolidayFile(kCountry)};
        HolidayTakeoverSetup setup;
        setup.kind = HolidayTakeoverKind::Periods;
        setup.regions = AllRegionChoices(countries);
        setup.channels = 1;
        setup.preview = [](const HolidayTakeoverChoice&) { return HolidayTakeoverPlan{}; };
        QStringList seen;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            // With Periods there is no kind to choose, so the box is expected to be disabled.
            seen << QString::number(Child<QComboBox>(d, "kindBox")->isEnabled());
            Click(d, "cancelButton");
        }}));
        QVERIFY(!ChooseHolidayTakeover(setup, program.texts).has_value());
        QCOMPARE(seen, QStringList{"0"});
    }
};

QTEST_MAIN(HolidayDialogsTest)
#include "holiday_dialogs_test.moc"
