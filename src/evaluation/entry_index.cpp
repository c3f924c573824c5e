/*
 * Decodes the entries into facts and sorts their indices into lookup tables, so that queries read
 * prepared lists. The constructor fixes the order: daily sun times must be in place before the
 * hits are indexed, because they decide which list an entry joins. The entry numbers in the tables
 * are positions in the original list, and filling in that order preserves precedence. The daily
 * spans point into the DailySunTimes object, which must outlive the index.
 */
#include "evaluation/entry_index.h"

#include <algorithm>

namespace vorlan {

namespace {

constexpr int kWeekdays = 7;
constexpr int kSlots = kWeekdays * YearCalendar::kMinutesPerDay;

bool CanHit(const EntryFacts& f) {
    return f.takesPart && (f.modus != modus::kImpulse || f.impulseValid);
}

bool HitsByWeekday(const EntryFacts& f) {
    // An entry that defines a special-day range has a special-day `art` too, but it only marks
    // days and does not switch.
    const bool specialDay = f.art >= art::kFirstSpecialDay && f.art <= art::kLastSpecialDay &&
                            f.modus != modus::kSpecialDayRange;
    return f.art == art::kWeekly || specialDay;
}

// The entries the table gives computed sun times.
bool SwitchesAtSunTime(const EntryFacts& f) {
    return f.takesPart && f.modus == modus::kAstro && f.art != art::kPeriod;
}

// A start of at least 0 and no later than the end also proves that the end is a possible day.
bool DefinesSpecialDay(const EntryFacts& f) {
    return f.takesPart && f.modus == modus::kSpecialDayRange && f.vonDay >= 0 &&
           f.vonDay <= f.bisDay;
}

}  // namespace

EntryIndex::EntryIndex(const std::vector<m_felder>& entries, const YearCalendar& calendar,
                       int modellFamilie, DailySunTimes* daily) {
    Decode(entries, calendar);
    if (daily != nullptr)
        TakeDailyTimes(*daily);
    IndexHits();
    IndexCover(calendar.Days());
    if (modellFamilie == familie::kTalaAstro)
        CompareAstroAndFixed();
}

void EntryIndex::Decode(const std::vector<m_felder>& entries, const YearCalendar& calendar) {
    m_facts.reserve(entries.size());
    for (const m_felder& entry : entries) {
        EntryFacts f;
        f.takesPart = entry.TakesPart();
        f.art = entry.art;
        f.modus = entry.modus;
        f.on = entry.schaltzustand != 0;
        const int hour = entry.uhrzeit.Hour();
        f.timeValid = hour >= 0;
        // An invalid time has -1 for hour and minute, hence -61. timeValid must be checked before
        // this is used as an index.
        f.timeOfDay = hour * 60 + entry.uhrzeit.Minute();
        f.vonDay = calendar.PlaceDayMonth(entry.datumVon);
        f.bisDay = calendar.PlaceDayMonth(entry.datumBis);
        for (int w = 0; w < kWeekdays; ++w) {
            // Monday and Wednesday together give 1 + 4 = 5.
            if (entry.tage[w] != 0)
                f.tage |= static_cast<std::uint8_t>(1 << w);
        }
        for (int k = 0; k < kChannels; ++k) {
            if (entry.kanal[k] != 0)
                f.kanal |= static_cast<std::uint8_t>(1 << k);
        }
        f.impulseMinutes = entry.impulsDauer.Minute();
        f.impulseSeconds = entry.impulsDauer.Second();
        f.impulseValid = f.impulseMinutes >= 0;
        f.zyklusNr = entry.zyklusNr;
        f.astroOffset = entry.astroOffset;
        m_facts.push_back(f);
    }
    // An empty span means that the entry switches at its `uhrzeit`.
    m_dailyMinutes.assign(m_facts.size(), {});
}

void EntryIndex::TakeDailyTimes(DailySunTimes& daily) {
    for (std::size_t e = 0; e < m_facts.size(); ++e) {
        const EntryFacts& f = m_facts[e];
        // The entry's state selects the event: ON entries take the sunset, OFF entries the
        // sunrise.
        if (SwitchesAtSunTime(f))
            m_dailyMinutes[e] = daily.Minutes(f.on, f.astroOffset);
    }
}

// Builds the weekly table as a counting sort: count the hits per slot, sum the counts into
// offsets, then place the entries. Tuesday 06:30 is slot 1440 + 390 = 1830 and is counted at 1831,
// so after summing, its entries lie between offsets 1830 and 1831.
void EntryIndex::IndexHits() {
    m_weeklyStart.assign(kSlots + 1, 0);
    // Both passes must use this same test, otherwise the placing pass would not match the counted
    // room.
    const auto bySlot = [&](int e) {
        const EntryFacts& f = m_facts[e];
        return CanHit(f) && HitsByWeekday(f) && m_dailyMinutes[e].empty() && f.timeValid;
    };
    for (int e = 0; e < static_cast<int>(m_facts.size()); ++e) {
        const EntryFacts& f = m_facts[e];
        if (!bySlot(e))
            continue;
        for (int w = 0; w < kWeekdays; ++w) {
            if (f.OnWeekday(w))
                ++m_weeklyStart[w * YearCalendar::kMinutesPerDay + f.timeOfDay + 1];
        }
    }
    for (int slot = 0; slot < kSlots; ++slot)
        m_weeklyStart[slot + 1] += m_weeklyStart[slot];
    m_weeklyEntries.resize(static_cast<std::size_t>(m_weeklyStart[kSlots]));
    // A moving copy of the offsets, since m_weeklyStart itself must keep the slot bounds.
    std::vector<int> fill(m_weeklyStart.begin(), m_weeklyStart.end() - 1);

    for (int e = 0; e < static_cast<int>(m_facts.size()); ++e) {
        const EntryFacts& f = m_facts[e];
        if (!CanHit(f))
            continue;
        if (bySlot(e)) {
            for (int w = 0; w < kWeekdays; ++w) {
                if (f.OnWeekday(w)) {
                    m_weeklyEntries[fill[w * YearCalendar::kMinutesPerDay + f.timeOfDay]++] = e;
                }
            }
        } else if (HitsByWeekday(f)) {
            if (!m_dailyMinutes[e].empty())
                m_dailyAstro.push_back(e);
        } else if (f.art == art::kDate && f.vonDay >= 0 && MinuteOn(e, f.vonDay) >= 0) {
            // The key is a minute of the year: day 31 at 06:00 gives 31 * 1440 + 360 = 45000. A
            // negative minute, from an invalid time or a day without a sun time, keeps the entry
            // out.
            m_dateHits.push_back(
                {f.vonDay * YearCalendar::kMinutesPerDay + MinuteOn(e, f.vonDay), e});
        } else if (f.art == art::kPeriod && f.vonDay >= 0 && f.vonDay <= f.bisDay) {
            m_periods.push_back(e);
        }
    }
    // A stable sort keeps list order among date hits of the same minute.
    std::stable_sort(m_dateHits.begin(), m_dateHits.end(),
                     [](const DateHit& a, const DateHit& b) { return a.minute < b.minute; });

    for (int w = 0; w < kWeekdays; ++w) {
        m_minutesStart[w] = static_cast<int>(m_weeklyMinutes.size());
        for (int t = 0; t < YearCalendar::kMinutesPerDay; ++t) {
            const int slot = w * YearCalendar::kMinutesPerDay + t;
            // A slot whose two offsets differ has at least one entry.
            if (m_weeklyStart[slot + 1] > m_weeklyStart[slot])
                m_weeklyMinutes.push_back(t);
        }
    }
    m_minutesStart[kWeekdays] = static_cast<int>(m_weeklyMinutes.size());
}

void EntryIndex::IndexCover(int days) {
    m_cover.assign(static_cast<std::size_t>(days) * kChannels, DayCover{});
    for (const EntryFacts& f : m_facts) {
        if (!DefinesSpecialDay(f))
            continue;
        for (int d = f.vonDay; d <= f.bisDay; ++d) {
            for (int k = 0; k < kChannels; ++k) {
                if (!f.OnChannel(k))
                    continue;
                DayCover& cover = m_cover[d * kChannels + k];
                cover.any = true;
                cover.maxArt = std::max(cover.maxArt, f.art);
                // Only the special-day kinds get a bit, which keeps the shift within the 16-bit
                // mask; maxArt takes any `art`.
                if (f.art >= art::kFirstSpecialDay && f.art <= art::kLastSpecialDay) {
                    cover.arts |= static_cast<std::uint16_t>(1 << f.art);
                }
            }
        }
    }
}

// Finds the opponent of each astro and fixed-time entry per channel. This table is filled only for
// the Tala astro family, so AstroEffective and FixedTurnsOff may be called only then.
void EntryIndex::CompareAstroAndFixed() {
    m_opponent.assign(m_facts.size() * kChannels, -1);
    // The first entry of the other kind with the opposite state on the same weekdays decides.
    auto firstOpposite = [&](const EntryFacts& f, bool on, int otherModus, int k) {
        for (int d = 0; d < static_cast<int>(m_facts.size()); ++d) {
            const EntryFacts& other = m_facts[d];
            if (other.takesPart && other.modus == otherModus && other.OnChannel(k) &&
                other.on != on && other.tage == f.tage) {
                return d;
            }
        }
        return -1;
    };
    for (std::size_t e = 0; e < m_facts.size(); ++e) {
        const EntryFacts& f = m_facts[e];
        for (int k = 0; k < kChannels; ++k) {
            int& opponent = m_opponent[e * kChannels + k];
            if (f.modus == modus::kAstro) {
                // An astro entry looks for a fixed-time entry with the state opposite to its own.
                opponent = firstOpposite(f, f.on, modus::kNight, k);
            } else if (f.modus == modus::kNight) {
                // Asked only while the fixed entry is ON: an OFF one is never changed.
                opponent = firstOpposite(f, true, modus::kAstro, k);
            }
        }
    }
}

bool EntryIndex::AstroEffective(int entry, int k, int day) const {
    const int fixed = m_opponent[entry * kChannels + k];
    if (fixed < 0)
        return true;
    const int astro = MinuteOn(entry, day);
    const int fixedTime = m_facts[fixed].timeOfDay;
    // An ON entry at 18:10 (1090) against a fixed OFF at 22:00 (1320) is effective; an OFF entry
    // at 05:40 (340) against a fixed ON at 06:00 (360) is not.
    return m_facts[entry].on ? astro < fixedTime : astro >= fixedTime;
}

bool EntryIndex::FixedTurnsOff(int entry, int k, int day) const {
    const int astro = m_opponent[entry * kChannels + k];
    // A fixed ON at 06:30 (390) against an astro OFF at 06:10 (370) turns off. At equal times it
    // turns off too, matching the tie in AstroEffective, where the OFF astro entry is effective.
    return astro >= 0 && m_facts[entry].timeOfDay >= MinuteOn(astro, day);
}

}  // namespace vorlan
