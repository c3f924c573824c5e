/*
 * Fills one grid of minute cells per channel from the list of entries, in two passes over the
 * year. The first pass collects the entries that hit in each minute, lets precedence and
 * effectiveness decide which of them is written, and otherwise carries the last state forward. It
 * keeps running values per channel, which link one minute to the next and which the period hooks
 * read too. The second pass replaces each cycle start and its carried minutes by pulses and
 * pauses; it needs the finished grid, because a cycle ends where the next entry has written.
 */
#pragma once

// The evaluation written the plain way, as a yardstick for CSchaltToMin: every minute of the
// year, every entry tested in every minute, every precedence search walking the whole entry
// list, each step in the order and the words of the rules it follows, so that a reader can
// check it line by line. Slow by design. The production engine must give the same cells, bit
// for bit (differential test), and is measured against it (bench/evaluation_bench.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "evaluation/evaluation.h"
#include "evaluation/evaluation_frame.h"
#include "resources/user_port.h"
#include "timecalc/date_tools.h"

namespace vorlan::plain {

// Keeps references to the state and the port, so both must outlive the object. Working list and
// running values are set up afresh in each evaluation.
class PlainSchaltToMin : public SwitchingEvaluation {
  public:
    PlainSchaltToMin(ProjectState& state, UserPort& port, AllocationPolicy policy = {})
        : m_state(state), m_port(port), m_policy(std::move(policy)) {}

    // False means that a buffer could not be had; the places are then not recounted. Clearing, or
    // an empty list, is a success that leaves zeroed grids and also keeps the old count of places.
    bool Evaluate(const std::vector<m_felder>& entries, const WriteChannels& writeChannels,
                  bool clearOnly) override {
        // 1. The grids, all 0.
        if (!AllocateGrids(m_state, m_policy, m_port))
            return false;
        // Read after AllocateGrids, so that the walk uses year and minute count as they stand once
        // the grids are sized.
        m_year = m_state.bezugsJahr;
        m_minutes = m_state.minutenImJahr;
        // 2. No saved period states.
        m_state.gesicherterZustand = {0, 0, 0, 0};
        // 3.
        if (clearOnly || entries.empty())
            return true;
        // 4. The working array and the hit list.
        if (!TakeBuffer(EvaluationBuffer::EntryCopy, entries.size() * sizeof(m_felder), m_policy,
                        m_port, [&] { ReadEntries(entries); })) {
            return false;
        }
        // In one minute at most every entry hits, so this capacity is enough and the walk never
        // has to grow the list.
        if (!TakeBuffer(EvaluationBuffer::HitList, entries.size() * sizeof(Entry), m_policy, m_port,
                        [&] { m_hits.reserve(entries.size()); })) {
            return false;
        }
        // 5.
        m_state.belegtePlaetze = CountPlaces(entries, writeChannels);
        // Counts the editor's list, marked and empty entries included, not the entries that take
        // part.
        m_editorHoldsOneEntry = entries.size() == 1;
        // 6.
        WalkTheYear();
        // 7.
        CyclePass();
        return true;
    }

  private:
    // An entry of the working array with its date and time fields read once.
    struct Entry {
        bool takesPart;  // geloescht 0 and belegt set
        // 0 weekly, 1 period, 2 single date, 3 to 12 special days; among special days the higher
        // number wins.
        int art;
        // 0 switch, 1 impulse, 2 cycle, 3 astro, 4 definition of a special day's date range, 5
        // fixed time.
        int modus;
        bool schaltzustand;
        int hour;    // of uhrzeit; -1 when not valid
        int minute;  // of uhrzeit; -1 when not valid
        int vonDay;  // day and month of datumVon in the project year, 0 = 1 January; -1: none
        int bisDay;  // the same for datumBis
        std::array<bool, 7> tage;
        int impulsMinute;  // of impulsDauer; -1 when not valid
        int impulsSecond;
        int zyklusNr;
        std::array<bool, 4> kanal;
    };

