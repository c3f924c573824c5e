/*
 * Checks how a region's public holidays become entries of a clock program: planned against an
 * editor, applied or refused, chosen in a dialog and repeated in other years from a data key. The
 * tests work on a bench whose constructor writes a small holiday file and the message texts, then
 * picks region XY-A. Planning returns rows, entries and place counts without adding anything;
 * entries reach the editor when the plan is applied, so the tests look at both stages. The last
 * test goes on from there: entries become channel lists, then a key image, which is imported under
 * several years and evaluated minute by minute.
 */
#include "models/holiday_takeover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "datakey/datakey_image.h"
#include "editor_fixture.h"
#include "evaluation/schalt_to_min.h"
#include "project/channel_lists.h"
#include "resources/ini_file.h"
#include "timecalc/date_tools.h"
#include "timecalc/holiday_file.h"

namespace vorlan {
namespace {

using test::EditorBench;

// Two fixed days, two Easter-based ones, a weekday rule and a one-off day of 2011.
constexpr const char* kCountry =
    "[LAND]\nCode=XY\nDeutsch=Land\nRegionen=A\n"
    "[REGION A]\nDeutsch=Aland\n"
    "[NEUJAHR]\nRegel=1.1.\nGilt=*\nDeutsch=Neujahr\nEnglish=New Year\n"
    "[KARFREITAG]\nRegel=Ostern-2\nGilt=*\nDeutsch=Karfreitag\n"
    "[FRONLEICHNAM]\nRegel=Ostern+60\nGilt=A\nDeutsch=Fronleichnam\n"
    "[BUSSTAG]\nRegel=MI vor 23.11.\nGilt=A\nDeutsch=Busstag\n"
    "[EINMAL]\nRegel=8.5.2011\nGilt=A\nDeutsch=Einmal\n"
    "[STEFAN]\nRegel=26.12.\nGilt=*\nDeutsch=Stefan\n";

// An editor of a family on the test texts, with the fixture country in its INI folder.
struct TakeoverBench : EditorBench {
    // maxPlaetze is the limit a plan is measured against; with the default, an empty editor
    // reports 50 free places.
    explicit TakeoverBench(int familie, int maxPlaetze = 50) : EditorBench(familie, 4, maxPlaetze) {
        // The country goes to disk as well as into countries below: RunHolidayTakeover is handed
        // no country list, while Plan works with the parsed copy.
        folder.Write("INI/FEIERTAGE_XY.TXT", kCountry);
        const std::string strings = folder / "INI/STRINGS.TXT";
        // Short, distinct texts let a test tell from the port's messages which one was shown. In
        // text 12 the first number is the places needed and the second the places free, as in
        // "brauchen 12, frei 11".
        WriteIniValue(strings, "FEIERTAGE", "12", "brauchen %d, frei %d");
        WriteIniValue(strings, "FEIERTAGE", "13", "kein Kanal");
        WriteIniValue(strings, "FEIERTAGE", "14", "schon da");
        WriteIniValue(strings, "FEIERTAGE", "15", "Tala: ein Zeitraum je Kanal");
        countries = {ParseHolidayFile(kCountry)};
        // The result is dereferenced at once, so kCountry must keep country code XY and region A,
        // which together make "XY-A".
        region = *FindRegionChoice(countries, "XY-A");
    }

    // Plans for the bench's region. "Deutsch" selects the key that names the rows, which is why
    // the tests expect "Neujahr" although an English name exists too.
    HolidayTakeoverPlan Plan(const HolidayTakeoverChoice& choice) const {
        return PlanHolidayTakeover(*editor, region, choice, "Deutsch");
    }

