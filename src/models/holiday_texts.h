#pragma once

#include <string>

#include "resources/texts.h"
#include "timecalc/date_time.h"

namespace vorlan {

// A holiday's date as the holiday table shows it, with the weekday in the language of the
// texts: "Freitag, 01.01.2027", "Friday, 01.01.2027".
std::string HolidayDateText(const CVermischtes& texts, const DateTime& date);

// The ISO week of a date in the words of the texts: "53.KW", "Week 53".
std::string HolidayWeekText(const CVermischtes& texts, const DateTime& date);

}  // namespace vorlan
