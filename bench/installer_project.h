#pragma once

// The project of the performance figures: an installer's Quin clock of 4 channels and about
// 300 places in a leap year.

#include <string_view>
#include <vector>

#include "project/project_state.h"
#include "support/entry_builder.h"

namespace vorlan::test {

using test::DayMonthOf;

inline constexpr int kYear = 2024;

struct SwitchPair {
    int onHour, onMinute, offHour, offMinute;
};

inline constexpr std::string_view kWeekdays[] = {"1000000", "0100000", "0010000", "0001000",
                                                 "0000100", "0000010", "0000001"};

// One program per weekday on the channels given, each day a few minutes later than the one
// before, as an installer fits the times to the days.
inline void AddDailyPrograms(std::vector<m_felder>& entries, std::string_view channels,
                             std::initializer_list<SwitchPair> pairs) {
    for (int day = 0; day < 7; ++day) {
        for (const SwitchPair& p : pairs) {
            entries.push_back(
                test::Switch(true, p.onHour, p.onMinute + day, kWeekdays[day]).Channels(channels));
            entries.push_back(test::Switch(false, p.offHour, p.offMinute + day, kWeekdays[day])
                                  .Channels(channels));
        }
    }
}

// Lighting, heating, a school bell and ventilation with irrigation, with the public holidays,
// bridge days, a few dates and the three school holidays of the year: about 300 places.
inline std::vector<m_felder> InstallerProject() {
    std::vector<m_felder> entries;
    // Channel 1 lighting, channel 2 heating, channel 4 hall ventilation.
    AddDailyPrograms(
        entries, "1000",
        {{5, 45, 7, 30}, {11, 30, 13, 0}, {16, 15, 18, 0}, {18, 30, 22, 30}, {23, 0, 23, 45}});
    AddDailyPrograms(
        entries, "0100",
        {{5, 30, 8, 15}, {9, 30, 10, 15}, {11, 45, 13, 15}, {15, 30, 19, 45}, {20, 30, 21, 45}});
    AddDailyPrograms(entries, "0001", {{6, 30, 6, 45}, {12, 30, 12, 45}, {19, 30, 19, 45}});
    entries.push_back(test::Astro(true, 17, 12, test::kEveryDay).Channels("1100"));
    entries.push_back(test::Astro(false, 7, 48, test::kEveryDay).Channels("1100"));
    // Channel 3, school bell: lessons and breaks, shorter on Friday.
    static constexpr int kBells[][2] = {{7, 55},  {8, 0},   {8, 45},  {8, 50},  {9, 35},
                                        {9, 55},  {10, 40}, {10, 45}, {11, 30}, {11, 35},
                                        {12, 20}, {12, 25}, {13, 10}, {13, 15}, {14, 0}};
    for (std::size_t b = 0; b < std::size(kBells); ++b) {
        entries.push_back(
            test::Impulse(kBells[b][0], kBells[b][1], 0, 6, "1111000").Channels("0010"));
        if (b < 11) {
            entries.push_back(
                test::Impulse(kBells[b][0], kBells[b][1], 0, 6, "0000100").Channels("0010"));
        }
    }
    entries.push_back(test::Impulse(7, 0, 1, 30, kWeekdays[5]).Channels("0010"));
    // Channel 4: ventilation cycle on working days, irrigation cycle at the weekend.
    entries.push_back(test::Cycle(0, 7, 0, test::kMondayToFriday).Channels("0001"));
    entries.push_back(test::Switch(false, 18, 0, test::kMondayToFriday).Channels("0001"));
    entries.push_back(test::Cycle(1, 5, 0, "0000011").Channels("0001"));
    entries.push_back(test::Switch(false, 7, 0, "0000011").Channels("0001"));
    // Public holidays (special days of kind 3) and bridge days (kind 4), with their own times.
    static constexpr DayMonthOf kHolidays[][2] = {
        {{1, 1}, {1, 1}},   {{29, 3}, {1, 4}},  {{1, 5}, {1, 5}},
        {{9, 5}, {9, 5}},   {{20, 5}, {20, 5}}, {{30, 5}, {30, 5}},
        {{3, 10}, {3, 10}}, {{1, 11}, {1, 11}}, {{24, 12}, {26, 12}}};
    for (const auto& range : kHolidays) {
        entries.push_back(test::SpecialDays(3, range[0], range[1]).Channels("1111"));
    }
    entries.push_back(test::SpecialDays(4, {10, 5}, {10, 5}).Channels("1111"));
    entries.push_back(test::SpecialDays(4, {31, 5}, {31, 5}).Channels("1111"));
    for (const SwitchPair& p : {SwitchPair{9, 0, 12, 0}, SwitchPair{16, 0, 20, 0}}) {
        entries.push_back(test::SpecialDaySwitch(3, true, p.onHour, p.onMinute).Channels("1000"));
        entries.push_back(
            test::SpecialDaySwitch(3, false, p.offHour, p.offMinute).Channels("1000"));
        entries.push_back(
            test::SpecialDaySwitch(3, true, p.onHour, p.onMinute + 30).Channels("0100"));
        entries.push_back(
            test::SpecialDaySwitch(3, false, p.offHour, p.offMinute + 30).Channels("0100"));
    }
    entries.push_back(test::SpecialDaySwitch(4, true, 7, 0).Channels("1100"));
    entries.push_back(test::SpecialDaySwitch(4, false, 19, 0).Channels("1100"));
    // Dates: New Year's Eve, parents' evenings, a school party, the caretaker's inspection.
    entries.push_back(test::OnDate({31, 12}, true, 18, 0).Channels("1100"));
    entries.push_back(test::OnDate({1, 1}, false, 2, 0).Channels("1100"));
    for (const DayMonthOf evening : {DayMonthOf{14, 11}, DayMonthOf{20, 2}}) {
        entries.push_back(test::OnDate(evening, true, 18, 30).Channels("1100"));
        entries.push_back(test::OnDate(evening, false, 21, 30).Channels("1100"));
    }
    entries.push_back(test::OnDate({5, 7}, true, 15, 0).Channels("1010"));
    entries.push_back(test::OnDate({5, 7}, false, 23, 0).Channels("1000"));
    // School holidays: Easter, summer, Christmas.
    entries.push_back(test::Period(false, {25, 3}, {6, 4}).Channels("1111"));
    entries.push_back(test::Period(false, {22, 7}, {1, 9}).Channels("1111"));
    entries.push_back(test::Period(false, {23, 12}, {31, 12}).Channels("1111"));
    return entries;
}

inline ProjectState QuinState() {
    ProjectState state;
    state.modellFamilie = familie::kQuin;
    state.kanalAnzahl = 4;
    state.maxPlaetze = 300;
    state.StartUp(kYear);
    state.zyklen.SetActive(0, true);
    state.zyklen.SetPulse(0, DateTime::TimeOn1980(0, 15, 0));
    state.zyklen.SetPause(0, DateTime::TimeOn1980(0, 45, 0));
    state.zyklen.SetActive(1, true);
    state.zyklen.SetPulse(1, DateTime::TimeOn1980(0, 0, 30));
    state.zyklen.SetPause(1, DateTime::TimeOn1980(0, 9, 30));
    return state;
}

}  // namespace vorlan::test