    std::vector<HolidayCountry> countries;
    HolidayRegionChoice region;
};

// A choice for region XY-A. The state is off unless asked for, so the period choices that leave
// out the last argument create periods OFF.
HolidayTakeoverChoice Choice(int art, std::array<bool, kChannels> channels, bool on = false) {
    return {"XY-A", art, on, channels};
}

TEST(HolidayTakeover, OneDefinitionPerHolidayWithTheReferenceYearOnesListedFirst) {
    struct Case {
        int familie;
        HolidayTakeoverChoice choice;
        int modus;
        int schaltzustand;
    };
    for (const Case& c : {
             // A special day range expects schaltzustand 1 although the choice leaves its state at
             // false. In the two period cases below, schaltzustand follows the choice: 0 for off,
             // 1 for on.
             Case{familie::kQuin, Choice(7, {true, false, true, false}), modus::kSpecialDayRange,
                  1},
             Case{familie::kQuin, Choice(art::kPeriod, {false, true, false, false}), modus::kSwitch,
                  0},
             Case{familie::kMero, Choice(art::kPeriod, {true, false, false, true}, true),
                  modus::kSwitch, 1},
         }) {
        TakeoverBench bench(c.familie);
        const HolidayTakeoverPlan plan = bench.Plan(c.choice);
        EXPECT_EQ(plan.year, 2011);
        std::vector<std::string> names;
        for (const HolidayTakeoverRow& row : plan.rows)
            names.push_back(row.name);
        // Einmal and Busstag hold for 2011 only and come first. Each group runs by date: 8 May and
        // 16 November, then 1 January, 22 April, 23 June and 26 December, with Easter on 24 April
        // 2011.
        EXPECT_EQ(names, (std::vector<std::string>{"Einmal", "Busstag", "Neujahr", "Karfreitag",
                                                   "Fronleichnam", "Stefan"}));
        EXPECT_TRUE(plan.rows[0].referenceYearOnly && plan.rows[1].referenceYearOnly);
        EXPECT_FALSE(plan.rows[2].referenceYearOnly);
        // 23 November 2011 is itself a Wednesday, so "vor" has to step back a whole week to the
        // 16th.
        EXPECT_EQ(plan.rows[1].datum, DateTime::FromDate(2011, 11, 16));

        ASSERT_EQ(plan.entries.size(), 6u);
        // Karfreitag and Fronleichnam, at 3 and 4, are the rows whose rule counts from Easter.
        // Their entries carry a 1 in the middle byte of zusatz, the others a 0.
        const std::array<bool, 6> easter = {false, false, false, true, true, false};
        for (std::size_t i = 0; i < plan.entries.size(); ++i) {
            const m_felder& e = plan.entries[i];
            EXPECT_EQ(e.art, c.choice.art);
            EXPECT_EQ(e.modus, c.modus);
            EXPECT_EQ(e.schaltzustand, c.schaltzustand);
            // Each holiday is a range of a single day, so both ends hold the row's date.
            EXPECT_EQ(e.datumVon, plan.rows[i].datum);
            EXPECT_EQ(e.datumBis, plan.rows[i].datum);
            EXPECT_EQ(e.zusatz, (std::array<std::uint8_t, 3>{0, easter[i], 0})) << names[i];
            for (std::size_t k = 0; k < kChannels; ++k)
                EXPECT_EQ(e.kanal[k] != 0, c.choice.channels[k]);
        }
        // A place is taken for each entry on each chosen channel: six holidays on two channels
        // need 12, on one channel 6.
        EXPECT_EQ(plan.places, 6 * static_cast<int>(std::count(c.choice.channels.begin(),
                                                               c.choice.channels.end(), true)));
        EXPECT_EQ(plan.freePlaces, 50);

        // Applying adds exactly the planned entries in their order, books the announced places and
        // shows no message.
        ASSERT_TRUE(ApplyHolidayTakeover(*bench.editor, plan));
        EXPECT_EQ(bench.editor->Entries(), plan.entries);
        EXPECT_EQ(bench.state.belegtePlaetze, plan.places);
        EXPECT_TRUE(bench.port.shown.empty());
    }
}

TEST(HolidayTakeover, PlacesAreCountedFirstAndATakeoverThatDoesNotFitAddsNothing) {
    // Six holidays on two channels take twelve places.
    for (const auto& [maxPlaetze, fits] : {std::pair{12, true}, std::pair{11, false}}) {
        TakeoverBench bench(familie::kQuin, maxPlaetze);
        const HolidayTakeoverPlan plan = bench.Plan(Choice(3, {true, true, false, false}));
        // Twelve places needed against a limit of 12 still fits; 11 is one too few. The plan is
        // made in both cases, and the refusal comes when it is applied.
        EXPECT_EQ(plan.Fits(), fits);
        EXPECT_EQ(ApplyHolidayTakeover(*bench.editor, plan), fits);
        EXPECT_EQ(bench.editor->Entries().size(), fits ? 6u : 0u);
        EXPECT_EQ(bench.state.belegtePlaetze, fits ? 12 : 0);
        if (!fits) {
            EXPECT_EQ(bench.port.Messages(), (std::vector<std::string>{"brauchen 12, frei 11"}));
            EXPECT_EQ(bench.port.beeps, 1);
        }
    }
    // A channel whose write box is clear takes no place.
    TakeoverBench bench(familie::kQuin, 6);
    // Only channel index 0 counts now, so six holidays need 6 places and just fit the limit of 6.
    // With both channels they would need 12.
    bench.editor->SetWriteBox(1, false);
    EXPECT_TRUE(bench.Plan(Choice(3, {true, true, false, false})).Fits());
}

TEST(HolidayTakeover, NoChannelAndHolidaysAlreadyThereAreToldAndCreateNothing) {
    TakeoverBench bench(familie::kQuin);
    // The empty braces leave all channels false, so there is nothing to create for and text 13 is
    // shown.
    EXPECT_FALSE(ApplyHolidayTakeover(*bench.editor, bench.Plan(Choice(3, {}))));
    // A project that holds New Year's Day already gets the other five.
    bench.With({bench.Plan(Choice(3, {true, false, false, false})).entries[2]});
    const HolidayTakeoverPlan plan = bench.Plan(Choice(3, {true, false, false, false}));
    // Index 2 is Neujahr, behind the two rows for 2011 only. Its row stays in the plan with a
    // flag, but it gets no second entry, which leaves five.
    EXPECT_TRUE(plan.rows[2].alreadyThere);
    EXPECT_EQ(plan.entries.size(), 5u);
    ASSERT_TRUE(ApplyHolidayTakeover(*bench.editor, plan));
    // All six are in the editor by now, one from With and five from the takeover, so a new plan
    // has nothing to add and applying it returns false with text 14.
    EXPECT_FALSE(
        ApplyHolidayTakeover(*bench.editor, bench.Plan(Choice(3, {true, false, false, false}))));
    EXPECT_EQ(bench.port.Messages(), (std::vector<std::string>{"kein Kanal", "schon da"}));
    EXPECT_EQ(bench.editor->Entries().size(), 6u);
}

TEST(HolidayTakeover, TheDialogStartsAtTheRememberedRegionAndTalaGetsTheExplanation) {
    TakeoverBench bench(familie::kQuin);
    const std::string profile = bench.folder / "profile.conf";
    std::vector<HolidayTakeoverSetup> asked;
    // Plays the user: it notes the setup it was given, tries the preview and accepts with XY-A.
    // The length of asked therefore tells how often the dialog was opened.
    const auto dialog = [&](const HolidayTakeoverSetup& setup) {
        asked.push_back(setup);
        // The preview is what the takeover creates.
        EXPECT_EQ(setup.preview(Choice(4, {true, false, false, false})).entries.size(), 6u);
        HolidayTakeoverChoice choice = Choice(4, {true, false, false, false});
        return std::optional(choice);
    };
    ASSERT_TRUE(RunHolidayTakeover(*bench.editor, dialog, profile));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, HolidayTakeoverKind::SpecialDaysOrPeriods);
    EXPECT_EQ(asked[0].start.region, "XY");  // nothing remembered: the first choice
    // The country as a whole, XY, and its one region, XY-A.
    EXPECT_EQ(asked[0].regions.size(), 2u);
    EXPECT_EQ(asked[0].year, 2011);
    // The accepted region is what gets remembered, not the XY the dialog started from.
    EXPECT_EQ(StoredHolidayRegion(profile, bench.countries), "XY-A");
    EXPECT_EQ(bench.editor->Entries().size(), 6u);

