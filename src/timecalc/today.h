#pragma once

#include "timecalc/date_time.h"

namespace vorlan {

// Today's date (00:00) from the system clock, counted in UTC so that no time-zone database is
// consulted; near midnight it may be a day off the local calendar, which only moves defaults
// (the reference year, the astro reference date).
DateTime Today();

}  // namespace vorlan