    // Stands for the current entry before the first hit. It has no weekday set, so a one-entry
    // project shows OFF from the first minute until its entry hits.
    static constexpr Entry kAllZeroEntry{false, 0, 0, false, 0, 0, 0, 0, {}, 0, 0, 0, {}};

    // Cell layout: state bit 0, source kind bits 4..7, cycle number bits 8..17 (not stored
    // when negative), impulse length in seconds bits 18..31.
    static std::uint32_t Cell(bool state, int kind, int cycle, int impulseSeconds) {
        // An ON impulse of 90 seconds without a cycle gives 0x31 | 90 << 18 = 0x1680031; the start
        // of cycle 2 gives 0x241. Impulse lengths stay below 3600 and fit their 14 bits.
        std::uint32_t value = (state ? 1u : 0u) | static_cast<std::uint32_t>(kind) << 4;
        if (cycle >= 0)
            value |= (static_cast<std::uint32_t>(cycle) & 0x3FF) << 8;
        return value | static_cast<std::uint32_t>(impulseSeconds) << 18;
    }

    // Source kind by modus: switch 2, impulse 3, fixed-time 3, cycle 4, astro 6, modus 4 none.
    static int KindOf(int modus) {
        if (modus == 0)
            return 2;
        if (modus == 1)
            return 3;
        if (modus == 2)
            return 4;
        if (modus == 3)
            return 6;
        if (modus == 5)
            return 3;
        return 0;
    }

    // Only day and month count, the year of the date is dropped. 1 March is 59 in 2011 and 60 in
    // 2012; 29 February in 2011 gives -1, which matches no day.
    int DayInProjectYear(const DateTime& date) const {
        const DateTime placed = DateTime::FromDate(m_year, date.Month(), date.Day());
        if (!placed.IsValid())
            return -1;
        return CMyDateTimeTools().DayOfYear(placed.Day(), placed.Month(), m_year) - 1;
    }

    void ReadEntries(const std::vector<m_felder>& entries) {
        m_work.clear();
        // The order of the list is kept, since the searches stop at the first match and hits of
        // the same minute are weighed in this order.
        for (const m_felder& f : entries) {
            Entry e{};
            e.takesPart = f.geloescht == 0 && f.belegt != 0;
            e.art = f.art;
            e.modus = f.modus;
            e.schaltzustand = f.schaltzustand != 0;
            e.hour = f.uhrzeit.Hour();
            e.minute = f.uhrzeit.Minute();
            e.vonDay = DayInProjectYear(f.datumVon);
            e.bisDay = DayInProjectYear(f.datumBis);
            for (int w = 0; w < 7; ++w)
                e.tage[w] = f.tage[w] != 0;
            e.impulsMinute = f.impulsDauer.Minute();
            e.impulsSecond = f.impulsDauer.Second();
            e.zyklusNr = f.zyklusNr;
            for (int k = 0; k < 4; ++k)
                e.kanal[k] = f.kanal[k] != 0;
            m_work.push_back(e);
        }
    }

    // ---- 6. The minutes of the year ----

    void WalkTheYear() {
        for (int k = 0; k < 4; ++k) {
            m_current[k] = kAllZeroEntry;
            // True while no hit has been applied to the channel in this minute. m_current itself
            // outlives the minute.
            m_currentIsNone[k] = true;
            m_lastState[k] = false;
            m_lastKind[k] = 0;
            // With state and kind 0 and no cycle number the carry cell is 0, so minutes before the
            // first switching stay 0.
            m_lastCycle[k] = -1;
            m_impulseRunning[k] = false;
        }
        const CMyDateTimeTools tools;
        for (int i = 0; i < m_minutes; ++i) {
            // Day and weekday change only at midnight. Minute 3360 of 2011 has m_today 2, hour 8,
            // minute 0: Monday 3 January, 08:00.
            if (i % 1440 == 0) {
                const DateTime date = tools.MinuteOfYearToDate(i, m_year);
                m_today = i / 1440;
                m_weekday = tools.WeekdayMondayBased(date);
            }
            m_hour = i / 60 % 24;
            m_minute = i % 60;

            m_hits.clear();
            for (const Entry& e : m_work) {
                // The hits are copies, because IsEffective may change schaltzustand. The change
                // lasts for the remaining channels of this minute but never reaches m_work.
                if (Hits(e))
                    m_hits.push_back(e);
            }
            if (!m_hits.empty()) {
                ProcessHits(i);
            } else {
                CarryForward(i);
            }
        }
    }

