// Behaviour of the wizard's page dialogs, without the wizard around them.

#include <gtest/gtest.h>

#include "models/page_astro_offset.h"
#include "models/page_channels.h"
#include "models/page_date_time.h"
#include "models/page_list.h"
#include "models/page_options.h"
#include "models/page_switch_state.h"
#include "models/page_weekdays.h"

namespace vorlan {
namespace {

// Builds each wizard page on its own and drives it through its constructor, setters and getters,
// as a dialog would, to check the rules a page keeps without the wizard. These cover which boxes
// are shown or enabled, which values are clamped or refused, and when next is allowed. A page may
// have to correct its start values as well as later input, so several tests check right after
// construction. Boxes, days and list positions count from zero. No page is shared between tests.
TEST(ChannelPage, HidesAndClearsChannelsTheClockLacks) {
    // Start values tick boxes 0, 2 and 3, but a two-channel clock has only boxes 0 and 1, so the
    // ticks on 2 and 3 must be gone from the start.
    ChannelPage page(2, {"K1", "K2", "K3", "K4"}, {1, 0, 1, 1});
    EXPECT_TRUE(page.IsVisible(1));
    EXPECT_FALSE(page.IsVisible(2));
    EXPECT_FALSE(page.IsChecked(2));
    EXPECT_FALSE(page.IsChecked(3));

    page.SetChecked(3, true);  // a hidden box cannot be clicked
    EXPECT_FALSE(page.IsChecked(3));

    // Box 0 holds the last tick left, so clearing it leaves no channel and blocks next.
    page.SetChecked(0, false);
    EXPECT_FALSE(page.NextEnabled());
    page.CheckAll();
    EXPECT_TRUE(page.NextEnabled());
    EXPECT_TRUE(page.IsChecked(3));  // the button reaches hidden boxes too ...
    EXPECT_EQ(page.Channels(), (std::array<std::uint8_t, 4>{1, 1, 0, 0}));  // ... next does not
}

TEST(ChannelPage, TheOnlyChannelOfAOneChannelClockStartsTicked) {
    const ChannelPage page(1, {"K1", "K2", "K3", "K4"}, {});
    EXPECT_TRUE(page.IsChecked(0));
    EXPECT_TRUE(page.NextEnabled());
    EXPECT_EQ(page.Channels(), (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    // The counterpart: with two channels there is a real choice, so nothing is ticked in advance.
    EXPECT_FALSE(ChannelPage(2, {"K1", "K2", "K3", "K4"}, {}).IsChecked(0));
}

TEST(ChannelPage, HiddenBoxesCheckedByTheButtonDoNotEnableNext) {
    ChannelPage page(2, {"K1", "K2", "K3", "K4"}, {});
    // The button must come first: it is the only way to tick the hidden boxes 2 and 3, which
    // SetChecked leaves alone.
    page.CheckAll();
    page.SetChecked(0, false);
    page.SetChecked(1, false);
    EXPECT_TRUE(page.IsChecked(2));
    EXPECT_FALSE(page.NextEnabled());  // next would hand on no channel at all
}

// The all-channels button shows on clocks of three or four channels and names them.
TEST(ChannelPage, AllChannelsButtonByChannelCount) {
    struct Case {
        int kanalAnzahl;
        bool shown;
        const char* text;
    };
    // The text is fixed even for the counts where the button stays hidden, so it depends on the
    // channel count alone.
    for (const Case& c : {Case{1, false, "1 - 1"}, Case{2, false, "1 - 2"}, Case{3, true, "1 - 3"},
                          Case{4, true, "1 - 4"}}) {
        SCOPED_TRACE(c.kanalAnzahl);
        const ChannelPage page(c.kanalAnzahl, {"K1", "K2", "K3", "K4"}, {});
        EXPECT_EQ(page.AllButtonShown(), c.shown);
        EXPECT_EQ(page.AllButtonText(), c.text);
    }
}

TEST(ListPage, LeftOutThirdItemKeepsFullListPositions) {
    const std::vector<std::string> items{"a", "b", "c", "d", "e"};
    ListPage page(items, 0, true);
    EXPECT_EQ(page.Items(), (std::vector<std::string>{"a", "b", "d", "e"}));

    // With "c" left out, shown positions 0, 1, 2, 3 stand for full positions 0, 1, 3, 4. Shown 3
    // is therefore "e", full position 4, while positions before the gap stay the same.
    page.Select(3);  // fourth shown item
    EXPECT_EQ(page.Result(), 4);
    page.Select(1);
    EXPECT_EQ(page.Result(), 1);
    page.Select(4);  // past the end
    EXPECT_EQ(page.Result(), -1);

    // The constructor takes a full-list position and translates it the other way: full 3 ("d")
    // becomes shown 2.
    EXPECT_EQ(ListPage(items, 3, true).Selection(), 2);
    EXPECT_EQ(ListPage(items, 2, true).Selection(), -1);  // the left-out item itself
    EXPECT_EQ(ListPage(items, 2, false).Result(), 2);

    const ListPage shortList({"a", "b"}, 1, true);  // two items: nothing is left out
    EXPECT_FALSE(shortList.LeavesOutThird());
    EXPECT_EQ(shortList.Result(), 1);
}

TEST(SwitchStatePage, TwoChoiceBoxesActAsRadioButtons) {
    SwitchStatePage page({"aus", "ein"}, {false, true}, true);
    EXPECT_TRUE(page.BackShown());
    page.SetChecked(SwitchStatePage::kFirst, true);
    EXPECT_FALSE(page.IsChecked(SwitchStatePage::kSecond));
    // Unticking one box hands the tick to the other, so the pair cannot end up empty.
    page.SetChecked(SwitchStatePage::kFirst, false);
    EXPECT_TRUE(page.IsChecked(SwitchStatePage::kSecond));
    // Never both, never none, whatever it is started with.
    const SwitchStatePage none({"aus", "ein"}, {false, false}, true);
    // Unequal means exactly one box is ticked; which one is left open here.
    EXPECT_NE(none.IsChecked(0), none.IsChecked(1));
}

TEST(SwitchStatePage, OneChoiceShowsOnlyTheFirstBoxAndNoBack) {
    SwitchStatePage page({"aus", "ein"}, {false, true}, false);
    EXPECT_FALSE(page.BackShown());
    EXPECT_FALSE(page.IsShown(SwitchStatePage::kSecond));
    EXPECT_FALSE(page.IsChecked(SwitchStatePage::kSecond));
    // With a single box there is no partner to take the tick, so it can be switched on and off
    // freely.
    page.SetChecked(SwitchStatePage::kFirst, true);
    page.SetChecked(SwitchStatePage::kFirst, false);
    EXPECT_FALSE(page.IsChecked(SwitchStatePage::kFirst));
}

TEST(DateTimePage, ModesDecidePatternAndSecondPicker) {
    struct Case {
        DateTimeMode mode;
        const char* pattern;
        bool second;
    };
    // Both is the one mode with an empty pattern, though it shows two pickers. The mode's number
    // is printed on failure because the enum has no text of its own.
    for (const Case& c :
         {Case{DateTimeMode::Time, "HH:mm", false}, Case{DateTimeMode::TwoDates, "dd.MM", true},
          Case{DateTimeMode::Duration, "mm:ss", false}, Case{DateTimeMode::Both, "", true},
          Case{DateTimeMode::Year, "yyyy", false}, Case{DateTimeMode::OneDate, "dd.MM", false}}) {
        const DateTimePage page(c.mode, {}, {});
        EXPECT_EQ(page.Pattern(), c.pattern) << static_cast<int>(c.mode);
        EXPECT_EQ(page.IsShown(DateTimePage::kSecond), c.second) << static_cast<int>(c.mode);
        EXPECT_TRUE(page.IsShown(DateTimePage::kFirst));
    }
}

TEST(DateTimePage, DurationStaysBetweenOneSecondAndOneHour) {
    // The start value of zero seconds is already raised to the lower limit, before any SetValue.
    DateTimePage page(DateTimeMode::Duration, {}, {DateTime::TimeOn1970(0, 0, 0), {}});
    EXPECT_EQ(page.Value(0), DateTime::TimeOn1970(0, 0, 1));
    // One full hour is just outside the range and is cut to 59:59, the largest value the mm:ss
    // pattern can show.
    page.SetValue(0, DateTime::TimeOn1970(1, 0, 0));
    EXPECT_EQ(page.Value(0), DateTime::TimeOn1970(0, 59, 59));
    page.SetValue(0, DateTime::TimeOn1970(0, 12, 34));
    EXPECT_EQ(page.Value(0), DateTime::TimeOn1970(0, 12, 34));
    // An invalid value falls back to the minimum of one second; the earlier 12:34 is not kept.
    page.SetValue(0, DateTime::Invalid());
    EXPECT_EQ(page.Value(0), DateTime::TimeOn1970(0, 0, 1));

    // Other modes take any value.
    DateTimePage dates(DateTimeMode::TwoDates, {}, {});
    dates.SetValue(1, DateTime::FromDate(2031, 12, 24));
    EXPECT_EQ(dates.Value(1), DateTime::FromDate(2031, 12, 24));
    EXPECT_FALSE(dates.Minimum().has_value());
}

TEST(WeekdayPage, AllDaysBoxFollowsTheDays) {
    // The label of the all-days box comes first, then Monday to Sunday, so label 1 belongs to day
    // 0.
    WeekdayPage page({"alle", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"});
    EXPECT_FALSE(page.NextEnabled());  // starts cleared
    page.SetAllDays(true);
    // Unticking one day drops the all-days tick but keeps the other six days.
    page.SetDay(1, false);  // Tuesday
    EXPECT_FALSE(page.AllDays());
    EXPECT_EQ(page.Days(), (std::array<std::uint8_t, 7>{1, 0, 1, 1, 1, 1, 1}));

    page.SetAllDays(true);
    page.SetAllDays(false);  // clearing it leaves the days
    EXPECT_EQ(page.Days(), (std::array<std::uint8_t, 7>{1, 1, 1, 1, 1, 1, 1}));

    // Checking every day by hand is not "all days".
    WeekdayPage byHand(std::array<std::string, 8>{});
    for (int day = 0; day < 7; ++day)
        byHand.SetDay(day, true);
    // Only the box itself sets AllDays, so code that needs to know whether all seven days are
    // ticked must look at Days.
    EXPECT_FALSE(byHand.AllDays());
    EXPECT_TRUE(byHand.NextEnabled());
}

TEST(OptionsPage, AtMostOneBoxAndKindDisablesBoxes) {
    struct Case {
        int art;
        bool second;
        bool third;
    };
    // Kind 0 enables all three boxes, kind 2 disables the second, and the other kinds listed
    // disable the third.
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true},
                          Case{3, true, false}, Case{12, true, false}}) {
        const OptionsPage page(c.art, {}, {});
        EXPECT_TRUE(page.IsEnabled(0)) << c.art;
        EXPECT_EQ(page.IsEnabled(1), c.second) << c.art;
        EXPECT_EQ(page.IsEnabled(2), c.third) << c.art;
    }

    OptionsPage date(2, {}, {});
    date.SetChecked(1, true);  // disabled
    // Box 2 takes over the tick from box 0. Unticking it later leaves none, unlike the two-choice
    // state page.
    date.SetChecked(0, true);
    date.SetChecked(2, true);
    EXPECT_EQ(date.Zusatz(), (std::array<std::uint8_t, 3>{0, 0, 1}));
    date.SetChecked(2, false);
    EXPECT_EQ(date.Zusatz(), (std::array<std::uint8_t, 3>{0, 0, 0}));

    // Values kept from another kind: disabled boxes drop out, at most one stays.
    EXPECT_EQ(OptionsPage(1, {}, {0, 1, 1}).Zusatz(), (std::array<std::uint8_t, 3>{0, 1, 0}));
    // With all three boxes enabled, both ticks would be allowed alone; the first one wins.
    EXPECT_EQ(OptionsPage(0, {}, {1, 1, 0}).Zusatz(), (std::array<std::uint8_t, 3>{1, 0, 0}));
}

TEST(AstroOffsetPage, AcceptsWholeMinutesWithinNinety) {
    const std::string notANumber = "Geben Sie eine ganze Zahl ein.";
    const std::string outside = "Geben Sie eine ganze Zahl zwischen -90 und 90 ein.";
    struct Case {
        const char* text;
        std::optional<std::string> refusal;
        int value;
    };
    // Each page starts at 7, so a 7 afterwards shows that a refused text left the value alone.
    // Outer spaces and a plus sign are accepted. The twenty nines exceed a 64-bit integer but
    // still count as a number out of range, not as a text that is no number.
    for (const Case& c :
         {Case{" -90 ", std::nullopt, -90}, Case{"+30", std::nullopt, 30},
          Case{"0", std::nullopt, 0}, Case{"91", outside, 7}, Case{"-91", outside, 7},
          Case{"99999999999999999999", outside, 7}, Case{"", notANumber, 7},
          Case{"1.5", notANumber, 7}, Case{"+-5", notANumber, 7}, Case{"abc", notANumber, 7}}) {
        AstroOffsetPage page("Minuten", 7, true);
        EXPECT_EQ(page.Accept(c.text), c.refusal) << c.text;
        EXPECT_EQ(page.Value(), c.value) << c.text;
    }

    AstroOffsetPage page("", 90, false);
    page.StepUp();
    EXPECT_EQ(page.Value(), 90);
    // A start value out of range is clamped silently, where the same number typed in would be
    // refused.
    EXPECT_EQ(AstroOffsetPage("", -200, false).Value(), -90);
}

}  // namespace
}  // namespace vorlan
