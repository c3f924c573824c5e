#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "timecalc/cycles.h"

namespace vorlan {

// Whole minutes of a cycle's pulse or pause: seconds from 30 on round up, and anything below
// one minute (also a missing or invalid time) counts as one.
int CycleMinutes(const std::optional<DateTime>& time);

// The first and last minute of one day at which a channel got a cycle start; -1 when none.
struct CycleStartSpan {
    std::int16_t first = -1;
    std::int16_t last = -1;

    void Add(int minuteOfDay) {
        if (first < 0)
            first = static_cast<std::int16_t>(minuteOfDay);
        last = static_cast<std::int16_t>(minuteOfDay);
    }
};

// Turns every cycle start of one channel's grid that has continuation cells of the same cycle
// behind it into the cycle's pulse and pause minutes; a start without continuation stays as it
// is. Cycle starts lie only within the spans of `starts` (one per day, minutes added in
// ascending order), so nothing else is searched.
void ExpandCycles(std::span<std::uint32_t> grid, const CZyklus& zyklen,
                  const std::vector<CycleStartSpan>& starts);

}  // namespace vorlan
