#pragma once

// Which dates an entry uses and whether they make sense: a kind that needs dates never keeps the
// empty day 30.12.1899, and a range never ends before it starts.

#include <string_view>

#include "project/entry.h"
#include "timecalc/date_time.h"

namespace vorlan {

// The entry uses `datumVon`: periods, date-bound entries and special-day ranges.
bool UsesDateFrom(const m_felder& entry);
// The entry uses `datumBis` as well: periods and special-day ranges.
bool UsesDateTo(const m_felder& entry);

// A date the user has given: a valid day after the empty day of the date-time value.
bool IsGivenDate(const DateTime& date);

// Gives every date the entry uses but has not got 1 January of `year`; true when one was given.
bool GiveMissingDates(m_felder& entry, int year);

// The last day lies before the first by day and month: such a range never switches, as ranges
// run within the project year.
bool EndsBeforeStart(const DateTime& von, const DateTime& bis);

// A day and month as the user typed it ("31.07", "1.3", "31.07."), taken whole on `year`: an
// invalid value for text that is no day of that year (31.02, 31.06, 00.05), never a nearby day.
DateTime ParseDayMonth(std::string_view text, int year);

}  // namespace vorlan
