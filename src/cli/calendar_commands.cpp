/*
 * Adds four calendar subcommands that compute from their arguments and print one JSON object. Each
 * callback hands its parsed values to a Print function, which checks them first, throws CliError
 * with status 2 when they are refused, and then asks the calendar helpers. The commands that take
 * a bare year share CheckYear, while date goes through ParseIsoDate.
 */
#include <memory>
#include <utility>

#include "cli/commands.h"
#include "timecalc/date_tools.h"
#include "timecalc/holidays.h"

namespace vorlan::cli {

namespace {

void PrintDate(const std::string& text) {
    const DateTime date = ParseIsoDate(text);
    const CMyDateTimeTools tools;
    PrintJson({
        {"date", DateJson(date)},
        {"dayOfWeek", tools.DayOfWeek(date.Day(), date.Month(), date.Year())},
        {"weekdayMondayBased", tools.WeekdayMondayBased(date)},
        {"dayOfYear", tools.DayOfYear(date.Day(), date.Month(), date.Year())},
        {"weekNumber", tools.WeekNumber(date.Day(), date.Month(), date.Year())},
        {"summerTime", tools.IsSummerTime(date)},
        {"weekdayOccurrence", tools.WeekdayOccurrence(date)},
    });
}

// 1601 is the first year that lies wholly in the exact range, since 1600 has its January and
// February outside it. Callers run this before they calculate.
void CheckYear(int year) {
    // The calendar helpers are exact from March 1600 to the end of 2399.
    if (year < 1601 || year > 2399)
        throw CliError("year out of range 1601..2399", 2);
}

void PrintEaster(int year) {
    CheckYear(year);
    const DayMonth easter = CMyDateTimeTools().EasterSunday(year);
    // EasterSunday returns day and month without a year, so the year is put back to form a full
    // date.
    PrintJson(
        {{"year", year}, {"easter", DateJson(DateTime::FromDate(year, easter.month, easter.day))}});
}

void PrintHolidays(int year) {
    CheckYear(year);
    nlohmann::json rows = nlohmann::json::array();
    for (const HolidayRow& row : CFeiertage().Rows(year)) {
        rows.push_back(
            {{"key", row.nameKey}, {"date", DateJson(row.datum)}, {"text", row.DateText()}});
    }
    PrintJson({{"year", year}, {"rows", rows}});
}

void PrintWeekStart(int year, int week) {
    CheckYear(year);
    if (week < 1 || week > 53)
        throw CliError("week out of range 1..53", 2);
    PrintJson({{"year", year},
               {"week", week},
               {"monday", DateJson(CMyDateTimeTools().WeekStart(year, week))}});
}

}  // namespace

void RegisterCalendarCommands(CLI::App& app, CliContext&) {
    // Shared ownership lets the parsed text outlive this function: the option writes to it and the
    // callback reads it, both after the return.
    auto dateText = std::make_shared<std::string>();
    auto* date = app.add_subcommand("date", "calendar facts of one date");
    date->add_option("DATE", *dateText, "YYYY-MM-DD")->required();
    date->callback([dateText] { PrintDate(*dateText); });

    auto easterYear = std::make_shared<int>();
    auto* easter = app.add_subcommand("easter", "Easter Sunday of a year");
    easter->add_option("YEAR", *easterYear)->required();
    easter->callback([easterYear] { PrintEaster(*easterYear); });

    auto holidayYear = std::make_shared<int>();
    auto* holidays = app.add_subcommand("holidays", "the holiday table of a year");
    holidays->add_option("YEAR", *holidayYear)->required();
    holidays->callback([holidayYear] { PrintHolidays(*holidayYear); });

    // One pair holds both positional arguments. They fill in the order of the add_option calls, so
    // week-start 2024 5 gives first = 2024 and second = 5.
    auto week = std::make_shared<std::pair<int, int>>();
    auto* weekStart = app.add_subcommand("week-start", "the Monday that begins a calendar week");
    weekStart->add_option("YEAR", week->first)->required();
    weekStart->add_option("WEEK", week->second)->required();
    weekStart->callback([week] { PrintWeekStart(week->first, week->second); });
}

}  // namespace vorlan::cli