    // An empty optional means cancel: the run returns false and the six entries from before stay
    // as they are.
    const auto cancel = [](const HolidayTakeoverSetup&) {
        return std::optional<HolidayTakeoverChoice>();
    };
    EXPECT_FALSE(RunHolidayTakeover(*bench.editor, cancel, profile));
    EXPECT_EQ(bench.editor->Entries().size(), 6u);

    // For these families the run shows text 15 and returns false without opening the dialog. The
    // check after the loop proves it, since another call would have made asked longer than one.
    for (const int tala : {familie::kTalaAstro, familie::kTalaList}) {
        TakeoverBench talaBench(tala);
        EXPECT_EQ(TakeoverKindOf(talaBench.editor->Family()), HolidayTakeoverKind::None);
        EXPECT_FALSE(RunHolidayTakeover(*talaBench.editor, dialog, profile));
        EXPECT_EQ(talaBench.port.Messages(),
                  (std::vector<std::string>{"Tala: ein Zeitraum je Kanal"}));
    }
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(TakeoverKindOf(*Family(familie::kMero)), HolidayTakeoverKind::Periods);
}

// A project whose channel 1 is on all day, every day, but for a period OFF on each holiday, and
// (Quin) whose channel 2 switches off at 00:00 on special day 2, which the holidays define.
// Written to a key image and read back into projects of other years, the key keeps every fixed
// and Easter-based holiday in every year.
TEST(HolidayTakeover, TheKeyRepeatsTheHolidaysInEveryYear) {
    for (const int familie : {familie::kQuin, familie::kMero}) {
        const bool quin = familie == familie::kQuin;
        TakeoverBench source(familie);
        // On Quin, channel 2 needs the daily switch-on as well, or its special day switch would
        // have nothing to turn off.
        source.With({test::Switch(true, 0, 0).Channels(quin ? "1100" : "1000")});
        if (quin)
            source.With({test::SpecialDaySwitch(4, false, 0, 0).Channels("0100")});
        ASSERT_TRUE(ApplyHolidayTakeover(
            *source.editor, source.Plan(Choice(art::kPeriod, {true, false, false, false}))));
        if (quin) {
            // The 4 must match the one given to SpecialDaySwitch above, since it ties the holidays
            // to that switch.
            ASSERT_TRUE(ApplyHolidayTakeover(*source.editor,
                                             source.Plan(Choice(4, {false, true, false, false}))));
        }
        // BuildImage sees only the state, so the entries have to be turned into its channel lists
        // first.
        BuildChannelLists(source.editor->Entries(), source.state);
        const BuiltImage built = BuildImage(source.state, {true, true, true, true});
        ASSERT_EQ(built.dropped, 0);

        // Easter falls on 24 April, 27 March and 20 April in these years, and 2016 is a leap year,
        // so both the moving dates and the day numbers after February are put to the test.
        for (const int year : {2011, 2016, 2025}) {
            TakeoverBench read(familie);
            read.state.StartUp(year);
            ASSERT_TRUE(read.editor->ImportDataKey(built.image)) << year;
            test::ScriptedUser user;
            // The evaluation has to run before stateAt is used, which reads its result from
            // Minutenraster.
            ASSERT_TRUE(CSchaltToMin(read.state, user)
                            .Evaluate(read.editor->Entries(), {true, true, true, true}, false));
            const CMyDateTimeTools tools;
            // The raster is indexed by minutes since 1 January 00:00, with days counted from 1:
            // noon on 2 January is (2 - 1) * 1440 + 12 * 60 = 2160. Bit 0 is the on state; the
            // mask drops the rest.
            const auto stateAt = [&](int channel, const DateTime& day, int hour) {
                const int minute =
                    (tools.DayOfYear(day.Day(), day.Month(), year) - 1) * 1440 + hour * 60;
                return read.state.Minutenraster[channel][static_cast<std::size_t>(minute)] & 1;
            };
            const int channels = quin ? 2 : 1;
            // These dates are worked out from the rules for the year being read, so the key's
            // repeated days are held against them. Karfreitag, for one, must move from 22 April
            // 2011 to 25 March 2016.
            for (const HolidayDate& day : HolidaysOf(read.region, year)) {
                const HolidayRuleKind rule = day.holiday->rule.kind;
                if (year != 2011 &&
                    (rule == HolidayRuleKind::Weekday || rule == HolidayRuleKind::Once)) {
                    continue;  // right in the reference year only
                }
                const std::string where =
                    day.holiday->id + " " + std::to_string(year) + (quin ? " Quin" : " Mero");
                for (int channel = 0; channel < channels; ++channel) {
                    for (const int hour : {0, 12, 23})
                        EXPECT_EQ(stateAt(channel, day.datum, hour), 0u) << where;
                    // The day after is an ordinary day in this fixture.
                    const DateTime next = tools.AddDays(day.datum, 1);
                    // stateAt uses only day and month, so after a holiday on 31 December it would
                    // look at 1 January of the same year, which is Neujahr and off.
                    if (next.Year() == year) {
                        EXPECT_EQ(stateAt(channel, next, 12), 1u) << where;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vorlan
