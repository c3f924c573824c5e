// What the wizard's pages say: captions, prompts with the lines composed from the answers,
// button texts, labels and start values.

#include <gtest/gtest.h>

#include "wizard_fixture.h"

namespace vorlan {
namespace {

using namespace vorlan::test;

// Runs scripted answers through the wizard and compares the words on each recorded page with what
// the answers so far should produce. A page is recorded as it was offered, before its own answer,
// so its prompt reflects earlier pages only and its fields show start values. Captions grow by the
// chosen kind or mode in angle brackets, and prompts by lines for the channels, state, days, times
// and dates.
const PageButtons kNextButtons{"N2", "N3", "N4"};
// Differs from the other set only in the first label, which changes on the page that ends the run.
const PageButtons kFinishButtons{"N5", "N3", "N4"};

TEST(WizardTexts, ImpulsePathOfTalaList) {
    WizardBench bench(familie::kTalaList);
    bench.RunToEnd({Channels({0, 1}), Pick("Woche"), Pick("Impuls"), Impulse(2, 30), Days({0, 2}),
                    Time(6, 0)});
    const auto& pages = bench.port.pages;
    ASSERT_EQ(pages.size(), 6u);
    // The channel line follows every later prompt on this path; further lines are added after it.
    const std::string summary = "\n\nN18 K1, K2";

    EXPECT_EQ(pages[0].caption, "N1");
    EXPECT_EQ(pages[0].prompt, "N9");
    // The first page has no back; cancel is where it is on every page.
    EXPECT_EQ(pages[0].buttons, (PageButtons{"N2", "N3", "N4", false, true}));
    const auto& channels = std::get<ChannelPage>(pages[0].page);
    EXPECT_EQ(channels.Name(3), "K4");
    // All four are zero although the script ticks two channels: the record was taken before the
    // answer.
    EXPECT_EQ(channels.Channels(), (std::array<std::uint8_t, 4>{}));

    EXPECT_EQ(pages[1].caption, "N1");
    EXPECT_EQ(pages[1].prompt, "N6" + summary);
    EXPECT_EQ(pages[1].buttons, kNextButtons);
    EXPECT_EQ(std::get<ListPage>(pages[1].page).Items(),
              (std::vector<std::string>{"Woche", "Ferien"}));
    EXPECT_EQ(std::get<ListPage>(pages[1].page).Selection(), 0);

    // Having picked the weekly kind adds nothing to the caption. The first addition, on the next
    // page, is the mode.
    EXPECT_EQ(pages[2].caption, "N1");
    EXPECT_EQ(pages[2].prompt, "N7" + summary);
    EXPECT_EQ(std::get<ListPage>(pages[2].page).Items(),
              (std::vector<std::string>{"Schalten", "Impuls", "Zyklus 1", "Zyklus 2"}));

    EXPECT_EQ(pages[3].caption, "N1 <Impuls>");
    EXPECT_EQ(pages[3].prompt, "D8" + summary);
    const auto& impulse = std::get<DateTimePage>(pages[3].page);
    EXPECT_EQ(impulse.Label(0), "Impulsdauer");
    // The duration picker opens at its lower limit of one second.
    EXPECT_EQ(impulse.Value(0), DateTime::TimeOn1970(0, 0, 1));

    EXPECT_EQ(pages[4].caption, "N1 <Impuls>");
    // The answer Impulse(2, 30) comes back as 02:30, in minutes and seconds.
    EXPECT_EQ(pages[4].prompt, "N8" + summary + "\nN22 02:30");
    EXPECT_EQ(pages[4].buttons, kNextButtons);
    EXPECT_EQ(std::get<WeekdayPage>(pages[4].page).AllDaysLabel(), "Alle");
    EXPECT_EQ(std::get<WeekdayPage>(pages[4].page).DayLabel(6), "So");

    EXPECT_EQ(pages[5].caption, "N1 <Impuls>");
    // The days line goes before the impulse line, though the impulse was asked first. A list of
    // single days ends in a space, which is part of the expected text.
    EXPECT_EQ(pages[5].prompt, "D7" + summary + "\nN24 Mo Mi \nN22 02:30");
    EXPECT_EQ(pages[5].buttons, kFinishButtons);
    EXPECT_EQ(std::get<DateTimePage>(pages[5].page).Label(0), "Uhrzeit");
}

TEST(WizardTexts, AstroOffsetPageShowsTheSunTime) {
    struct Case {
        bool on;
        const char* sun;
        const char* state;
        DateTime uhrzeit;
    };
    // Switching on goes by sunset, switching off by sunrise. With the offset of -15 minutes, 21:40
    // gives 21:25 and 05:18 gives 05:03.
    for (const Case& c :
         {Case{true, "Untergang: 21:40", "\nN19 N20", DateTime::TimeOnDayZero(21, 25, 0)},
          Case{false, "Aufgang: 05:18", "\nN19 N21", DateTime::TimeOnDayZero(5, 3, 0)}}) {
        WizardBench bench(familie::kTalaAstro);
        const m_felder entry = bench.RunToEnd(
            {Channels({0}), Pick("Woche"), Pick("Astro"), Switch(c.on), AllDays(), Offset(-15)});
        const auto& pages = bench.port.pages;
        ASSERT_EQ(pages.size(), 6u);
        const std::string summary = "\n\nN18 K1";

        EXPECT_EQ(pages[3].caption, "N1 <Astro>");
        EXPECT_EQ(pages[3].prompt, "Zustand" + summary);
        EXPECT_EQ(std::get<SwitchStatePage>(pages[3].page).Label(0), "AUS");
        EXPECT_EQ(std::get<SwitchStatePage>(pages[3].page).Label(1), "EIN");
        EXPECT_TRUE(std::get<SwitchStatePage>(pages[3].page).IsTwoChoice());
        // The state just chosen is not listed here yet; it appears on the next page together with
        // the days.
        EXPECT_EQ(pages[4].prompt, "N8" + summary);

        EXPECT_EQ(pages[5].caption, "N1 <Astro>");
        // With all days chosen the list has no space at its end, unlike the list of single days.
        EXPECT_EQ(pages[5].prompt, c.sun + summary + c.state + "\nN24 Mo Di Mi Do Fr Sa So");
        EXPECT_EQ(pages[5].buttons, kFinishButtons);
        const auto& offset = std::get<AstroOffsetPage>(pages[5].page);
        EXPECT_EQ(offset.Line(), "N12");
        EXPECT_TRUE(offset.BackShown());
        EXPECT_EQ(offset.Value(), 0);
        // The entry holds the resulting clock time, not the offset.
        EXPECT_EQ(entry.uhrzeit, c.uhrzeit) << c.sun;
    }
}

TEST(WizardTexts, DateBoundCycleOfQuin) {
    WizardBench bench(familie::kQuin);
    // On this path the time is asked before the date, and the options page comes last.
    bench.RunToEnd({Channels({3}), Pick("Datum"), Pick("Zyklus 2"), Time(8, 15),
                    Date(DateTime::FromDate(2011, 12, 24)), Option(0)});
    const auto& pages = bench.port.pages;
    ASSERT_EQ(pages.size(), 6u);
    const std::string summary = "\n\nN18 K4";
    // No scripted answer gives these times; the line is there from the first page after the cycle
    // mode is picked.
    const std::string cycle = "\nN23 00:02:30 - 01:00:00";

    EXPECT_EQ(pages[2].caption, "N1 <Datum>");
    EXPECT_EQ(pages[3].caption, "N1 <Datum> <Zyklus 2>");
    EXPECT_EQ(pages[3].prompt, "D7" + summary + cycle);
    EXPECT_EQ(pages[3].buttons, kNextButtons);

    // The time goes between the channels and the cycle, which stays the last line.
    EXPECT_EQ(pages[4].prompt, "D3" + summary + "\nN26 08:15" + cycle);
    EXPECT_EQ(pages[4].buttons, kNextButtons);
    const auto& date = std::get<DateTimePage>(pages[4].page);
    // A single date is no first day.
    EXPECT_EQ(date.Label(0), "N900");
    EXPECT_EQ(date.Value(0), DateTime::FromDate(1970, 1, 1));

    // The date line, without a year, takes the place of the time line here, so 08:15 is no longer
    // shown.
    EXPECT_EQ(pages[5].prompt, "N25" + summary + "\nN27 24.12." + cycle);
    EXPECT_EQ(pages[5].buttons, kFinishButtons);
    const auto& options = std::get<OptionsPage>(pages[5].page);
    EXPECT_EQ(options.Label(2), "N32");
    EXPECT_FALSE(options.IsEnabled(1));
}

TEST(WizardTexts, PeriodPagesByFamily) {
    struct Case {
        int familie;
        const char* kind;
        std::array<std::string, 2> labels;
        PageButtons datesButtons;
    };
    // The two Tala families end on the dates page, so it has the finish buttons. Mero and Quin go
    // on to the options page, and Quin has its own labels for the two dates.
    for (const Case& c : {Case{familie::kTalaAstro, "Ferien", {"A21", "A22"}, kFinishButtons},
                          Case{familie::kTalaList, "Ferien", {"A21", "A22"}, kFinishButtons},
                          Case{familie::kMero, "Zeitraum", {"A21", "A22"}, kNextButtons},
                          Case{familie::kQuin, "Zeitraum", {"N28", "N29"}, kNextButtons}}) {
        WizardBench bench(c.familie);
        std::vector<PageAction> script{
            Channels({1}), Pick(c.kind), Switch(false),
            Dates(DateTime::FromDate(2011, 7, 1), DateTime::FromDate(2011, 8, 15))};
        const bool options = c.familie == familie::kMero || c.familie == familie::kQuin;
        // Cancel answers the extra options page; without that page the run finishes on the dates
        // and needs no further answer.
        if (options)
            script.push_back(Cancel());
        // A cancelled run is expected to give 0, a finished one 1.
        bench.RunToEnd(script, options ? 0 : 1);
        const auto& pages = bench.port.pages;
        const std::string caption = std::string("N1 <") + c.kind + ">";
        const std::string summary = "\n\nN18 K2";

        EXPECT_EQ(pages[2].caption, caption);
        const auto& dates = std::get<DateTimePage>(pages[3].page);
        EXPECT_EQ(pages[3].caption, caption);
        EXPECT_EQ(pages[3].prompt, "D3" + summary + "\nN19 N21");
        EXPECT_EQ(pages[3].buttons, c.datesButtons) << c.familie;
        EXPECT_EQ(dates.Label(0), c.labels[0]) << c.familie;
        EXPECT_EQ(dates.Label(1), c.labels[1]) << c.familie;
        // The second picker also starts on 1 January 1970, not on a date taken from the entry's
        // surroundings.
        EXPECT_EQ(dates.Value(1), DateTime::FromDate(1970, 1, 1));
        if (options) {
            EXPECT_EQ(pages[4].caption, caption);
            // Relative to Easter says what it does, with the reference year's Easter Sunday.
            EXPECT_EQ(pages[4].prompt,
                      "N25" + summary + "\nN19 N21\nN27 01.07. - 15.08.\n\nE1 2011 24.04.2011");
            // For a period the third box is disabled, whereas the date-bound entry above has its
            // second one disabled.
            EXPECT_FALSE(std::get<OptionsPage>(pages[4].page).IsEnabled(2));
        }
    }
}

}  // namespace
}  // namespace vorlan
