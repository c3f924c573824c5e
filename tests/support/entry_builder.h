/*
 * Builds m_felder entries for tests in one readable expression. The free functions at the end
 * choose art and modus, then chain the setters of EntryBuilder, each of which changes the one
 * entry held inside and returns the builder. The result turns into an m_felder by itself where one
 * is expected. Setters may follow in any order, but a later call overwrites what an earlier one
 * wrote to the same field.
 */
#pragma once

// Short ways to write the entries of a test project.

#include <cstddef>
#include <string_view>
#include <vector>

#include "project/entry.h"
#include "timecalc/date_time.h"

namespace vorlan::test {

// Also the value Days() compares with to decide whether alleTage is set.
inline constexpr std::string_view kEveryDay = "1111111";
inline constexpr std::string_view kMondayToFriday = "1111100";
// Every day by index, for DayIndexes.
inline const std::vector<int> kAllDays = {0, 1, 2, 3, 4, 5, 6};

// Day first, then month: {24, 12} is 24 December. The year is passed separately.
struct DayMonthOf {
    int day;
    int month;
};

// Holds the entry by value, so each builder is independent and a copy can be varied without
// touching the first.
class EntryBuilder {
  public:
    // Starts with an occupied entry that switches on, on channel 1 only. Fields not set here keep
    // what m_felder itself gives them.
    EntryBuilder(int art, int modus) {
        m_entry.belegt = 1;
        m_entry.art = art;
        m_entry.modus = modus;
        m_entry.schaltzustand = 1;
        // Stays -1 unless CycleNumber() is called, as Cycle() does.
        m_entry.zyklusNr = -1;
        m_entry.kanal = {1, 0, 0, 0};
    }

    EntryBuilder& On(bool on = true) {
        m_entry.schaltzustand = on ? 1 : 0;
        return *this;
    }
    EntryBuilder& Off() { return On(false); }
    EntryBuilder& At(int hour, int minute) {
        m_entry.uhrzeit = DateTime::TimeOnDayZero(hour, minute, 0);
        return *this;
    }
    // Weekday flags, Monday first: "1000000" is Monday only.
    EntryBuilder& Days(std::string_view flags) {
        // Reads seven characters without a length check, so `flags` must have at least seven.
        // Anything other than '1' leaves the day off.
        for (int w = 0; w < 7; ++w)
            m_entry.tage[w] = flags[w] == '1' ? 1 : 0;
        // Kept in step with the single days: "1111111" gives 1, while "1111100" gives 0.
        m_entry.alleTage = flags == kEveryDay ? 1 : 0;
        return *this;
    }
    // Channel flags, channel 1 first: "0110" is channels 2 and 3.
    EntryBuilder& Channels(std::string_view flags) {
        // Needs at least four characters, for the same reason as in Days().
        for (int k = 0; k < 4; ++k)
            m_entry.kanal[k] = flags[k] == '1' ? 1 : 0;
        return *this;
    }
    // Channels and days by index: channel 1 and Monday are 0.
    EntryBuilder& ChannelIndexes(const std::vector<int>& indexes) {
        // Clears channel 1, which the constructor has set. Without this, {2} would give channels 1
        // and 3 instead of channel 3 alone.
        m_entry.kanal = {};
        for (int k : indexes)
            m_entry.kanal[static_cast<std::size_t>(k)] = 1;
        return *this;
    }
    EntryBuilder& DayIndexes(const std::vector<int>& indexes) {
        m_entry.tage = {};
        for (int d : indexes)
            m_entry.tage[static_cast<std::size_t>(d)] = 1;
        // Goes by the number of indexes, so each day may be listed only once.
        m_entry.alleTage = indexes.size() == 7 ? 1 : 0;
        return *this;
    }
    EntryBuilder& From(DayMonthOf date, int year = 2000) {
        // FromDate takes the month before the day, the reverse of DayMonthOf. The default year
        // 2000 is a leap year, so {29, 2} is a real date.
        m_entry.datumVon = DateTime::FromDate(year, date.month, date.day);
        return *this;
    }
    EntryBuilder& Until(DayMonthOf date, int year = 2000) {
        m_entry.datumBis = DateTime::FromDate(year, date.month, date.day);
        return *this;
    }
    EntryBuilder& Length(int minutes, int seconds) {
        // The length has minutes and seconds only and is made with TimeOn1980, whereas At() uses
        // TimeOnDayZero. An expected value in a test must be made the same way.
        m_entry.impulsDauer = DateTime::TimeOn1980(0, minutes, seconds);
        return *this;
    }
    EntryBuilder& Offset(int minutes) {
        m_entry.astroOffset = minutes;
        return *this;
    }
    EntryBuilder& CycleNumber(int number) {
        m_entry.zyklusNr = number;
        return *this;
    }
    EntryBuilder& Deleted() {
        m_entry.geloescht = 1;
        return *this;
    }

