#pragma once

#include <QDateTime>

#include "timecalc/date_time.h"

namespace vorlan {

// The stored date-time value as a picker shows it, without any time zone: both sides count
// calendar components only. A value that is not valid shows as now.
QDateTime ToPickerValue(const DateTime& value);
DateTime FromPickerValue(const QDateTime& value);

}  // namespace vorlan
