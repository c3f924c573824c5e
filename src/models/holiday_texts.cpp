/*
 * Builds two display strings for a date by joining calendar results from CMyDateTimeTools with
 * words looked up in the text resources.
 */
#include "models/holiday_texts.h"

#include "timecalc/date_tools.h"

namespace vorlan {

std::string HolidayDateText(const CVermischtes& texts, const DateTime& date) {
    const int weekday = CMyDateTimeTools().WeekdayMondayBased(date);
    return texts.GetString("WOCHE", std::to_string(weekday + 1)) + ", " + date.Format("%d.%m.%Y");
}

std::string HolidayWeekText(const CVermischtes& texts, const DateTime& date) {
    const int week = CMyDateTimeTools().WeekNumber(date.Day(), date.Month(), date.Year());
    std::string text = texts.GetString("PUB", "400");
    const std::size_t at = text.find("%d");
    // A text without the placeholder still shows the week: the number goes in front of it.
    if (at == std::string::npos)
        return std::to_string(week) + " " + text;
    return text.replace(at, 2, std::to_string(week));
}

}  // namespace vorlan
