/*
 * Rewrites the cycle cells of one channel's minute grid into alternating on and off minutes.
 * ExpandCycles looks for cycle starts inside each day's span and hands them to ExpandAt, which
 * measures the continuation run behind a start and fills it using the lengths from CycleMinutes.
 */
#include "evaluation/cycle_pass.h"

#include <algorithm>

#include "evaluation/minute_cell.h"
#include "evaluation/year_calendar.h"

namespace vorlan {

int CycleMinutes(const std::optional<DateTime>& time) {
    if (!time)
        return 1;
    const int minutes = time->Hour() * 60 + time->Minute() + (time->Second() >= 30 ? 1 : 0);
    // 00:02:30 gives 3 and 00:00:20 gives 1. The minimum of 1 also guarantees that the fill loop
    // in ExpandAt advances.
    return std::max(minutes, 1);
}

namespace {

constexpr std::uint32_t kIdentity = cell::kKindMask | cell::kCycleMask;

// Expands the cycle starting at `start`; returns the continuation cells it consumed.
std::size_t ExpandAt(std::span<std::uint32_t> grid, std::size_t start, const CZyklus& zyklen) {
    // A cell belongs to the run only if it has the continuation kind and the start's cycle number;
    // its other bits are ignored.
    const std::uint32_t continuation = (grid[start] & cell::kCycleMask) | cell::kCycleContinuation
                                                                              << cell::kKindShift;
    std::size_t count = 0;
    while (start + count + 1 < grid.size() &&
           (grid[start + count + 1] & kIdentity) == continuation) {
        ++count;
    }
    if (count == 0)
        return 0;
    const int number = cell::CycleOf(grid[start]);
    const std::size_t pulse = static_cast<std::size_t>(CycleMinutes(zyklen.Pulse(number)));
    const std::size_t pause = static_cast<std::size_t>(CycleMinutes(zyklen.Pause(number)));
    const std::size_t end = start + count + 1;
    bool on = true;
    // The pattern begins with the pulse, and the last stretch is cut at `end`. With 9 continuation
    // cells, pulse 2 and pause 3, the ten minutes become 2 on, 3 off, 2 on, 3 off.
    for (std::size_t pos = start; pos < end; on = !on) {
        const std::size_t stop = std::min(end, pos + (on ? pulse : pause));
        std::fill(grid.begin() + pos, grid.begin() + stop, cell::Make(on, cell::kCycle, -1, 0));
        pos = stop;
    }
    return count;
}

}  // namespace

void ExpandCycles(std::span<std::uint32_t> grid, const CZyklus& zyklen,
                  const std::vector<CycleStartSpan>& starts) {
    std::size_t next = 0;  // cells before it were consumed by an expansion
    for (std::size_t day = 0; day < starts.size(); ++day) {
        const CycleStartSpan span = starts[day];
        if (span.first < 0)
            continue;
        const std::size_t dayStart = day * YearCalendar::kMinutesPerDay;
        const std::size_t end = std::min(grid.size(), dayStart + span.last + 1);
        for (std::size_t p = std::max(next, dayStart + span.first); p < end; ++p) {
            if (cell::KindOf(grid[p]) != cell::kCycle)
                continue;
            // Moves to the last consumed cell: a start at 100 with 9 continuations gives p = 109
            // and next = 110. `next` outlives the day loop because a run can cross midnight.
            p += ExpandAt(grid, p, zyklen);
            next = p + 1;
        }
    }
}

}  // namespace vorlan
