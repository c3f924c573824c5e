#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "evaluation/cycle_pass.h"
#include "evaluation/entry_index.h"
#include "evaluation/precedence.h"
#include "evaluation/year_calendar.h"

namespace vorlan {

// The grids of one channel the walk writes: each minute's cell, and the entry it comes from
// (the entry's place in the list counted from 1, 0 for none).
struct ChannelGrids {
    std::span<std::uint32_t> cells;
    std::span<std::uint16_t> sources;
};

// One hit of a minute: the entry and its state, which precedence may change for this minute.
struct Hit {
    int entry;
    bool on;
};

// The minute walk of the evaluation, up to the cycle pass. It visits only the minutes that
// have hits; between them it fills runs of carried minutes at once. It writes every cell, also
// the zeros after a running impulse, so the grids need not be cleared before. Inside a period every
// minute is a hit, but a minute that meets nothing besides the day's periods repeats the one
// before it exactly, so such runs are worked out at their first and last minute and filled in
// between.
class GridFiller {
  public:
    struct Settings {
        int modellFamilie = 0;
        bool periodeWiederherstellen = false;
        bool oneEntry = false;  // the editor holds exactly one entry
    };

    GridFiller(const EntryIndex& index, const YearCalendar& calendar, Settings settings,
               std::array<std::uint8_t, kChannels>& savedStates,
               std::array<ChannelGrids, kChannels> grids);

    // `hits` must have room for one hit per entry.
    void Run(std::vector<Hit>& hits);

    // Per day, where channel k got cycle starts.
    const std::vector<CycleStartSpan>& CycleStarts(int k) const { return m_cycleStarts[k]; }

  private:
    struct Channel {
        CurrentEntry current;
        bool lastState = false;
        std::uint32_t lastKind = 0;
        int lastCycle = -1;
        std::uint16_t lastSource = 0;
        bool impulseRunning = false;
        int fillEnd = -1;      // the last cell an impulse has filled ahead
        bool applied = false;  // an entry took effect in this minute
        bool wrote = false;    // this minute's cell was written
    };

    void Day(int day);
    void PrepareDay(int day);
    void Between(int from, int to);
    void CarryRun(int from, int to);
    void SteadyRun(int from, int to);
    void HitMinute(int minuteOfDay);
    void CollectHits(int minute, int minuteOfDay);
    void ProcessHits(int minute, int minuteOfDay);
    bool IsEffective(Hit& hit, const EntryFacts& n, int minuteOfDay, int k);
    void SaveAtPeriodStart(const EntryFacts& period, int minuteOfDay, int k);
    void Apply(const Hit& hit, const EntryFacts& n, int minute, int k);
    void Write(int k, int minute, std::uint32_t value, std::uint16_t source);
    void WriteCarried(int k, int minute);
    void Fill(int k, int from, int to, std::uint32_t value, std::uint16_t source);
    void ZeroBeyondFill(int k, int from, int to);
    std::uint32_t CarryCell(const Channel& channel) const;
    static std::uint16_t SourceOf(int entry);

    const EntryIndex& m_index;
    const YearCalendar& m_calendar;
    Settings m_settings;
    std::array<std::uint8_t, kChannels>& m_saved;
    std::array<ChannelGrids, kChannels> m_grids;
    std::array<Channel, kChannels> m_channels;
    std::array<std::vector<CycleStartSpan>, kChannels> m_cycleStarts;
    std::vector<Hit>* m_hits = nullptr;

    // The day being walked.
    int m_day = 0;
    int m_dayStart = 0;
    int m_weekday = -1;
    std::vector<int> m_periodsToday;
    std::size_t m_dateBegin = 0;  // its date hits in EntryIndex::DateHits
    std::size_t m_dateEnd = 0;
    std::vector<EntryIndex::DateHit> m_astroToday;  // its daily astro hits by minute, list order
    std::vector<int> m_events;                      // its minutes with hits, ascending
};

}  // namespace vorlan
