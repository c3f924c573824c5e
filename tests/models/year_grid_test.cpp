// The year overview data filled from the entries.

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace vorlan::test {
namespace {

class YearGridTest : public ::testing::Test {
  protected:
    YearGrid Fill(int year, std::initializer_list<m_felder> entries) {
        bench.state.bezugsJahr = year;
        bench.With(entries);
        YearGrid grid;
        grid[2].symbol[4] = 3;
        bench.editor->FillYearGrid(grid);
        return grid;
    }
    // The dates of a period count by day and month in the reference year; they are stored in a
    // leap year, so that 29 February can be one of them.
    static m_felder PeriodOn(int channel, int fromMonth, int fromDay, int toMonth, int toDay) {
        return Period(true, {fromDay, fromMonth}, {toDay, toMonth}, 2024).ChannelIndexes({channel});
    }
    std::int32_t Colour(ColourKey key) const { return PackColour(bench.state.farben[key]); }
    // View week w of channel k (year_weeks.h), in the reference year of `year`.
    struct Week {
        std::int32_t farbe, symbol, starttag, anzahlTage;
        std::string tip;
        friend bool operator==(const Week&, const Week&) = default;
    };
    static Week At(const YearGrid& grid, int k, int w, int year = 2011) {
        const YearChannel& c = grid[static_cast<std::size_t>(k)];
        const auto i = static_cast<std::size_t>(w - FirstViewWeek(year));
        return {c.farbe[i], c.symbol[i], c.starttag[i], c.anzahlTage[i], c.tipText[i]};
    }
    Week WeeklyWeek() const { return {Colour(ColourKey::SCHALTZEIT), 0, 0, 0, "Wochenprogramm"}; }
    Week Holiday(int symbol = 0, int starttag = 0, int anzahlTage = 0) const {
        return {Colour(ColourKey::FERIEN), symbol, starttag, anzahlTage, "Ferienzeit"};
    }

    EditorBench bench{familie::kMero};
};

TEST_F(YearGridTest, EmptyProjectClearsEverything) {
    m_felder unused = Weekly(modus::kSwitch, {0}, {0});
    // The entry would colour the weeks of channel 0 if it counted; with belegt at 0 it must be
    // ignored.
    unused.belegt = 0;
    EXPECT_EQ(Fill(2011, {unused}), YearGrid{});
}

TEST_F(YearGridTest, HolidayWeeksOverAWeeklyProgram) {
    const YearGrid grid = Fill(2011, {Weekly(modus::kSwitch, {1}, {0}), PeriodOn(1, 8, 1, 8, 14)});
    EXPECT_EQ(At(grid, 1, 30), WeeklyWeek());
    EXPECT_EQ(At(grid, 1, 31), Holiday(1, 1));
    EXPECT_EQ(At(grid, 1, 32), Holiday(2, 7));
    EXPECT_EQ(At(grid, 1, 33), WeeklyWeek());
    EXPECT_EQ(At(grid, 0, 31), Week{});
}

TEST_F(YearGridTest, WeeklyEntriesNeverOverwriteAHoliday) {
    const YearGrid holidayFirst =
        Fill(2011, {PeriodOn(0, 3, 16, 3, 18), Weekly(modus::kImpulse, {0}, {0})});
    EXPECT_EQ(At(holidayFirst, 0, 11), Holiday(3, 3, 3));
    EXPECT_EQ(At(holidayFirst, 0, 12), WeeklyWeek());
}

TEST_F(YearGridTest, LaterHolidayOverwritesAnEarlierOne) {
    const YearGrid grid = Fill(2011, {PeriodOn(0, 3, 1, 3, 31), PeriodOn(0, 3, 15, 3, 15)});
    EXPECT_EQ(At(grid, 0, 9), Holiday(1, 2));
    EXPECT_EQ(At(grid, 0, 11), Holiday(3, 2, 1));
    EXPECT_EQ(At(grid, 0, 13), Holiday(2, 4));
}

struct EdgeCase {
    const char* what;
    int year;
    int fromMonth, fromDay, toMonth, toDay;
    // Weeks that get a mark or a colour: week, colour (true: FERIEN), symbol, starttag, days.
    std::vector<std::tuple<int, bool, int, int, int>> weeks;
};

// Every day of the year has its column, so a period in the partial weeks at either end, or in
// a week 53, is coloured and marked where it lies. Week 0 is the week before week 1.
TEST_F(YearGridTest, ThePeriodsAtTheEndsOfTheYear) {
    const EdgeCase cases[] = {
        {"ends in week 53", 2015, 12, 14, 12, 31, {{51, true, 1, 1, 0}, {53, true, 2, 4, 0}}},
        {"within week 53", 2015, 12, 29, 12, 31, {{53, true, 3, 2, 3}}},
        {"the last days of 2026", 2026, 12, 28, 12, 31, {{53, true, 3, 1, 4}}},
        {"1 January 2027", 2027, 1, 1, 1, 1, {{0, true, 3, 5, 1}}},
        {"across the new year", 2011, 12, 20, 1, 5, {{1, false, 2, 3, 0}, {51, false, 1, 2, 0}}},
        {"across the new year in one week", 2011, 1, 5, 1, 4, {{1, false, 1, 3, 0}}},
        {"begins in the previous year's week 53",
         2016,
         1,
         1,
         1,
         6,
         {{0, true, 1, 5, 0}, {1, true, 2, 3, 0}}},
        {"before week 1", 2016, 1, 1, 1, 3, {{0, true, 3, 5, 3}}},
        {"ends in the next year's week 1",
         2012,
         12,
         24,
         12,
         31,
         {{52, true, 1, 1, 0}, {53, true, 2, 1, 0}}},
        {"29 February in a year without it", 2027, 2, 29, 3, 5, {}},
    };
    for (const EdgeCase& c : cases) {
        EditorBench local(familie::kTalaList);
        local.state.bezugsJahr = c.year;
        m_felder entry = PeriodOn(0, c.fromMonth, c.fromDay, c.toMonth, c.toDay);
        local.With({entry});
        YearGrid grid;
        local.editor->FillYearGrid(grid);
        const std::int32_t ferien = PackColour(local.state.farben[ColourKey::FERIEN]);
        std::vector<std::tuple<int, bool, int, int, int>> weeks;
        for (int w = FirstViewWeek(c.year); w <= LastViewWeek(c.year); ++w) {
            const Week week = At(grid, 0, w, c.year);
            if (week.farbe != 0 || week.symbol != 0)
                weeks.emplace_back(w, week.farbe == ferien, week.symbol, week.starttag,
                                   week.anzahlTage);
        }
        // Only the weeks between the marks are coloured.
        if (!c.weeks.empty() && std::get<1>(c.weeks.front())) {
            const int first = std::get<0>(c.weeks.front());
            const int last = std::get<0>(c.weeks.back());
            std::erase_if(weeks, [&](const auto& w) {
                return std::get<0>(w) > first && std::get<0>(w) < last && std::get<1>(w) &&
                       std::get<2>(w) == 0;
            });
        }
        EXPECT_EQ(weeks, c.weeks) << c.what;
    }
}

}  // namespace
}  // namespace vorlan::test
