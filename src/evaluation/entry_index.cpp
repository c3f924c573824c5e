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
    const bool specialDay = f.art >= art::kFirstSpecialDay && f.art <= art::kLastSpecialDay &&
                            f.modus != modus::kSpecialDayRange;
    return (f.art == art::kWeekly || specialDay) && f.timeValid;
}

bool DefinesSpecialDay(const EntryFacts& f) {
    return f.takesPart && f.modus == modus::kSpecialDayRange && f.vonDay >= 0 &&
           f.vonDay <= f.bisDay;
}

}  // namespace

EntryIndex::EntryIndex(const std::vector<m_felder>& entries, const YearCalendar& calendar,
                       int modellFamilie) {
    Decode(entries, calendar);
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
        f.timeOfDay = hour * 60 + entry.uhrzeit.Minute();
        f.vonDay = calendar.PlaceDayMonth(entry.datumVon);
        f.bisDay = calendar.PlaceDayMonth(entry.datumBis);
        for (int w = 0; w < kWeekdays; ++w) {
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
        m_facts.push_back(f);
    }
}

void EntryIndex::IndexHits() {
    m_weeklyStart.assign(kSlots + 1, 0);
    for (const EntryFacts& f : m_facts) {
        if (!CanHit(f) || !HitsByWeekday(f))
            continue;
        for (int w = 0; w < kWeekdays; ++w) {
            if (f.OnWeekday(w))
                ++m_weeklyStart[w * YearCalendar::kMinutesPerDay + f.timeOfDay + 1];
        }
    }
    for (int slot = 0; slot < kSlots; ++slot)
        m_weeklyStart[slot + 1] += m_weeklyStart[slot];
    m_weeklyEntries.resize(static_cast<std::size_t>(m_weeklyStart[kSlots]));
    std::vector<int> fill(m_weeklyStart.begin(), m_weeklyStart.end() - 1);

    for (int e = 0; e < static_cast<int>(m_facts.size()); ++e) {
        const EntryFacts& f = m_facts[e];
        if (!CanHit(f))
            continue;
        if (HitsByWeekday(f)) {
            for (int w = 0; w < kWeekdays; ++w) {
                if (f.OnWeekday(w)) {
                    m_weeklyEntries[fill[w * YearCalendar::kMinutesPerDay + f.timeOfDay]++] = e;
                }
            }
        } else if (f.art == art::kDate && f.timeValid && f.vonDay >= 0) {
            m_dateHits.push_back({f.vonDay * YearCalendar::kMinutesPerDay + f.timeOfDay, e});
        } else if (f.art == art::kPeriod && f.vonDay >= 0 && f.vonDay <= f.bisDay) {
            m_periods.push_back(e);
        }
    }
    std::stable_sort(m_dateHits.begin(), m_dateHits.end(),
                     [](const DateHit& a, const DateHit& b) { return a.minute < b.minute; });

    for (int w = 0; w < kWeekdays; ++w) {
        m_minutesStart[w] = static_cast<int>(m_weeklyMinutes.size());
        for (int t = 0; t < YearCalendar::kMinutesPerDay; ++t) {
            const int slot = w * YearCalendar::kMinutesPerDay + t;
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
                if (f.art >= art::kFirstSpecialDay && f.art <= art::kLastSpecialDay) {
                    cover.arts |= static_cast<std::uint16_t>(1 << f.art);
                }
            }
        }
    }
}

void EntryIndex::CompareAstroAndFixed() {
    const std::size_t cells = m_facts.size() * kChannels;
    m_astroEffective.assign(cells, 1);
    m_fixedTurnsOff.assign(cells, 0);
    // The first entry of the other kind with the opposite state on the same weekdays decides.
    auto firstOpposite = [&](const EntryFacts& f, int otherModus, int k) -> const EntryFacts* {
        for (const EntryFacts& d : m_facts) {
            if (d.takesPart && d.modus == otherModus && d.OnChannel(k) && d.on != f.on &&
                d.tage == f.tage) {
                return &d;
            }
        }
        return nullptr;
    };
    for (std::size_t e = 0; e < m_facts.size(); ++e) {
        const EntryFacts& f = m_facts[e];
        for (int k = 0; k < kChannels; ++k) {
            if (f.modus == modus::kAstro) {
                if (const EntryFacts* fixed = firstOpposite(f, modus::kNight, k)) {
                    m_astroEffective[e * kChannels + k] =
                        f.on ? f.timeOfDay < fixed->timeOfDay : f.timeOfDay >= fixed->timeOfDay;
                }
            } else if (f.modus == modus::kNight) {
                // Asked only while the fixed entry is ON: an OFF one is never changed.
                EntryFacts asOn = f;
                asOn.on = true;
                if (const EntryFacts* astro = firstOpposite(asOn, modus::kAstro, k)) {
                    m_fixedTurnsOff[e * kChannels + k] = asOn.timeOfDay >= astro->timeOfDay;
                }
            }
        }
    }
}

}  // namespace vorlan
