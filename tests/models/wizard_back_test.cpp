// Where back leads from every page of the new-entry wizard, and what a page shows when the
// user comes back to it.

#include <gtest/gtest.h>

#include "wizard_fixture.h"

namespace vorlan {
namespace {

using namespace vorlan::test;

// One row of the table: toPage is played on a clock of the given familie, back is pressed on the
// page called from, and the page called to must be shown next. Both use the short names returned
// by PageName.
struct BackCase {
    const char* name;
    int familie;
    std::vector<PageAction> toPage;  // the answers up to the page back is pressed on
    std::string from;
    std::string to;
};

// The rows differ in the answers that decide the route, since the same page can have different
// predecessors. Days, for example, leads back to impulse after "Impuls", to state after
// "Schalten", and straight to mode after "Zyklus 1", where no page lies between. An answer list
// must stop just before the page under test: {Channels({0})} leaves the wizard on kind.
std::vector<BackCase> BackCases() {
    const auto tala = familie::kTalaList;
    const auto quin = familie::kQuin;
    return {
        {"KindToChannels", tala, {Channels({0})}, "kind", "channels"},
        {"ModeToKind", tala, {Channels({0}), Pick("Woche")}, "mode", "kind"},
        {"ImpulseToMode", tala, {Channels({0}), Pick("Woche"), Pick("Impuls")}, "impulse", "mode"},
        {"WeeklyStateToMode",
         tala,
         {Channels({0}), Pick("Woche"), Pick("Schalten")},
         "state",
         "mode"},
        {"PeriodStateToKind", tala, {Channels({0}), Pick("Ferien")}, "state", "kind"},
        {"PeriodDatesToState", tala, {Channels({0}), Pick("Ferien"), Next()}, "dates", "state"},
        {"DaysToImpulse",
         tala,
         {Channels({0}), Pick("Woche"), Pick("Impuls"), Next()},
         "days",
         "impulse"},
        {"DaysToState",
         tala,
         {Channels({0}), Pick("Woche"), Pick("Schalten"), Next()},
         "days",
         "state"},
        {"DaysToModeAfterCycle",
         tala,
         {Channels({0}), Pick("Woche"), Pick("Zyklus 1")},
         "days",
         "mode"},
        {"AstroDaysToState",
         familie::kTalaAstro,
         {Channels({0}), Pick("Woche"), Pick("Astro"), Next()},
         "days",
         "state"},
        {"TimeToDays",
         tala,
         {Channels({0}), Pick("Woche"), Pick("Zyklus 1"), Days({0})},
         "time",
         "days"},
        {"OffsetToDays",
         familie::kTalaAstro,
         {Channels({0}), Pick("Woche"), Pick("Astro"), Next(), Days({0})},
         "offset",
         "days"},
        {"MeroOptionsToDates",
         familie::kMero,
         {Channels({0}), Pick("Zeitraum"), Next(), Next()},
         "options",
         "dates"},
        {"RangeDatesToMode",
         quin,
         {Channels({0}), Pick("Sondertag 1"), Pick("Sonderzeitraum")},
         "dates",
         "mode"},
        {"RangeOptionsToDates",
         quin,
         {Channels({0}), Pick("Sondertag 1"), Pick("Sonderzeitraum"), Next()},
         "options",
         "dates"},
        {"DateBoundTimeToState",
         quin,
         {Channels({0}), Pick("Datum"), Pick("Schalten"), Next()},
         "time",
         "state"},
        {"DateBoundTimeToImpulse",
         quin,
         {Channels({0}), Pick("Datum"), Pick("Impuls"), Next()},
         "time",
         "impulse"},
        {"DateBoundCycleTimeToMode",
         quin,
         {Channels({0}), Pick("Datum"), Pick("Zyklus 1")},
         "time",
         "mode"},
        {"DateToTime",
         quin,
         {Channels({0}), Pick("Datum"), Pick("Zyklus 1"), Next()},
         "date",
         "time"},
        {"DateBoundOptionsToDate",
         quin,
         {Channels({0}), Pick("Datum"), Pick("Zyklus 1"), Next(), Next()},
         "options",
         "date"},
        {"QuinPeriodOptionsToDates",
         quin,
         {Channels({0}), Pick("Zeitraum"), Next(), Next()},
         "options",
         "dates"},
    };
}

class WizardBack : public ::testing::TestWithParam<BackCase> {};

// Plays the answers, presses back, then cancels on whatever page appears. The cancel is needed
// because a page is recorded when it is shown, and the run must then end without further answers;
// it is also why the expected result is 0.
TEST_P(WizardBack, LeadsToThePageBefore) {
    const BackCase& c = GetParam();
    WizardBench bench(c.familie);
    std::vector<PageAction> script = c.toPage;
    script.push_back(Back());
    script.push_back(Cancel());
    bench.RunToEnd(script, 0);

    const auto names = bench.port.PageNames();
    // One page is recorded per action, so the count is the answers plus back and cancel. For
    // KindToChannels that is 1 + 2 = 3: channels, kind, channels. The assertion stops the test
    // before the indexing below if the run took another length.
    ASSERT_EQ(names.size(), c.toPage.size() + 2);
    // The last but one page is the one back was pressed on; checking it catches a row whose
    // answers lead somewhere else than intended.
    EXPECT_EQ(names[names.size() - 2], c.from);
    EXPECT_EQ(names.back(), c.to);
}

// The row name becomes part of the test name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(AllPages, WizardBack, ::testing::ValuesIn(BackCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Back on the first page has no page to return to: the run ends with 0 after a single action, and
// the entry compares equal to the copy taken before it.
TEST(WizardBack, ChannelPageBackIsTheWayOut) {
    WizardBench bench(familie::kMero);
    m_felder entry = FreshEntry();
    const m_felder before = entry;
    bench.port.script = {Back()};
    EXPECT_EQ(bench.Run(entry), 0);
    EXPECT_EQ(entry, before);
}

TEST(WizardBack, PagesShowTheEarlierAnswersButDaysStartCleared) {
    WizardBench bench(familie::kTalaList);
    // The time page is left by back, as are days and impulse after it; from mode the run goes
    // forward again to days. The pages are thus numbered 0 to 10, with the return starting at 6.
    bench.RunToEnd({Channels({1, 2}), Pick("Woche"), Pick("Impuls"), Impulse(3, 0), Days({4}),
                    Back(), Back(), Back(), Next(), Next(), Cancel()},
                   0);
    const auto& pages = bench.port.pages;
    ASSERT_EQ(bench.port.PageNames(),
              (std::vector<std::string>{"channels", "kind", "mode", "impulse", "days", "time",
                                        "days", "impulse", "mode", "impulse", "days"}));
    // ShowPage stores the request before the action changes its own copy, so a recorded page holds
    // what the wizard proposed and not what the user then entered.
    const auto& mode = std::get<ListPage>(pages[8].page);
    EXPECT_EQ(mode.Items()[mode.Selection()], "Impuls");
    // Page 7 is reached by back and page 9 by next; both must propose the 3 minutes entered on
    // page 3.
    for (int index : {7, 9})
        EXPECT_EQ(std::get<DateTimePage>(pages[index].page).Value(0),
                  DateTime::TimeOn1970(0, 3, 0));
    // Day 4 was ticked on page 4, yet both later days pages come up with no day set, whichever
    // direction they are reached from.
    for (int index : {6, 10})
        EXPECT_EQ(std::get<WeekdayPage>(pages[index].page).Days(), (std::array<std::uint8_t, 7>{}));
}

// A box ticked on the options page is still ticked when the page comes again after back.
TEST(WizardBack, OptionsKeepTheirTickOnTheWayBack) {
    WizardBench bench(familie::kMero);
    // Written out here because Option closes its page with next, while this step has to tick box 1
    // and go back. On a wrong page it reports the failure and cancels, as the fixture's actions
    // do.
    const PageAction tickAndBack = [](PageContent& content) {
        auto* page = std::get_if<OptionsPage>(&content);
        if (page == nullptr) {
            ADD_FAILURE() << "not the options page";
            return page_code::kCancel;
        }
        page->SetChecked(1, true);
        return page_code::kBack;
    };
    // The options page is shown as page 4, where the box is ticked, and again as page 6, after
    // next on dates.
    bench.RunToEnd({Channels({0}), Pick("Zeitraum"), Next(), Next(), tickAndBack, Next(), Cancel()},
                   0);
    const auto& pages = bench.port.pages;
    ASSERT_EQ(bench.port.PageNames(),
              (std::vector<std::string>{"channels", "kind", "state", "dates", "options", "dates",
                                        "options"}));
    EXPECT_TRUE(std::get<OptionsPage>(pages[6].page).IsChecked(1));
}

TEST(WizardBack, EarlierAnswersComeBackOnTheWayBack) {
    WizardBench bench(familie::kQuin);
    const DateTime from = DateTime::FromDate(2011, 2, 3);
    const DateTime to = DateTime::FromDate(2011, 2, 9);
    // Four backs retrace the route from options through dates, state and kind to channels, so
    // pages 5 to 8 mirror pages 3 to 0 and can be compared with the answers given there.
    bench.RunToEnd({Channels({0, 2}), Pick("Zeitraum"), Switch(false), Dates(from, to), Back(),
                    Back(), Back(), Back(), Cancel()},
                   0);
    const auto& pages = bench.port.pages;
    ASSERT_EQ(bench.port.PageNames(),
              (std::vector<std::string>{"channels", "kind", "state", "dates", "options", "dates",
                                        "state", "kind", "channels"}));
    const auto& dates = std::get<DateTimePage>(pages[5].page);
    EXPECT_EQ(dates.Value(0), from);
    EXPECT_EQ(dates.Value(1), to);
    // An unticked box has to survive too: Switch(false) was the answer on page 2.
    EXPECT_FALSE(std::get<SwitchStatePage>(pages[6].page).IsChecked(SwitchStatePage::kSecond));
    EXPECT_EQ(std::get<ListPage>(pages[7].page).Result(), 1);
    // Channels 0 and 2 come back as flags by position, hence {1, 0, 1, 0}.
    EXPECT_EQ(std::get<ChannelPage>(pages[8].page).Channels(),
              (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
}

}  // namespace
}  // namespace vorlan
