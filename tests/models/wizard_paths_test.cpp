// Every page order of the new-entry wizard, one row per family, kind and mode: the pages shown,
// the caption they end with and the finished entry, field by field.

#include <gtest/gtest.h>

#include "models/wizard_new_entries.h"
#include "wizard_fixture.h"

namespace vorlan {
namespace {

using namespace vorlan::test;

DateTime D(int year, int month, int day) {
    return DateTime::FromDate(year, month, day);
}

// An entry keeps its switching time on day zero, while impulse durations are kept on 1970; the
// comparison covers the date part, so the two bases must not be mixed.
DateTime T(int hour, int minute) {
    return DateTime::TimeOnDayZero(hour, minute, 0);
}

// One complete run: the script must finish the entry, pages lists what is shown in order, and
// lastCaption belongs to the last of those pages.
struct PathCase {
    const char* name;
    int familie;
    std::vector<PageAction> script;
    std::vector<std::string> pages;
    std::string lastCaption;
    // Turns a fresh entry into the expected one.
    std::function<void(m_felder&)> expect;
};

// The expect functions name what a path sets, and a field that is not named must still have its
// fresh value. The captions differ by family: a weekly entry ends with the mode on the Tala
// clocks, with kind and mode on kQuin, and with nothing added on kMero. A period shows its kind on
// all of them.
std::vector<PathCase> PathCases() {
    using F = m_felder;
    return {
        {"TalaAstroPeriod",
         familie::kTalaAstro,
         {Channels({0, 2}), Pick("Ferien"), Switch(false), Dates(D(2011, 7, 1), D(2011, 8, 15))},
         {"channels", "kind", "state", "dates"},
         "N1 <Ferien>",
         [](F& e) {
             // A period is told by art 1. It has no mode page, so modus stays at its fresh value,
             // as do the days and the time.
             e.art = 1;
             e.schaltzustand = 0;
             e.datumVon = D(2011, 7, 1);
             e.datumBis = D(2011, 8, 15);
             e.kanal = {1, 0, 1, 0};
         }},
        {"TalaAstroSwitch",
         familie::kTalaAstro,
         {Channels({0, 2}), Pick("Woche"), Pick("Schaltzeit"), Switch(true), Days({0, 4}),
          Time(7, 30)},
         {"channels", "kind", "mode", "state", "days", "time"},
         "N1 <Schaltzeit>",
         [](F& e) {
             // A weekly entry with plain switching leaves both art and modus at their fresh
             // values, so neither is named.
             e.schaltzustand = 1;
             e.tage = {1, 0, 0, 0, 1, 0, 0};
             e.uhrzeit = T(7, 30);
             e.kanal = {1, 0, 1, 0};
         }},
        {"TalaAstroNight",
         familie::kTalaAstro,
         {Channels({1}), Pick("Woche"), Pick("Nacht"), Switch(false), AllDays(), Next()},
         {"channels", "kind", "mode", "state", "days", "time"},
         "N1 <Nacht>",
         [](F& e) {
             e.modus = 5;
             // The all-days box sets its own flag and the seven days together; both have to arrive
             // in the entry.
             e.alleTage = 1;
             e.tage = {1, 1, 1, 1, 1, 1, 1};
             // The script presses next without setting a time, so this is the 22:00 the wizard
             // proposes for a night entry.
             e.uhrzeit = T(22, 0);
             e.kanal = {0, 1, 0, 0};
         }},
        {"TalaAstroAstro",
         familie::kTalaAstro,
         {Channels({0}), Pick("Woche"), Pick("Astro"), Switch(true), Days({5, 6}), Offset(30)},
         {"channels", "kind", "mode", "state", "days", "offset"},
         "N1 <Astro>",
         [](F& e) {
             e.modus = 3;
             e.schaltzustand = 1;
             e.tage = {0, 0, 0, 0, 0, 1, 1};
             e.astroOffset = 30;
             // The entry keeps the calculated sunset and the offset apart and stores their sum as
             // the switching time: 21:40 plus 30 minutes is 22:10.
             e.astroZeit = T(21, 40);  // sunset at 50 N 8 E on 21.06.2011
             e.uhrzeit = T(22, 10);
             e.kanal = {1, 0, 0, 0};
         }},
        {"TalaListPeriod",
         familie::kTalaList,
         {Channels({3}), Pick("Ferien"), Next(), Dates(D(2011, 12, 24), D(2011, 12, 31))},
         {"channels", "kind", "state", "dates"},
         "N1 <Ferien>",
         [](F& e) {
             e.art = 1;
             // The state page was closed with plain next, so on is the wizard's proposal.
             e.schaltzustand = 1;
             e.datumVon = D(2011, 12, 24);
             e.datumBis = D(2011, 12, 31);
             e.kanal = {0, 0, 0, 1};
         }},
        {"TalaListSwitch",
         familie::kTalaList,
         {Channels({0}), Pick("Woche"), Pick("Schalten"), Switch(false), Days({2}), Time(18, 5)},
         {"channels", "kind", "mode", "state", "days", "time"},
         "N1 <Schalten>",
         [](F& e) {
             e.tage = {0, 0, 1, 0, 0, 0, 0};
             e.uhrzeit = T(18, 5);
             e.kanal = {1, 0, 0, 0};
         }},
        {"TalaListImpulse",
         familie::kTalaList,
         {Channels({0, 1}), Pick("Woche"), Pick("Impuls"), Impulse(2, 30), Days({0, 1, 2}),
          Time(6, 0)},
         {"channels", "kind", "mode", "impulse", "days", "time"},
         "N1 <Impuls>",
         [](F& e) {
             e.modus = 1;
             // An impulse has no state page; the wizard sets the state to on by itself.
             e.schaltzustand = 1;
             e.impulsDauer = DateTime::TimeOn1970(0, 2, 30);
             e.tage = {1, 1, 1, 0, 0, 0, 0};
             e.uhrzeit = T(6, 0);
             e.kanal = {1, 1, 0, 0};
         }},
        {"TalaListCycle",
         familie::kTalaList,
         {Channels({0}), Pick("Woche"), Pick("Zyklus 2"), AllDays(), Time(12, 0)},
         {"channels", "kind", "mode", "days", "time"},
         "N1 <Zyklus 2>",
         [](F& e) {
             e.modus = 2;
             // Cycles are stored from 0, so Zyklus 2 becomes 1. As with an impulse, the state is
             // on without being asked for.
             e.zyklusNr = 1;
             e.schaltzustand = 1;
             e.alleTage = 1;
             e.tage = {1, 1, 1, 1, 1, 1, 1};
             e.uhrzeit = T(12, 0);
             e.kanal = {1, 0, 0, 0};
         }},
        {"MeroPeriod",
         familie::kMero,
         {Channels({0}), Pick("Zeitraum"), Switch(true), Dates(D(2011, 3, 1), D(2011, 3, 31)),
          Option(0)},
         {"channels", "kind", "state", "dates", "options"},
         "N1 <Zeitraum>",
         [](F& e) {
             e.art = 1;
             e.schaltzustand = 1;
             e.datumVon = D(2011, 3, 1);
             e.datumBis = D(2011, 3, 31);
             // The period of this family ends with an options page, which the Tala clocks do not
             // show. Option(0) sets the first of the three boxes.
             e.zusatz = {1, 0, 0};
             e.kanal = {1, 0, 0, 0};
         }},
        {"MeroSwitch",
         familie::kMero,
         {Channels({2}), Pick("Woche"), Pick("Schalten"), Switch(true), Days({6}), Time(23, 59)},
         {"channels", "kind", "mode", "state", "days", "time"},
         "N1",
         [](F& e) {
             e.schaltzustand = 1;
             // Day 6 is Sunday, the last of the week that starts with Monday at 0.
             e.tage = {0, 0, 0, 0, 0, 0, 1};
             e.uhrzeit = T(23, 59);
             e.kanal = {0, 0, 1, 0};
         }},
        {"MeroImpulse",
         familie::kMero,
         {Channels({2}), Pick("Woche"), Pick("Impuls"), Impulse(59, 59), Days({3}), Time(0, 1)},
         {"channels", "kind", "mode", "impulse", "days", "time"},
         "N1",
         [](F& e) {
             e.modus = 1;
             e.schaltzustand = 1;
             // 59:59 is the longest duration the page takes, so it must arrive without being cut.
             e.impulsDauer = DateTime::TimeOn1970(0, 59, 59);
             e.tage = {0, 0, 0, 1, 0, 0, 0};
             e.uhrzeit = T(0, 1);
             e.kanal = {0, 0, 1, 0};
         }},
        {"MeroCycle",
         familie::kMero,
         {Channels({0, 3}), Pick("Woche"), Pick("Zyklus 1"), Days({0}), Time(9, 0)},
         {"channels", "kind", "mode", "days", "time"},
         "N1",
         [](F& e) {
             e.modus = 2;
             // The first cycle is 0, which must be told apart from the -1 of an entry without a
             // cycle.
             e.zyklusNr = 0;
             e.schaltzustand = 1;
             e.tage = {1, 0, 0, 0, 0, 0, 0};
             e.uhrzeit = T(9, 0);
             e.kanal = {1, 0, 0, 1};
         }},
        {"QuinPeriod",
         familie::kQuin,
         {Channels({1}), Pick("Zeitraum"), Switch(false), Dates(D(2011, 4, 1), D(2011, 4, 10)),
          Option(1)},
         {"channels", "kind", "state", "dates", "options"},
         "N1 <Zeitraum>",
         [](F& e) {
             // The state was set to off, which is also the fresh value, so it is not named here.
             e.art = 1;
             e.datumVon = D(2011, 4, 1);
             e.datumBis = D(2011, 4, 10);
             e.zusatz = {0, 1, 0};
             e.kanal = {0, 1, 0, 0};
         }},
        {"QuinWeeklySwitch",
         familie::kQuin,
         {Channels({0}), Pick("Woche"), Pick("Schalten"), Switch(true), Days({1}), Time(5, 45)},
         {"channels", "kind", "mode", "state", "days", "time"},
         "N1 <Woche> <Schalten>",
         [](F& e) {
             e.schaltzustand = 1;
             e.tage = {0, 1, 0, 0, 0, 0, 0};
             e.uhrzeit = T(5, 45);
             e.kanal = {1, 0, 0, 0};
         }},
        {"QuinWeeklyImpulse",
         familie::kQuin,
         {Channels({0}), Pick("Woche"), Pick("Impuls"), Impulse(0, 10), Days({1}), Time(5, 45)},
         {"channels", "kind", "mode", "impulse", "days", "time"},
         "N1 <Woche> <Impuls>",
         [](F& e) {
             e.modus = 1;
             e.schaltzustand = 1;
             e.impulsDauer = DateTime::TimeOn1970(0, 0, 10);
             e.tage = {0, 1, 0, 0, 0, 0, 0};
             e.uhrzeit = T(5, 45);
             e.kanal = {1, 0, 0, 0};
         }},
        {"QuinWeeklyFirstCycle",
         familie::kQuin,
         {Channels({0}), Pick("Woche"), Pick("Zyklus 1"), Days({1}), Time(5, 45)},
         {"channels", "kind", "mode", "days", "time"},
         "N1 <Woche> <Zyklus 1>",
         [](F& e) {
             e.modus = 2;
             // Written out although it is 0, because a fresh entry has -1 here.
             e.zyklusNr = 0;
             e.schaltzustand = 1;
             e.tage = {0, 1, 0, 0, 0, 0, 0};
             e.uhrzeit = T(5, 45);
             e.kanal = {1, 0, 0, 0};
         }},
        {"QuinSpecialDayRange",
         familie::kQuin,
         {Channels({0, 1}), Pick("Sondertag 3"), Pick("Sonderzeitraum"),
          Dates(D(2011, 5, 2), D(2011, 5, 6)), Option(0)},
         {"channels", "kind", "mode", "dates", "options"},
         "N1 <Sondertag 3> <Sonderzeitraum>",
         [](F& e) {
             // In this family's kind list Woche, Zeitraum and Datum take 0 to 2, so Sondertag 1 is
             // 3 and Sondertag 3 is 5.
             e.art = 5;
             // A range on a special day is a mode, not a kind: it skips the state page, asks for
             // two dates and ends with options. The state therefore stays at its fresh value.
             e.modus = 4;
             e.datumVon = D(2011, 5, 2);
             e.datumBis = D(2011, 5, 6);
             e.zusatz = {1, 0, 0};
             e.kanal = {1, 1, 0, 0};
         }},
        {"QuinSpecialDaySwitch",
         familie::kQuin,
         {Channels({0}), Pick("Sondertag 3"), Pick("Schalten"), Switch(false), Days({4}),
          Time(20, 0)},
         {"channels", "kind", "mode", "state", "days", "time"},
         "N1 <Sondertag 3> <Schalten>",
         [](F& e) {
             // With plain switching a special day asks for days and time just like a weekly entry;
             // only art tells the two apart.
             e.art = 5;
             e.tage = {0, 0, 0, 0, 1, 0, 0};
             e.uhrzeit = T(20, 0);
             e.kanal = {1, 0, 0, 0};
         }},
        {"QuinDateSwitch",
         familie::kQuin,
         {Channels({3}), Pick("Datum"), Pick("Schalten"), Switch(true), Time(8, 15),
          Date(D(2011, 12, 24)), Option(2)},
         {"channels", "kind", "mode", "state", "time", "date", "options"},
         "N1 <Datum> <Schalten>",
         [](F& e) {
             e.art = 2;
             e.schaltzustand = 1;
             e.uhrzeit = T(8, 15);
             // A date-bound entry has one date, kept in datumVon, and datumBis stays fresh. The
             // time page comes before the date page, the reverse of the weekly order in which days
             // come before time.
             e.datumVon = D(2011, 12, 24);
             e.zusatz = {0, 0, 1};
             e.kanal = {0, 0, 0, 1};
         }},
        {"QuinDateImpulse",
         familie::kQuin,
         {Channels({3}), Pick("Datum"), Pick("Impuls"), Impulse(1, 0), Time(8, 15),
          Date(D(2011, 12, 24)), Next()},
         {"channels", "kind", "mode", "impulse", "time", "date", "options"},
         "N1 <Datum> <Impuls>",
         [](F& e) {
             e.art = 2;
             e.modus = 1;
             e.schaltzustand = 1;
             e.impulsDauer = DateTime::TimeOn1970(0, 1, 0);
             e.uhrzeit = T(8, 15);
             // The options page was closed with plain next, so the three option fields stay clear
             // and are not named.
             e.datumVon = D(2011, 12, 24);
             e.kanal = {0, 0, 0, 1};
         }},
        {"QuinDateCycle",
         familie::kQuin,
         {Channels({3}), Pick("Datum"), Pick("Zyklus 2"), Time(8, 15), Date(D(2011, 12, 24)),
          Option(0)},
         {"channels", "kind", "mode", "time", "date", "options"},
         "N1 <Datum> <Zyklus 2>",
         [](F& e) {
             e.art = 2;
             // The cycle path goes from mode straight to time, as neither the state nor a duration
             // is asked for.
             e.modus = 2;
             e.zyklusNr = 1;
             e.schaltzustand = 1;
             e.uhrzeit = T(8, 15);
             e.datumVon = D(2011, 12, 24);
             e.zusatz = {1, 0, 0};
             e.kanal = {0, 0, 0, 1};
         }},
    };
}

class WizardPath : public ::testing::TestWithParam<PathCase> {};

// RunToEnd already checks that the wizard reports a finished entry and that the script is used up.
// The expected entry starts from FreshEntry too, so the comparison also catches a field that a
// path changes without need.
TEST_P(WizardPath, EndsWithTheExpectedEntry) {
    const PathCase& c = GetParam();
    WizardBench bench(c.familie);
    const m_felder entry = bench.RunToEnd(c.script);

    m_felder expected = FreshEntry();
    c.expect(expected);
    EXPECT_EQ(entry, expected);
    EXPECT_EQ(bench.port.PageNames(), c.pages);
    // The next line reads the last page, which must not be tried on an empty list.
    ASSERT_FALSE(bench.port.pages.empty());
    EXPECT_EQ(bench.port.pages.back().caption, c.lastCaption);
    EXPECT_TRUE(bench.port.shown.empty());  // no message on the way
}

// The row name becomes part of the test name, which makes it possible to run a single path by
// filter; two rows must not share one.
INSTANTIATE_TEST_SUITE_P(AllFamilies, WizardPath, ::testing::ValuesIn(PathCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlan
