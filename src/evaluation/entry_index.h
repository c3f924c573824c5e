#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "evaluation/daily_sun_times.h"
#include "evaluation/year_calendar.h"
#include "project/entry.h"
#include "project/project_state.h"

namespace vorlan {

// What the evaluation reads of one entry, decoded once instead of once per minute.
struct EntryFacts {
    bool takesPart = false;
    std::int32_t art = 0;
    std::int32_t modus = 0;
    bool on = false;
    bool timeValid = false;
    int timeOfDay = 0;  // hour * 60 + minute of `uhrzeit`; -61 when the time is not valid
    int vonDay = -1;    // `datumVon` / `datumBis` placed in the project year, -1 when impossible
    int bisDay = -1;
    std::uint8_t tage = 0;   // bit w = weekday w (Monday = bit 0)
    std::uint8_t kanal = 0;  // bit k = channel k + 1
    bool impulseValid = false;
    int impulseMinutes = 0;
    int impulseSeconds = 0;
    std::int32_t zyklusNr = 0;
    std::int32_t astroOffset = 0;

    bool OnChannel(int k) const { return (kanal >> k & 1) != 0; }
    bool OnWeekday(int w) const { return w >= 0 && (tage >> w & 1) != 0; }
    int ImpulseLength() const { return impulseMinutes * 60 + impulseSeconds; }
};

// The special-day definitions (`modus` 4) that cover one day on one channel.
struct DayCover {
    bool any = false;               // some definition of any `art`
    std::int32_t maxArt = INT_MIN;  // highest `art` among them
    std::uint16_t arts = 0;         // bit a for each special-day kind a (3..12) among them

    bool HasArt(std::int32_t art) const {
        return art >= art::kFirstSpecialDay && art <= art::kLastSpecialDay &&
               (arts >> art & 1) != 0;
    }
};

// The entries of one evaluation arranged so that each minute finds its hits and each
// precedence search its answer without walking the list: hits by weekday and minute of day,
// date hits by minute, periods by their days, special-day cover by day and channel, and for the
// Tala astro comparisons the entry each astro or fixed-time entry is compared with. Every list
// keeps the editor's order, on which precedence depends.
//
// With `daily` astro entries switch at each day's own sun time instead of their `uhrzeit`; those
// that hit by weekday are then listed apart, since their minute differs from day to day.
class EntryIndex {
  public:
    EntryIndex(const std::vector<m_felder>& entries, const YearCalendar& calendar,
               int modellFamilie, DailySunTimes* daily = nullptr);

    struct DateHit {
        int minute;
        int entry;
    };

    const EntryFacts& Facts(int entry) const { return m_facts[entry]; }
    std::size_t EntryCount() const { return m_facts.size(); }

    // Weekly and special-day entries hitting this weekday and minute of day, in list order.
    std::span<const int> WeeklyHits(int weekday, int minuteOfDay) const {
        const int slot = weekday * YearCalendar::kMinutesPerDay + minuteOfDay;
        return {m_weeklyEntries.data() + m_weeklyStart[slot],
                static_cast<std::size_t>(m_weeklyStart[slot + 1] - m_weeklyStart[slot])};
    }
    // The minutes of day at which some weekly or special-day entry hits this weekday, ascending.
    std::span<const int> WeeklyMinutes(int weekday) const {
        return {m_weeklyMinutes.data() + m_minutesStart[weekday],
                static_cast<std::size_t>(m_minutesStart[weekday + 1] - m_minutesStart[weekday])};
    }
    // Astro entries that hit by weekday at each day's own sun time, in list order.
    const std::vector<int>& DailyAstro() const { return m_dailyAstro; }
    // The minute of day at which an entry switches on that day: its `uhrzeit`, or the day's own
    // sun time for an astro entry with daily times (-1 on a day without one).
    int MinuteOn(int entry, int day) const {
        const std::span<const int> daily = m_dailyMinutes[entry];
        return daily.empty() ? m_facts[entry].timeOfDay : daily[day];
    }
    // Date entries by minute of the year, then list order.
    const std::vector<DateHit>& DateHits() const { return m_dateHits; }
    // Period entries that can hit, in list order.
    const std::vector<int>& Periods() const { return m_periods; }
    const DayCover& Cover(int day, int k) const { return m_cover[day * kChannels + k]; }

    // Tala astro, on that day: whether an astro entry is effective on channel k, and whether a
    // fixed-time entry that is ON turns OFF there.
    bool AstroEffective(int entry, int k, int day) const;
    bool FixedTurnsOff(int entry, int k, int day) const;

  private:
    void Decode(const std::vector<m_felder>& entries, const YearCalendar& calendar);
    void TakeDailyTimes(DailySunTimes& daily);
    void IndexHits();
    void IndexCover(int days);
    void CompareAstroAndFixed();

    std::vector<EntryFacts> m_facts;
    std::vector<int> m_weeklyStart;  // 7 * 1440 + 1 offsets into m_weeklyEntries
    std::vector<int> m_weeklyEntries;
    std::array<int, 8> m_minutesStart{};  // offsets into m_weeklyMinutes per weekday
    std::vector<int> m_weeklyMinutes;
    std::vector<DateHit> m_dateHits;
    std::vector<int> m_periods;
    std::vector<DayCover> m_cover;
    std::vector<std::span<const int>> m_dailyMinutes;  // per entry; empty: its `uhrzeit`
    std::vector<int> m_dailyAstro;
    std::vector<int> m_opponent;  // per entry and channel; -1: none
};

}  // namespace vorlan
