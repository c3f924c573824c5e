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

// Turns every cycle start of one channel's grid that has continuation cells of the same cycle
// behind it into the cycle's pulse and pause minutes; a start without continuation stays as it
// is. Cycle starts lie only on the days marked in `startDays`, so no other day is searched.
void ExpandCycles(std::span<std::uint32_t> grid, const CZyklus& zyklen,
                  const std::vector<bool>& startDays);

}  // namespace vorlan
