/*
 * Walks the year day by day and writes each channel's cells and sources into grids owned by the
 * caller. For each day PrepareDay gathers the minutes with hits; Day then alternates between
 * filling the gaps and working out those minutes, where hits are collected, ranked by Dominates,
 * tested by IsEffective and applied. The state of each channel carries over from minute to minute
 * and across midnight, so minutes must be visited in ascending order. Impulses write ahead of the
 * walk, and fillEnd protects those cells from later zeroing. Cycle starts are only noted here, for
 * the cycle pass that follows.
 */
#include "evaluation/grid_filler.h"

#include <algorithm>

#include "evaluation/minute_cell.h"

namespace vorlan {

namespace {

constexpr int kMinutesPerDay = YearCalendar::kMinutesPerDay;
constexpr int kLastMinuteOfDay = kMinutesPerDay - 1;

// The current entry before anything took effect: an entry of all zeros.
const EntryFacts kNoEntry{};

// Night entries share the impulse kind, but Apply gives them no impulse length.
std::uint32_t KindOfModus(int modus) {
    switch (modus) {
        case modus::kSwitch:
            return cell::kSwitch;
        case modus::kImpulse:
        case modus::kNight:
            return cell::kImpulse;
        case modus::kCycle:
            return cell::kCycle;
        case modus::kAstro:
            return cell::kAstro;
        default:
            return cell::kNone;
    }
}

}  // namespace

// The index, calendar and saved states are held by reference and the grids as spans, so all of
// them must outlive the walk and the grids must not be resized during it.
GridFiller::GridFiller(const EntryIndex& index, const YearCalendar& calendar, Settings settings,
                       std::array<std::uint8_t, kChannels>& savedStates,
                       std::array<ChannelGrids, kChannels> grids)
    : m_index(index),
      m_calendar(calendar),
      m_settings(settings),
      m_saved(savedStates),
      m_grids(grids) {
    for (int k = 0; k < kChannels; ++k) {
        // Pointing at the all-zero entry lets the walk read current.facts without a null check
        // before anything took effect.
        m_channels[k].current.facts = &kNoEntry;
        m_cycleStarts[k].assign(static_cast<std::size_t>(calendar.Days()), CycleStartSpan{});
    }
    // Room for every period and daily astro entry is taken now, so these two lists do not grow
    // during the walk.
    m_periodsToday.reserve(index.Periods().size());
    m_astroToday.reserve(index.DailyAstro().size());
    m_events.reserve(kMinutesPerDay);
}

// Only the date position is rewound; channel states and cycle starts continue from the
// constructor's values, so a filler serves one run.
void GridFiller::Run(std::vector<Hit>& hits) {
    m_hits = &hits;
    m_dateEnd = 0;
    for (int day = 0; day < m_calendar.Days(); ++day)
        Day(day);
}

// With events 0, 600 and 1439 the gaps are 1..599 and 601..1438; the empty ranges before 0 and
// after 1439 are dropped by Between.
void GridFiller::Day(int day) {
    PrepareDay(day);
    int from = 0;
    for (int t : m_events) {
        Between(from, t);
        HitMinute(t);
        from = t + 1;
    }
    Between(from, kMinutesPerDay);
}

void GridFiller::PrepareDay(int day) {
    m_day = day;
    m_dayStart = day * kMinutesPerDay;
    m_weekday = m_calendar.Weekday(day);

    m_periodsToday.clear();
    for (int e : m_index.Periods()) {
        const EntryFacts& f = m_index.Facts(e);
        if (f.vonDay <= day && day <= f.bisDay)
            m_periodsToday.push_back(e);
    }

    // The window of date hits slides forward from the previous day's end, which relies on DateHits
    // ascending by minute and on days walked in order. It is half-open, so a day without date hits
    // has begin equal to end.
    const auto& dateHits = m_index.DateHits();
    m_dateBegin = m_dateEnd;
    while (m_dateBegin < dateHits.size() && dateHits[m_dateBegin].minute < m_dayStart) {
        ++m_dateBegin;
    }
    m_dateEnd = m_dateBegin;
    while (m_dateEnd < dateHits.size() &&
           dateHits[m_dateEnd].minute < m_dayStart + kMinutesPerDay) {
        ++m_dateEnd;
    }

    m_events.clear();
    if (m_weekday >= 0) {
        const auto minutes = m_index.WeeklyMinutes(m_weekday);
        m_events.assign(minutes.begin(), minutes.end());
    }
    // Remembers how many minutes came from the weekly list; if nothing is added to them, the sort
    // below is skipped.
    const std::size_t weekly = m_events.size();
    for (std::size_t h = m_dateBegin; h < m_dateEnd; ++h) {
        m_events.push_back(dateHits[h].minute - m_dayStart);
    }
    m_astroToday.clear();
    for (int e : m_index.DailyAstro()) {
        // A negative minute means the entry has no astro hit on this day.
        const int minuteOfDay = m_index.MinuteOn(e, day);
        if (minuteOfDay >= 0 && m_index.Facts(e).OnWeekday(m_weekday)) {
            m_astroToday.push_back({minuteOfDay, e});
            m_events.push_back(minuteOfDay);
        }
    }
    // CollectHits searches this list by minute, and the stable sort keeps entries of the same
    // minute in list order.
    std::stable_sort(m_astroToday.begin(), m_astroToday.end(),
                     [](const auto& a, const auto& b) { return a.minute < b.minute; });
    // The first and last minute of a period day may save or restore a channel's state.
    if (!m_periodsToday.empty()) {
        m_events.push_back(0);
        m_events.push_back(kLastMinuteOfDay);
    }
    if (m_events.size() > weekly) {
        std::sort(m_events.begin(), m_events.end());
        // Several sources may name the same minute, for example a weekly hit at 0 and the period's
        // 0; it must be worked out once.
        m_events.erase(std::unique(m_events.begin(), m_events.end()), m_events.end());
    }
}

void GridFiller::Between(int from, int to) {
    if (from >= to)
        return;
    // On a day with periods each minute has at least their hits, so merely carrying the last state
    // on would be wrong.
    if (m_periodsToday.empty()) {
        CarryRun(from, to);
    } else {
        SteadyRun(from, to);
    }
}

void GridFiller::CarryRun(int from, int to) {
    for (int k = 0; k < kChannels; ++k) {
        Channel& channel = m_channels[k];
        // The flag stays set after the impulse's last cell until another entry takes effect, so
        // the minutes after it become 0 instead of being carried.
        if (channel.impulseRunning) {
            ZeroBeyondFill(k, m_dayStart + from, m_dayStart + to);
            continue;
        }
        const EntryFacts& current = *channel.current.facts;
        std::uint32_t value;
        std::uint16_t source = channel.lastSource;
        // A project of one entry shows OFF on the days that entry does not switch.
        if (m_settings.oneEntry && !current.OnWeekday(m_weekday) &&
            channel.lastKind != cell::kSwitch && current.modus != modus::kCycle) {
            value = cell::Make(false, cell::kSwitch, -1, 0);
            source = 0;
            channel.lastState = false;
        } else {
            value = CarryCell(channel);
        }
        Fill(k, m_dayStart + from, m_dayStart + to, value, source);
    }
}

void GridFiller::SteadyRun(int from, int to) {
    // Every minute of the run meets exactly the day's periods. The first minute leaves each
    // channel as the hits alone decide (or untouched), so every later minute repeats it; the
    // last minute is still worked out for the impulse cells it writes beyond the run.
    if (to - from < 3) {
        for (int t = from; t < to; ++t)
            HitMinute(t);
        return;
    }
    // For a run from 10 to 20, minute 10 is worked out, 11 to 18 are copied from it and 19 is
    // worked out again. A five-minute impulse applied at 19 then fills up to 23.
    HitMinute(from);
    const int first = m_dayStart + from;
    for (int k = 0; k < kChannels; ++k) {
        // The wrote flags still describe the first minute here, because the next HitMinute resets
        // them.
        if (m_channels[k].wrote) {
            Fill(k, first + 1, m_dayStart + to - 1, m_grids[k].cells[first],
                 m_grids[k].sources[first]);
        } else {
            ZeroBeyondFill(k, first + 1, m_dayStart + to - 1);
        }
    }
    HitMinute(to - 1);
}

void GridFiller::HitMinute(int minuteOfDay) {
    const int minute = m_dayStart + minuteOfDay;
    CollectHits(minute, minuteOfDay);
    ProcessHits(minute, minuteOfDay);
}

// Each hit gets a copy of its entry's state, so a change made by IsEffective ends with this
// minute.
void GridFiller::CollectHits(int minute, int minuteOfDay) {
    std::vector<Hit>& hits = *m_hits;
    hits.clear();
    int sources = 0;
    if (m_weekday >= 0) {
        for (int e : m_index.WeeklyHits(m_weekday, minuteOfDay)) {
            hits.push_back({e, m_index.Facts(e).on});
        }
        sources += hits.empty() ? 0 : 1;
    }
    const std::size_t beforeDates = hits.size();
    const auto& dateHits = m_index.DateHits();
    for (std::size_t h = m_dateBegin; h < m_dateEnd; ++h) {
        if (dateHits[h].minute == minute) {
            hits.push_back({dateHits[h].entry, m_index.Facts(dateHits[h].entry).on});
        }
    }
    sources += hits.size() > beforeDates ? 1 : 0;
    const std::size_t beforeAstro = hits.size();
    // Comparison is by minute alone, so the 0 given as entry in the search key has no effect.
    const auto astro = std::equal_range(
        m_astroToday.begin(), m_astroToday.end(), EntryIndex::DateHit{minuteOfDay, 0},
        [](const auto& a, const auto& b) { return a.minute < b.minute; });
    for (auto h = astro.first; h != astro.second; ++h)
        hits.push_back({h->entry, m_index.Facts(h->entry).on});
    sources += hits.size() > beforeAstro ? 1 : 0;
    for (int e : m_periodsToday)
        hits.push_back({e, m_index.Facts(e).on});
    sources += m_periodsToday.empty() ? 0 : 1;
    // Each source is in list order already; precedence needs the whole minute in list order.
    if (sources > 1) {
        std::sort(hits.begin(), hits.end(),
                  [](const Hit& a, const Hit& b) { return a.entry < b.entry; });
    }
}

// Takes the hits in list order and lets each one that dominates and is effective overwrite the
// cell, so the last such hit decides the minute. A channel no hit wrote to keeps its impulse fill
// or becomes 0.
void GridFiller::ProcessHits(int minute, int minuteOfDay) {
    for (Channel& channel : m_channels) {
        channel.applied = false;
        channel.wrote = false;
    }
    for (Hit& hit : *m_hits) {
        const EntryFacts& n = m_index.Facts(hit.entry);
        for (int k = 0; k < kChannels; ++k) {
            Channel& channel = m_channels[k];
            if (!n.OnChannel(k)) {
                // An entry for other channels still makes this channel carry its state, but it
                // must not overwrite a running impulse or what an earlier hit of this minute
                // applied.
                if (!channel.impulseRunning && !channel.applied) {
                    WriteCarried(k, minute);
                }
                continue;
            }
            if (!Dominates(n, hit.on, channel.current, m_index.Cover(m_day, k)))
                continue;
            // Must come before Apply, which replaces the state that is to be remembered.
            if (m_settings.periodeWiederherstellen && n.art == art::kPeriod) {
                SaveAtPeriodStart(n, minuteOfDay, k);
            }
            if (IsEffective(hit, n, minuteOfDay, k)) {
                // An ineffective hit leaves an impulse cell alone, since a carried cell would lose
                // the impulse length.
                Apply(hit, n, minute, k);
            } else if (channel.current.facts->modus != modus::kImpulse) {
                WriteCarried(k, minute);
            }
        }
    }
    for (int k = 0; k < kChannels; ++k) {
        // Ends the contest of this minute, while facts stays readable for the carry and save
        // steps.
        m_channels[k].current.none = true;
        if (!m_channels[k].wrote) {
            ZeroBeyondFill(k, minute, minute + 1);
        }
    }
}

// Decides whether a dominating hit may act today, and may change its state for this minute. The
// Tala astro family goes by modus alone: astro entries ask the index, and a night entry's ON
// becomes OFF where a fixed entry turns the channel off. The others go by art: weekly entries
// yield to any special-day cover, while periods and dates pass.
bool GridFiller::IsEffective(Hit& hit, const EntryFacts& n, int minuteOfDay, int k) {
    if (m_settings.modellFamilie == familie::kTalaAstro) {
        if (n.modus == modus::kAstro)
            return m_index.AstroEffective(hit.entry, k, m_day);
        if (n.modus == modus::kNight && hit.on && m_index.FixedTurnsOff(hit.entry, k, m_day)) {
            hit.on = false;
        }
        return true;
    }
    const DayCover& cover = m_index.Cover(m_day, k);
    switch (n.art) {
        case art::kWeekly:
            return !cover.any;
        case art::kPeriod:
            // At the last minute of the period the channel goes back to its state from before.
            if (m_settings.periodeWiederherstellen && m_day == n.bisDay &&
                minuteOfDay == kLastMinuteOfDay) {
                hit.on = m_saved[k] != 0;
            }
            return true;
        case art::kDate:
            return true;
        default:
            if (n.art < art::kFirstSpecialDay || n.art > art::kLastSpecialDay)
                return false;
            // If two special-day kinds cover today, only hits of the higher one pass, as maxArt
            // exceeds the lower one's art.
            return cover.maxArt <= n.art && cover.HasArt(n.art);
    }
}

// Acts in the first minute of the period's first day; IsEffective reads the value back in its last
// minute. A hit applied earlier in that same first minute already counts as the state before the
// period.
void GridFiller::SaveAtPeriodStart(const EntryFacts& period, int minuteOfDay, int k) {
    if (m_day != period.vonDay || minuteOfDay != 0)
        return;
    const Channel& channel = m_channels[k];
    const EntryFacts& current = *channel.current.facts;
    // A cycle or impulse would not resume by itself after the period: remember OFF.
    const bool pulsing = current.modus == modus::kCycle || current.modus == modus::kImpulse;
    m_saved[k] = pulsing && current.OnChannel(k) ? 0 : (channel.lastState ? 1 : 0);
}

// Writes the cell and makes this entry the one that later minutes carry on.
void GridFiller::Apply(const Hit& hit, const EntryFacts& n, int minute, int k) {
    Channel& channel = m_channels[k];
    const std::uint32_t kind = KindOfModus(n.modus);
    const bool impulse = n.modus == modus::kImpulse;
    const std::uint32_t value =
        cell::Make(hit.on, kind, n.zyklusNr, impulse ? n.ImpulseLength() : 0);
    const std::uint16_t source = SourceOf(hit.entry);
    Write(k, minute, value, source);
    channel.lastState = hit.on;
    channel.lastSource = source;
    channel.current = {&n, hit.on, false};
    // Carried minutes get the continuation kind, which sets them apart from the cycle's start
    // cell.
    channel.lastKind = kind == cell::kCycle ? cell::kCycleContinuation : kind;
    channel.lastCycle = n.zyklusNr;
    channel.impulseRunning = false;
    channel.applied = true;
    if (kind == cell::kCycle)
        m_cycleStarts[k][m_day].Add(minute - m_dayStart);
    if (impulse) {
        // A two-minute impulse at minute 100 ends with cell 101, or with 102 if it has more than
        // 30 extra seconds. The end is cut at the last minute of the year.
        int last = minute + n.impulseMinutes - (n.impulseSeconds > 30 ? 0 : 1);
        last = std::min(last, m_calendar.Minutes() - 1);
        if (last > minute)
            Fill(k, minute + 1, last + 1, value, source);
        // A shorter impulse does not pull the mark back, so cells filled further ahead by an
        // earlier one still count as filled.
        channel.fillEnd = std::max(channel.fillEnd, last);
        channel.impulseRunning = true;
    }
}

void GridFiller::Write(int k, int minute, std::uint32_t value, std::uint16_t source) {
    m_grids[k].cells[minute] = value;
    m_grids[k].sources[minute] = source;
    m_channels[k].wrote = true;
}

void GridFiller::WriteCarried(int k, int minute) {
    const Channel& channel = m_channels[k];
    Write(k, minute, CarryCell(channel), channel.lastSource);
}

void GridFiller::Fill(int k, int from, int to, std::uint32_t value, std::uint16_t source) {
    const auto first = static_cast<std::size_t>(from);
    // The range is half-open and needs from <= to, since a negative difference would turn into a
    // huge count.
    const auto count = static_cast<std::size_t>(to - from);
    std::ranges::fill(m_grids[k].cells.subspan(first, count), value);
    std::ranges::fill(m_grids[k].sources.subspan(first, count), source);
}

// Cells the walk leaves alone keep what an impulse filled ahead, or else stay 0.
void GridFiller::ZeroBeyondFill(int k, int from, int to) {
    // With fillEnd at 104, zeroing 100 to 110 touches cells 105 to 109; the initial -1 protects
    // nothing.
    from = std::max(from, m_channels[k].fillEnd + 1);
    if (from < to)
        Fill(k, from, to, 0u, 0);
}

std::uint32_t GridFiller::CarryCell(const Channel& channel) const {
    return cell::Make(channel.lastState, channel.lastKind, channel.lastCycle, 0);
}

// Entry 0 gives 1 and entry 65534 gives 65535; beyond that the number no longer fits 16 bits and
// 0, meaning none, is stored.
std::uint16_t GridFiller::SourceOf(int entry) {
    return entry < 0xFFFF ? static_cast<std::uint16_t>(entry + 1) : 0;
}

}  // namespace vorlan