    bool AtTimeOf(const Entry& e) const { return e.hour == m_hour && e.minute == m_minute; }
    bool OnWeekdayOfToday(const Entry& e) const { return m_weekday >= 0 && e.tage[m_weekday]; }
    bool DateRangeHoldsToday(const Entry& e) const {
        return e.vonDay >= 0 && e.bisDay >= 0 && e.vonDay <= m_today && m_today <= e.bisDay;
    }

    bool Hits(const Entry& e) const {
        if (!e.takesPart)
            return false;
        if (e.modus == 1 && e.impulsMinute < 0)
            return false;  // no valid impulse length
        // A period hits in every minute of its range, first and last day included, whatever its
        // time of day. The other kinds hit only in their own minute.
        if (e.art == 1)
            return DateRangeHoldsToday(e);
        if (e.art == 2)
            return e.vonDay == m_today && AtTimeOf(e);
        if (e.art == 0)
            return OnWeekdayOfToday(e) && AtTimeOf(e);
        // A modus 4 entry only defines when a special day is; the searches read it, but it never
        // switches.
        if (e.art >= 3 && e.art <= 12)
            return e.modus != 4 && OnWeekdayOfToday(e) && AtTimeOf(e);
        return false;
    }

    void WriteCarryCell(int k, int i) {
        m_state.Minutenraster[k][i] = Cell(m_lastState[k], m_lastKind[k], m_lastCycle[k], 0);
    }

    void ProcessHits(int i) {
        bool appliedThisMinute[4] = {false, false, false, false};
        for (Entry& hit : m_hits) {
            for (int k = 0; k < 4; ++k) {
                if (hit.kanal[k]) {
                    if (!Dominates(hit, k))
                        continue;
                    if (m_state.periodeWiederherstellen != 0 && hit.art == 1) {
                        // Must run before the running values are overwritten below, since it saves
                        // the state that held before the period.
                        SaveAtPeriodStart(hit, k);
                    }
                    if (!IsEffective(hit, k)) {
                        if (m_current[k].modus == 1) {
                            // the running impulse keeps its cells
                        } else {
                            WriteCarryCell(k, i);
                        }
                        continue;
                    }
                    const int kind = KindOf(hit.modus);
                    const int impulseSeconds =
                        hit.modus == 1 ? hit.impulsMinute * 60 + hit.impulsSecond : 0;
                    const std::uint32_t cell =
                        Cell(hit.schaltzustand, kind, hit.zyklusNr, impulseSeconds);
                    m_state.Minutenraster[k][i] = cell;
                    m_lastState[k] = hit.schaltzustand;
                    m_current[k] = hit;
                    m_currentIsNone[k] = false;
                    // The start minute keeps kind 4 and the carried minutes get 5. The cycle pass
                    // recognises a cycle by this pair.
                    m_lastKind[k] = kind == 4 ? 5 : kind;
                    m_lastCycle[k] = hit.zyklusNr;
                    m_impulseRunning[k] = false;
                    appliedThisMinute[k] = true;
                    if (hit.modus == 1) {
                        const int m = hit.impulsMinute;
                        const int s = hit.impulsSecond;
                        // The start minute is already written, so m minutes end at i + m - 1, and
                        // more than 30 seconds add one: 2:31 fills three cells, 0:20 only its own.
                        // Cells past the year end are dropped.
                        for (int j = i + 1; j <= i + m - 1; ++j) {
                            if (j < m_minutes)
                                m_state.Minutenraster[k][j] = cell;
                        }
                        if (s > 30 && i + m < m_minutes)
                            m_state.Minutenraster[k][i + m] = cell;
                        // Blocks the carry cells until another hit is applied. The impulse's
                        // minutes stay as written and those after it keep the 0 of the fresh grid.
                        m_impulseRunning[k] = true;
                    }
                } else if (!m_impulseRunning[k] && !appliedThisMinute[k]) {
                    // Skipped after an applied hit, whose cell would otherwise be overwritten by
                    // an entry that does not concern this channel.
                    WriteCarryCell(k, i);
                }
            }
        }
        // Precedence counts only among hits of the same minute. m_current stays, for CarryForward
        // and the period start.
        for (int k = 0; k < 4; ++k)
            m_currentIsNone[k] = true;
    }