    // Deliberately not explicit, so that a chain can be passed or listed directly as an m_felder.
    // It returns a copy, and the builder can be used further.
    operator m_felder() const { return m_entry; }

  private:
    m_felder m_entry;
};

inline EntryBuilder Switch(bool on, int hour, int minute, std::string_view days = kEveryDay) {
    return EntryBuilder(art::kWeekly, modus::kSwitch).On(on).At(hour, minute).Days(days);
}
// Impulse(6, 30, 1, 15) is a pulse at 06:30 lasting 1 minute 15 seconds, on all days.
inline EntryBuilder Impulse(int hour, int minute, int lengthMinutes, int lengthSeconds,
                            std::string_view days = kEveryDay) {
    return EntryBuilder(art::kWeekly, modus::kImpulse)
        .At(hour, minute)
        .Days(days)
        .Length(lengthMinutes, lengthSeconds);
}
inline EntryBuilder Cycle(int number, int hour, int minute, std::string_view days = kEveryDay) {
    return EntryBuilder(art::kWeekly, modus::kCycle)
        .At(hour, minute)
        .Days(days)
        .CycleNumber(number);
}
inline EntryBuilder Astro(bool on, int hour, int minute, std::string_view days = kEveryDay) {
    return EntryBuilder(art::kWeekly, modus::kAstro).On(on).At(hour, minute).Days(days);
}
// The mode behind this name is modus::kNight.
inline EntryBuilder Fixed(bool on, int hour, int minute, std::string_view days = kEveryDay) {
    return EntryBuilder(art::kWeekly, modus::kNight).On(on).At(hour, minute).Days(days);
}
// A weekly entry on channels and days given by index.
inline EntryBuilder Weekly(int modus, const std::vector<int>& channels,
                           const std::vector<int>& days, int hour = 6, int minute = 0,
                           bool on = true) {
    return EntryBuilder(art::kWeekly, modus)
        .ChannelIndexes(channels)
        .DayIndexes(days)
        .At(hour, minute)
        .On(on);
}
inline EntryBuilder Period(bool on, DayMonthOf from, DayMonthOf until, int year = 2000) {
    return EntryBuilder(art::kPeriod, modus::kSwitch).On(on).From(from, year).Until(until, year);
}
// Sets only the start date; the end date and the weekdays are left as the constructor leaves them.
inline EntryBuilder OnDate(DayMonthOf date, bool on, int hour, int minute) {
    return EntryBuilder(art::kDate, modus::kSwitch).On(on).From(date).At(hour, minute);
}
inline EntryBuilder SpecialDays(int art, DayMonthOf from, DayMonthOf until) {
    return EntryBuilder(art, modus::kSpecialDayRange).From(from).Until(until);
}
// Carries a time and weekdays but no dates; SpecialDays() writes the date range as an entry of its
// own.
inline EntryBuilder SpecialDaySwitch(int art, bool on, int hour, int minute,
                                     std::string_view days = kEveryDay) {
    return EntryBuilder(art, modus::kSwitch).On(on).At(hour, minute).Days(days);
}

}  // namespace vorlan::test
