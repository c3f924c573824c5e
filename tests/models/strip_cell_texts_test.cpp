// What a screen reader hears of the strips' cells, from hand-made grids.

#include "models/strip_cell_texts.h"

#include <gtest/gtest.h>

#include "../resources/temp_folder.h"
#include "resources/cp1252.h"

namespace vorlan::test {
namespace {

class StripCellTextsTest : public ::testing::Test {
  protected:
    StripCellTextsTest() {
        folder.Write("INI/STRINGS.TXT",
                     Utf8ToCp1252("[ALL]\n16=KW\n[JAHR]\n1=Kanal 1\n2=Kanal 2\n"
                                  "[WOCHE]\n1=Montag\n2=Dienstag\n7=Sonntag\n16=außerhalb\n"
                                  "[NEU]\n20=EIN\n21=AUS\n"
                                  "[ZUGANG]\n402=%s ab %s\n403=nichts geschaltet\n")
                         .value());
        texts.SetIniFolder(folder / "INI/");
    }

    // `steps` steps, on from each `on` pair's first step to the step before its second.
    static TraceChannel Trace(int steps, std::vector<std::pair<int, int>> on) {
        TraceChannel channel;
        channel.quelle.assign(static_cast<std::size_t>(steps), 0);
        channel.zustand.assign(static_cast<std::size_t>(steps), 0);
        channel.tipText.assign(static_cast<std::size_t>(steps), "");
        channel.zyklus.assign(static_cast<std::size_t>(steps), 0);
        for (const auto& [from, to] : on) {
            for (int step = from; step < to; ++step) {
                channel.zustand[static_cast<std::size_t>(step)] = 1;
                channel.tipText[static_cast<std::size_t>(step)] = "Schaltzeit Zeile 1";
            }
        }
        return channel;
    }

    TempFolder folder;
    CVermischtes texts;
};

// A column says the state all through, or each change with its time, counted from the column's
// first minute in the column's step length.
TEST_F(StripCellTextsTest, ATraceColumnTellsItsStateAndItsChanges) {
    struct Case {
        const char* what;
        TraceChannel channel;
        int first, steps, minutesPerStep, firstMinute;
        std::string content;
    };
    const Case cases[] = {
        {"off all day", Trace(144, {}), 0, 144, 10, 0, "AUS"},
        {"on all hour", Trace(1440, {{0, 1440}}), 360, 60, 1, 360, "EIN (Schaltzeit Zeile 1)"},
        {"on from 06:30 in the hour from 06:00", Trace(1440, {{390, 1440}}), 360, 60, 1, 360,
         "EIN ab 06:30 (Schaltzeit Zeile 1)"},
        // Tuesday of a week: steps 144..287.
        {"on 06:30 to 18:00 on Tuesday", Trace(1008, {{144 + 39, 144 + 108}}), 144, 144, 10, 0,
         "EIN ab 06:30 (Schaltzeit Zeile 1), AUS ab 18:00"},
        {"on until noon", Trace(144, {{0, 72}}), 0, 144, 10, 0,
         "EIN (Schaltzeit Zeile 1), AUS ab 12:00"},
        {"a column past the grid", Trace(60, {}), 60, 60, 1, 0, "nichts geschaltet"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            TraceColumnContent(texts, c.channel, c.first, c.steps, c.minutesPerStep, c.firstMinute),
            c.content)
            << c.what;
    }
}

TEST_F(StripCellTextsTest, CellsAreNamedByChannelColumnAndContent) {
    YearChannel year;
    year.tipText[22] = "Wochenprogramm";
    EXPECT_EQ(StripCellText(StripRowName(texts, 0), YearColumnName(texts, 23),
                            YearCellContent(texts, year, 22)),
              "Kanal 1, KW 23: Wochenprogramm");
    EXPECT_EQ(YearCellContent(texts, year, 23), "nichts geschaltet");
    // Week 1 of 2011 begins on Monday 3 January; its Sunday of week 52 lies in 2012.
    EXPECT_EQ(WeekColumnName(texts, 2011, 1, 1), "Dienstag 04.01.");
    EXPECT_EQ(WeekColumnName(texts, 2011, 52, 6), "01.01.2012 (außerhalb)");
    EXPECT_EQ(HourSpanName(6), "06:00 - 07:00");
    EXPECT_EQ(MinuteName(14, 5), "14:05");
}

// A step's tip heads its text with the channel, the weekday and date and the time of its first
// minute; the week's steps are counted 10 minutes each across the seven days.
TEST_F(StripCellTextsTest, AStepTipNamesChannelDateAndTime) {
    struct Case {
        const char* what;
        std::string tip;
        std::string expected;
    };
    const DateTime monday = DateTime::FromDate(2011, 1, 3);
    const Case cases[] = {
        {"Tuesday 06:30 of week 1", WeekStepToolTip(texts, 2011, 1, 1, 144 + 39, "Impuls, Zeile 3"),
         "Kanal 2, Dienstag 04.01.2011, 06:30: Impuls, Zeile 3"},
        {"the last step of week 52 lies in the next year",
         WeekStepToolTip(texts, 2011, 52, 0, 1007, "Schaltzeit"),
         "Kanal 1, Sonntag 01.01.2012, 23:50: Schaltzeit"},
        {"the last minute of a day", StepToolTip(texts, 0, monday, 1439, "Schaltzeit, Zeile 1"),
         "Kanal 1, Montag 03.01.2011, 23:59: Schaltzeit, Zeile 1"},
        {"nothing switched", StepToolTip(texts, 0, monday, 600, ""), ""},
        {"nothing switched in the week", WeekStepToolTip(texts, 2011, 1, 0, 0, ""), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.tip, c.expected) << c.what;
}

}  // namespace
}  // namespace vorlan::test
