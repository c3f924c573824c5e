// The location dialog and the holiday table.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "dialog_fixture.h"
#include "dialogs/holiday_dialog.h"
#include "dialogs/location_dialog.h"
#include "page_script.h"
#include "quiet_offscreen.h"
#include "timecalc/astro_location.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

// Lays down the German texts and the place list that the tests in this file share; they compare
// against these strings, so a text changed here has to change there too. \xE4 is a single Latin-1
// byte, which okWithoutCityWarnsAndStaysOpen expects back as U+00E4. A hex escape swallows all hex
// digits after it, so a letter from a to f directly behind one would need a split literal.
void WritePlaces(const ProgramFolder& program) {
    program.Write("INI/STRINGS.TXT",
                  "[ALL]\n2=Abbrechen\n[AST]\n1=Standort\n2=Land\n3=Stadt\n6=Zeitzone\n7=UTC\n"
                  "400=N\n401=S\n402=O\n403=W\n"
                  "[PROMPTS]\n9=Bitte w\xE4hlen Sie eine Stadt.\n10=Hinweis\n15=Kein Ort.\n"
                  "[PUB]\n0=Feiertage\n1=Neujahr\n3=Karfreitag\n4=Ostersonntag\n5=Ostermontag\n"
                  "6=Tag der Arbeit\n7=Himmelfahrt\n8=Pfingstmontag\n9=Fronleichnam\n400=%d.KW\n"
                  "[WOCHE]\n1=Montag\n2=Dienstag\n3=Mittwoch\n4=Donnerstag\n5=Freitag\n6=Samstag\n"
                  "7=Sonntag\n[DATEI]\n26=kein Ordner\n29=nicht gespeichert (%1)\n");
    // A row with an empty first field adds a city to the country above it: Hamburg is city 1 of
    // country 0, Nirgendwo city 1 of country 3. The tests choose by these positions, so a row put
    // in between shifts them. The last number is the time zone in hours, and a $ stands for a
    // space inside a name.
    program.Write("INI/KOORDINATEN.TXT",
                  "1;Deutschland;DE;Berlin;52;31;N;13;24;E;x;1;\n"
                  ";DE;Hamburg;53;33;N;9;59;E;x;1;\n"
                  "2;Vereinigtes$K\xF6nigreich;UK;London;51;30;N;0;7;W;x;0;\n"
                  "3;USA;US;New$York;40;43;N;74;0;W;x;-5;\n"
                  "4;Finnland;FI;Helsinki;60;10;N;24;56;E;x;2;\n"
                  ";FI;Nirgendwo;60;0;N;24;0;E;x;20;\n");
}

// Chooses the country and city at these list positions with the keyboard.
void ChoosePlace(QWidget* d, int country, int city) {
    auto* countries = Child<QComboBox>(d, "countryBox");
    countries->setCurrentIndex(country);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to have the dialog treat this as a real choice.
    Q_EMIT countries->activated(country);
    auto* cities = Child<QComboBox>(d, "cityBox");
    cities->setFocus();
    // Home goes to the first city whatever was selected before, so the presses of Down that follow
    // end exactly at position city: none for 0, one for 1.
    QTest::keyClick(cities, Qt::Key_Home);
    for (int i = 0; i < city; ++i)
        QTest::keyClick(cities, Qt::Key_Down);
}

QString Label(QWidget* d, const char* name) {
    return Child<QLabel>(d, name)->text();
}

}  // namespace