    void CarryForward(int i) {
        for (int k = 0; k < 4; ++k) {
            if (m_impulseRunning[k])
                continue;
            const Entry& current = m_current[k];
            // A one-entry project shows OFF on days its entry is not set for, except after a plain
            // switch or a cycle. Astro ON at 18:00, Monday to Friday, gives 0x20 on Saturday. As
            // m_lastKind is left alone, Monday before 18:00 carries 0x60.
            if (m_editorHoldsOneEntry && !OnWeekdayOfToday(current) && m_lastKind[k] != 2 &&
                current.modus != 2) {
                m_state.Minutenraster[k][i] = Cell(false, 2, -1, 0);
                m_lastState[k] = false;
            } else {
                WriteCarryCell(k, i);
            }
        }
    }

    // ---- Precedence ----

    bool Dominates(const Entry& n, int k) const {
        // Asks whether hit n may replace c, the hit applied to this channel earlier in the same
        // minute. The first one always may.
        if (m_currentIsNone[k])
            return true;
        const Entry& c = m_current[k];
        if (n.art == 1) {
            // Of two periods the later in the list wins, unless it would turn an OFF into ON.
            if (c.art == 1)
                return !(n.schaltzustand && !c.schaltzustand);
            return true;
        }
        if (n.art == 2)
            return c.art != 1;
        if (n.art >= 3) {
            if (c.art == 1)
                return false;
            if (n.modus == 4)
                return true;
            if (HigherSpecialDayActive(n, k))
                return false;
            return SpecialDayActive(n, k);
        }
        if (n.art == 0) {
            if (c.art != 0)
                return false;
            return WeeklyDominates(n, c);
        }
        return false;
    }

    // Switch OFF is the strongest and replaces all but another switch OFF; switch ON replaces only
    // a cycle. Where neither of two entries beats the other, as with impulse ON and astro ON, the
    // earlier in the list stays.
    static bool WeeklyDominates(const Entry& n, const Entry& c) {
        const bool nOn = n.schaltzustand;
        const bool cOn = c.schaltzustand;
        const bool cSwitch = c.modus == 0, cImpulse = c.modus == 1, cCycle = c.modus == 2,
                   cAstro = c.modus == 3, cFixed = c.modus == 5;
        if (n.modus == 0 && nOn)
            return cCycle;
        if (n.modus == 0 && !nOn) {
            if (cSwitch)
                return cOn;
            return cImpulse || cCycle || cAstro || cFixed;
        }
        if (n.modus == 1) {
            if (cSwitch && !cOn)
                return false;
            if (cImpulse) {
                if (!nOn && cOn)
                    return true;
                if (nOn && !cOn)
                    return false;
                // The shorter impulse wins, and at equal length the later: 60 seconds replace 120,
                // but not the reverse.
                return n.impulsMinute * 60 + n.impulsSecond <= c.impulsMinute * 60 + c.impulsSecond;
            }
            if (cAstro)
                return !nOn && cOn;
            return (cSwitch && cOn) || cCycle || cFixed;
        }
        if (n.modus == 3) {
            if (cSwitch && !cOn)
                return false;
            if (cImpulse || cAstro)
                return !nOn && cOn;
            return (cSwitch && cOn) || cCycle || cFixed;
        }
        if (n.modus == 2)
            return cCycle && n.zyklusNr >= c.zyklusNr;
        return false;  // modus 4, 5 and anything else
    }

    // The last check before the cell is built; it may also change the hit's state. Family 1 only
    // weighs astro against fixed time. Special days and the restoring at a period's end are
    // handled here for the other families.
    bool IsEffective(Entry& e, int k) {
        if (m_state.modellFamilie == 1) {
            if (e.modus == 3)
                return AstroAgainstFixed(e, k);
            if (e.modus == 5)
                return FixedAgainstAstro(e, k);
            return true;
        }
        if (e.art == 0)
            return !SpecialDayCoversToday(k);
        if (e.art == 1) {
            if (m_state.periodeWiederherstellen != 0)
                RestoreAtPeriodEnd(e, k);
            return true;
        }
        if (e.art == 2)
            return true;
        if (e.art >= 3 && e.art <= 12)
            return !HigherSpecialDayActive(e, k) && SpecialDayActive(e, k);
        return false;
    }

    // ---- Searches: each walks the whole entry list; the first match decides ----

    bool SpecialDayActive(const Entry& e, int k) const {
        // The callers pass hits, which are at their own time, so now equals at and the first and
        // last day both count.
        const int now = m_hour * 60 + m_minute;
        const int at = e.hour * 60 + e.minute;  // E's time of day; seconds 0 .. 59
        for (const Entry& d : m_work) {
            if (d.modus != 4 || d.art != e.art || !d.takesPart || !e.takesPart)
                continue;
            if (!d.kanal[k] || !e.kanal[k])
                continue;
            if (d.vonDay < 0 || d.bisDay < 0)
                continue;
            const bool fromStart = m_today > d.vonDay || (m_today == d.vonDay && now >= at);
            const bool untilEnd = m_today < d.bisDay || (m_today == d.bisDay && now <= at);
            if (fromStart && untilEnd)
                return true;
        }
        return false;
    }

    bool HigherSpecialDayActive(const Entry& e, int k) const {
        for (const Entry& d : m_work) {
            // A definition of art 5 that covers today silences the entries of art 3 and 4 on its
            // channel.
            if (d.modus == 4 && d.takesPart && d.art > e.art && d.kanal[k] &&
                DateRangeHoldsToday(d)) {
                return true;
            }
        }
        return false;
    }

    bool SpecialDayCoversToday(int k) const {
        for (const Entry& d : m_work) {
            if (d.modus == 4 && d.takesPart && d.kanal[k] && DateRangeHoldsToday(d))
                return true;
        }
        return false;
    }

    static bool Earlier(const Entry& a, const Entry& b) {
        return a.hour < b.hour || (a.hour == b.hour && a.minute < b.minute);
    }

    // The first fixed-time entry with the same weekdays and the opposite state decides. Astro ON
    // at 18:00 counts against a fixed OFF at 22:00, but at 22:00 or later it is dropped. Astro OFF
    // counts only at or after the fixed ON.
    bool AstroAgainstFixed(const Entry& a, int k) const {
        for (const Entry& d : m_work) {
            if (!d.takesPart || d.modus != 5 || !d.kanal[k])
                continue;
            if (d.schaltzustand == a.schaltzustand || d.tage != a.tage)
                continue;
            if (a.schaltzustand && !d.schaltzustand)
                return Earlier(a, d);
            return !Earlier(a, d);  // a OFF, d ON
        }
        return true;
    }

    // Never rejects the hit; it works by changing its state. With astro OFF at 23:00, a fixed ON
    // at 23:30 is written as OFF.
    bool FixedAgainstAstro(Entry& f, int k) const {
        for (const Entry& d : m_work) {
            if (!d.takesPart || d.modus != 3 || !d.kanal[k])
                continue;
            if (d.schaltzustand == f.schaltzustand || d.tage != f.tage)
                continue;
            if (!d.schaltzustand && f.schaltzustand && !Earlier(f, d))
                f.schaltzustand = false;
            return true;
        }
        return true;
    }

    // ---- Period hooks ----

