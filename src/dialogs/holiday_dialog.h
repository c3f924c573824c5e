#pragma once

#include "resources/texts.h"
#include "timecalc/date_time.h"

class QWidget;

namespace vorlan {

// The holiday table: a year picker starting at `start`, the fourteen holidays of the picked
// year with their dates, and the calendar week of the picked date. Changes nothing.
void ShowHolidayTable(const CVermischtes& texts, const DateTime& start, QWidget* parent = nullptr);

}  // namespace vorlan