// Drives the location dialog and the holiday table through their widgets, found by object name.
// Tests that only look at a dialog build a LocationDialog and show it; those that need its result
// call EditLocation or ShowHolidayTable, which do not return until the dialog is closed, so their
// ScreenScript has to exist before the call. Every test works in a ProgramFolder of its own, and
// no stored place carries over to the next.
class PlaceDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // fetching the columns by name. The countries are list positions: 3 is Finland, 1 the United
    // Kingdom, 2 the USA.
    void timeZoneOfTheChosenCity_data() {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("direction");
        // The file's E is shown as the texts call east.
        QTest::newRow("plus two") << 3 << "UTC + 02:00"
                                  << "O";
        // London lies at 0:07 W with a zone of 0, so the label drops the offset altogether and
        // does not show UTC + 00:00.
        QTest::newRow("zero") << 1 << "UTC"
                              << "W";
        QTest::newRow("minus five") << 2 << "UTC - 05:00"
                                    << "W";
    }
    void timeZoneOfTheChosenCity() {
        QFETCH(int, country);
        QFETCH(QString, zone);
        QFETCH(QString, direction);
        ProgramFolder program;
        WritePlaces(program);
        ProjectState state;
        UserProfile profile(program.folder / "profile.conf");
        LocationDialog dialog(state, program.texts, profile);
        dialog.show();
        ChoosePlace(&dialog, country, 0);
        QCOMPARE(Label(&dialog, "timeZoneValueLabel"), zone);
        QCOMPARE(Label(&dialog, "longitudeDirectionLabel"), direction);
    }

    void okWithoutCityWarnsAndStaysOpen() {
        ProgramFolder program;
        WritePlaces(program);
        ProjectState state;
        UserProfile profile(program.folder / "profile.conf");
        QString warning;
        // The steps run in turn: the location dialog with no city chosen, the warning box, then
        // the same dialog again, still open. Choosing Hamburg fills the coordinate edits, so the
        // minutes are typed after it; the other way round, the city's 33 would replace the 30.
        ScreenScript script(OnScreen({
            [](QWidget* d) { Click(d, "okButton"); },
            [&](QWidget* box) { warning = TakeMessage(box); },
            [](QWidget* d) {
                ChoosePlace(d, 0, 1);  // Hamburg
                Child<QLineEdit>(d, "latitudeMinutesEdit")->setText("30");
                Click(d, "okButton");
            },
        }));
        QVERIFY(EditLocation(state, program.texts, profile));
        QCOMPARE(warning, QString("Bitte w\u00e4hlen Sie eine Stadt."));
        // Only the minutes differ from Hamburg's row (53:33 N, 9:59 E, zone 1), which shows that
        // the edits are what counts and not the list. The extra parentheses keep the commas in the
        // braces from splitting the macro's arguments.
        QCOMPARE(state.location, (Location{53, 30, 'N', 9, 59, 'E', 1}));
        // The stored city is its position within the country, here 1 for Hamburg.
        QCOMPARE(profile.ReadInt(profile_key::City), 1);
        QCOMPARE(profile.ReadInt(profile_key::LatMin), 30);
    }

    // The profile cannot keep the place: it holds for this run, and the reason is said in the
    // program's words.
    void aPlaceThatCannotBeKeptHoldsAndIsSaid() {
        ProgramFolder program;
        WritePlaces(program);
        ProjectState state;
        // With a plain file called settings in place, settings/profile.conf can have no folder to
        // lie in, so saving the profile fails.
        program.Write("settings", "a file where the settings folder belongs");
        UserProfile profile(program.folder / "settings/profile.conf");
        QString message;
        ScreenScript script(OnScreen({
            [](QWidget* d) {
                ChoosePlace(d, 0, 1);  // Hamburg
                Click(d, "okButton");
            },
            [&](QWidget* box) { message = TakeMessage(box); },
        }));
        // EditLocation still returns true, because the place was accepted for this run even though
        // it could not be stored.
        QVERIFY(EditLocation(state, program.texts, profile));
        // Two texts are joined: number 29 is the sentence, and its %1 is filled with the reason,
        // number 26.
        QCOMPARE(message, QString("nicht gespeichert (kein Ordner)"));
        QCOMPARE(state.location, (Location{53, 33, 'N', 9, 59, 'E', 1}));
    }

    // No place lies beyond 90:00 N, nor has a time zone of UTC+20 (a city of a broken place
    // list): OK warns and keeps the dialog open until the values are possible.
    void okWithImpossibleCoordinatesWarnsAndStaysOpen_data() {
        QTest::addColumn<int>("city");
        QTest::addColumn<QString>("latitudeMinutes");
        QTest::addColumn<QString>("focused");
        // 90 and 30 are each possible in their own field, and only together do they pass the pole,
        // so the check on OK has to look at both.
        QTest::newRow("latitude 90:30") << 0 << "30"
                                        << "latitudeDegreesEdit";
        // Nirgendwo with 90:00 N is a possible position, which leaves its zone of 20 as the sole
        // reason for the warning. The empty last column means that the focus is not compared in
        // this row.
        QTest::newRow("time zone +20") << 1 << "0"
                                       << "";
    }
    void okWithImpossibleCoordinatesWarnsAndStaysOpen() {
        QFETCH(int, city);
        QFETCH(QString, latitudeMinutes);
        QFETCH(QString, focused);
        ProgramFolder program;
        WritePlaces(program);
        ProjectState state;
        UserProfile profile(program.folder / "profile.conf");
        QString warning;
        QString focusAfterWarning;
        ScreenScript script(OnScreen({
            [&](QWidget* d) {
                ChoosePlace(d, 3, city);
                Child<QLineEdit>(d, "latitudeDegreesEdit")->setText("90");
                Child<QLineEdit>(d, "latitudeMinutesEdit")->setText(latitudeMinutes);
                Click(d, "okButton");
            },
            [&](QWidget* box) { warning = TakeMessage(box); },
            [&](QWidget* d) {
                // The focus has to be read before ChoosePlace, which moves it to the city box.
                const QWidget* focus = d->focusWidget();
                focusAfterWarning = focus ? focus->objectName() : QString();
                // Choosing Helsinki again replaces the zone of 20 with 2 and refills the edits, so
                // the latitude is set once more afterwards.
                ChoosePlace(d, 3, 0);  // Helsinki
                Child<QLineEdit>(d, "latitudeDegreesEdit")->setText("90");
                Child<QLineEdit>(d, "latitudeMinutesEdit")->setText("0");
                Click(d, "okButton");
            },
        }));
        QVERIFY(EditLocation(state, program.texts, profile));
        QCOMPARE(warning, QString("Kein Ort."));
        if (!focused.isEmpty())
            QCOMPARE(focusAfterWarning, focused);
        // Exactly 90:00 is still accepted; longitude and zone come from Helsinki's row.
        QCOMPARE(state.location, (Location{90, 0, 'N', 24, 56, 'E', 2}));
    }

    void opensWithTheStoredPlace() {
        ProgramFolder program;
        WritePlaces(program);
        ProjectState state;
        UserProfile profile(program.folder / "profile.conf");
        // The stored longitude is 74:01 W while the list has 74:00 for New York (country 2, city
        // 0). The 1 expected in the minutes edit therefore proves that the stored values are shown
        // and not those of the list.
        QVERIFY(WriteStoredLocation(profile, {40, 0, 'N', 74, 1, 'W', -5}, 2, 0));
        LocationDialog dialog(state, program.texts, profile);
        dialog.show();
        QCOMPARE(Child<QComboBox>(&dialog, "cityBox")->currentText(), QString("New York"));
        QCOMPARE(Child<QLineEdit>(&dialog, "longitudeMinutesEdit")->text(), QString("1"));
        QCOMPARE(Label(&dialog, "timeZoneValueLabel"), QString("UTC - 05:00"));
    }

    // Typed digits beyond what a place can have are not taken.
    void coordinateEditsTakeOnlyPossibleValues_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The keys arrive one by one, and a key that would make the value impossible is dropped: 9
        // is taken, 95 is beyond 90, so 9 remains. In the same way 181 stops at 18 and 60 minutes
        // at 6, while the limits 90, 180 and 59 go in whole.
        QTest::newRow("latitude 95") << "latitudeDegreesEdit"
                                     << "95"
                                     << "9";
        QTest::newRow("latitude 90") << "latitudeDegreesEdit"
                                     << "90"
                                     << "90";
        QTest::newRow("longitude 181") << "longitudeDegreesEdit"
                                       << "181"
                                       << "18";
        QTest::newRow("longitude 180") << "longitudeDegreesEdit"
                                       << "180"
                                       << "180";
        QTest::newRow("minutes 60") << "latitudeMinutesEdit"
                                    << "60"
                                    << "6";
        QTest::newRow("minutes 59") << "longitudeMinutesEdit"
                                    << "59"
                                    << "59";
        // The minus sign is refused by itself and the digit after it is still taken.
        QTest::newRow("negative") << "latitudeDegreesEdit"
                                  << "-5"
                                  << "5";
    }
    void coordinateEditsTakeOnlyPossibleValues() {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ProgramFolder program;
        WritePlaces(program);
        ProjectState state;
        UserProfile profile(program.folder / "profile.conf");
        LocationDialog dialog(state, program.texts, profile);
        dialog.show();
        auto* field = Child<QLineEdit>(&dialog, edit.toLatin1().constData());
        // Emptied first, since keyClicks adds to whatever the edit already holds.
        field->clear();
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), shown);
    }

    void holidayTable_data() {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("week");
        // The week belongs to the picked date, not to the holiday, and follows the ISO rule that a
        // week counts for the year holding its Thursday. 1 January 2011 is a Saturday and so still
        // lies in week 52 of 2010.
        QTest::newRow("2011 New Year") << QDate(2011, 1, 1) << 1 << "Neujahr"
                                       << "Samstag, 01.01.2011"
                                       << "52.KW";
        // Easter Sunday 2011 is 24 April, and the movable days follow from it: Good Friday 2 days
        // before, Ascension 39 days after (2 June), Corpus Christi 60 days after (23 June).
        QTest::newRow("2011 Good Friday") << QDate(2011, 6, 1) << 3 << "Karfreitag"
                                          << "Freitag, 22.04.2011"
                                          << "22.KW";
        QTest::newRow("2011 Ascension") << QDate(2011, 6, 1) << 7 << "Himmelfahrt"
                                        << "Donnerstag, 02.06.2011"
                                        << "22.KW";
        QTest::newRow("2011 Corpus Christi") << QDate(2011, 6, 1) << 9 << "Fronleichnam"
                                             << "Donnerstag, 23.06.2011"
                                             << "22.KW";
        QTest::newRow("2008 Easter Monday") << QDate(2008, 3, 1) << 5 << "Ostermontag"
                                            << "Montag, 24.03.2008"
                                            << "9.KW";
        QTest::newRow("2008 Labour Day") << QDate(2008, 3, 1) << 6 << "Tag der Arbeit"
                                         << "Donnerstag, 01.05.2008"
                                         << "9.KW";
        // Easter 2008 fell on 23 March, so Ascension, 39 days later, meets Labour Day on 1 May.
        // Both rows must keep their own name and show the same date.
        QTest::newRow("2008 Ascension on the same day") << QDate(2008, 3, 1) << 7 << "Himmelfahrt"
                                                        << "Donnerstag, 01.05.2008"
                                                        << "9.KW";
        QTest::newRow("1 January 2010") << QDate(2010, 1, 1) << 1 << "Neujahr"
                                        << "Freitag, 01.01.2010"
                                        << "53.KW";
        // 4 January always lies in week 1. Together with the row before, where 1 January 2010
        // still has week 53, this covers the turn of the year from both sides.
        QTest::newRow("4 January 2010") << QDate(2010, 1, 4) << 1 << "Neujahr"
                                        << "Freitag, 01.01.2010"
                                        << "1.KW";
    }
    void holidayTable() {
        QFETCH(QDate, picked);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, date);
        QFETCH(QString, week);
        ProgramFolder program;
        WritePlaces(program);
        QStringList shown;
        ScreenScript script(OnScreen({[&](QWidget* d) {
            // The table opens for July 2020, a year that no row uses, so the expected dates appear
            // only if it is worked out anew when the date changes.
            Child<QDateEdit>(d, "yearPicker")->setDate(picked);
            shown << d->windowTitle() << Label(d, qPrintable(QString("nameLabel%1").arg(row)))
                  << Label(d, qPrintable(QString("dateLabel%1").arg(row))) << Label(d, "weekLabel");
            Click(d, "okButton");
        }}));
        ShowHolidayTable(program.texts, DateTime::FromDate(2020, 7, 15));
        QCOMPARE(shown, (QStringList{"Feiertage", name, date, week}));
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class;
// without it the test slots have no meta-object code and the program does not link.
QTEST_MAIN(PlaceDialogsTest)
#include "place_dialogs_test.moc"