    void SaveAtPeriodStart(const Entry& period, int k) {
        if (m_today != period.vonDay || m_hour != 0 || m_minute != 0)
            return;
        const Entry& c = m_current[k];
        // A running impulse or cycle is saved as OFF, so that its momentary ON does not return as
        // a lasting state after the period.
        if ((c.modus == 2 || c.modus == 1) && c.kanal[k]) {
            m_state.gesicherterZustand[k] = 0;
        } else {
            m_state.gesicherterZustand[k] = m_lastState[k] ? 1 : 0;
        }
    }

    void RestoreAtPeriodEnd(Entry& period, int k) const {
        if (m_today != period.bisDay || m_hour != 23 || m_minute != 59)
            return;
        // The last minute of the period already takes the saved state and hands it on through
        // m_lastState. If the channel was ON before an OFF period up to 5 March, it is ON from
        // 23:59 that day.
        period.schaltzustand = m_state.gesicherterZustand[k] != 0;
    }

    // ---- 7. Cycle pass ----

    static int WholeMinutes(const std::optional<DateTime>& t) {
        int minutes = 0;
        if (t)
            minutes = t->Hour() * 60 + t->Minute() + (t->Second() >= 30 ? 1 : 0);
        // 2:29 gives 2, 2:30 gives 3, and 0:20 or no time at all gives 1. At least 1 is needed, or
        // the loop in ExpandCycle would not advance.
        return minutes > 0 ? minutes : 1;
    }

    void CyclePass() {
        for (int k = 0; k < 4; ++k) {
            int position = 0;
            while (position < m_minutes) {
                const int consumed = ExpandCycle(k, position);
                // Jumps over the expanded cells to the first one after the run, which may be the
                // next cycle start.
                position += consumed + 1;
            }
        }
    }

    // Returns how many cells after p were expanded with it. The run ends at the first cell that is
    // not a carried minute of the same cycle, so a new start, even of the same cycle, begins with
    // a fresh pulse.
    int ExpandCycle(int k, int p) {
        std::vector<std::uint32_t>& grid = m_state.Minutenraster[k];
        auto kind = [](std::uint32_t cell) { return (cell >> 4) & 0xF; };
        auto number = [](std::uint32_t cell) { return (cell >> 8) & 0x3FF; };
        if (kind(grid[p]) != 4)
            return 0;
        int c = 0;
        while (p + c + 1 < m_minutes && kind(grid[p + c + 1]) == 5 &&
               number(grid[p + c + 1]) == number(grid[p])) {
            ++c;
        }
        // A start with no carried minute keeps its cell and cycle number, such as 0x241.
        if (c == 0)
            return 0;
        const int cycle = static_cast<int>(number(grid[p]));
        const int pulse = WholeMinutes(m_state.zyklen.Pulse(cycle));
        const int pause = WholeMinutes(m_state.zyklen.Pause(cycle));
        int position = p;
        // With pulse 10, pause 5 and 60 cells from 06:00, ON runs to 06:09, OFF to 06:14, then ON
        // again. The last stretch is cut at the end of the run, and the new cells no longer hold
        // the cycle number.
        while (position <= p + c) {
            for (int j = 0; j < pulse && position <= p + c; ++j)
                grid[position++] = Cell(true, 4, -1, 0);
            for (int j = 0; j < pause && position <= p + c; ++j)
                grid[position++] = Cell(false, 4, -1, 0);
        }
        return c;
    }

    ProjectState& m_state;
    UserPort& m_port;
    AllocationPolicy m_policy;

    int m_year = 0;
    int m_minutes = 0;
    bool m_editorHoldsOneEntry = false;
    std::vector<Entry> m_work;
    std::vector<Entry> m_hits;

    // The minute being evaluated.
    int m_today = 0;
    int m_weekday = -1;
    int m_hour = 0;
    int m_minute = 0;

    // Running values per channel.
    std::array<Entry, 4> m_current{};
    std::array<bool, 4> m_currentIsNone{};
    std::array<bool, 4> m_lastState{};
    std::array<int, 4> m_lastKind{};
    std::array<int, 4> m_lastCycle{};
    std::array<bool, 4> m_impulseRunning{};
};

}  // namespace vorlan::plain
