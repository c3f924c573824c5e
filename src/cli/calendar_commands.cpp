/*
 * Answers calendar questions as JSON: the facts of a date, Easter, the holidays of a year, and the
 * Monday of a week. The parser fills a small shared holder per command, and the callback hands its
 * values to a function that checks them, asks the calendar helpers and prints one document. The
 * holidays command branches further, into the program's own table, the holidays of one region, or
 * the list of regions. The regional branches also read the program folders, which is why that
 * callback captures the context. Bad input leaves as a CliError before anything is printed.
 */
#include <memory>
#include <utility>

#include "cli/commands.h"
#include "resources/terminal_text.h"
#include "resources/user_profile.h"
#include "resources/user_settings.h"
#include "timecalc/date_tools.h"
#include "timecalc/holiday_file.h"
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

// 1600 is refused because its first two months lie outside the exact range, which makes 1601 the
// first whole year. Both limits are themselves accepted.
void CheckYear(int year) {
    // The calendar helpers are exact from March 1600 to the end of 2399.
    if (year < 1601 || year > 2399)
        throw CliError("year out of range 1601..2399", 2);
}

void PrintEaster(int year) {
    CheckYear(year);
    // The result holds just a day and a month, so the year is put back to form a full date.
    const DayMonth easter = CMyDateTimeTools().EasterSunday(year);
    PrintJson(
        {{"year", year}, {"easter", DateJson(DateTime::FromDate(year, easter.month, easter.day))}});
}

// Uses the program's built-in table and needs no folders or language. The key is the row's name
// key, not a translated name.
void PrintHolidays(int year) {
    CheckYear(year);
    nlohmann::json rows = nlohmann::json::array();
    for (const HolidayRow& row : CFeiertage().Rows(year)) {
        rows.push_back(
            {{"key", row.nameKey}, {"date", DateJson(row.datum)}, {"text", row.DateText()}});
    }
    PrintJson({{"year", year}, {"rows", rows}});
}

// The regional holidays in the language the program shows.
struct RegionalHolidays {
    std::vector<HolidayCountry> countries;
    std::string language;

    explicit RegionalHolidays(const CliContext& context) {
        // Language and countries come from the same folders, so --data affects both. The work is
        // done in the constructor, so a finished object is ready for lookups.
        ProgramFolders folders = CliProgramFolders(context);
        UserProfile profile;
        language = UserLanguage(folders, profile);
        countries = LoadHolidayCountries(folders.IniFolder());
    }
};

// The year is checked before the files are loaded. A bad year is wrong usage with status 2, while
// an unknown region is refused with status 1.
void PrintRegionalHolidays(const CliContext& context, int year, const std::string& code) {
    CheckYear(year);
    const RegionalHolidays holidays(context);
    const std::optional<HolidayRegionChoice> choice = FindRegionChoice(holidays.countries, code);
    // The code is raw user input, so it goes through TerminalSafe before it is repeated in the
    // message.
    if (!choice)
        throw CliError("unknown region '" + TerminalSafe(code) + "' (see holidays --regions)");
    nlohmann::json rows = nlohmann::json::array();
    for (const HolidayDate& day : HolidaysOf(*choice, year)) {
        rows.push_back({{"date", DateJson(day.datum)},
                        {"name", day.holiday->names.In(holidays.language)},
                        {"rule", HolidayRuleWord(day.holiday->rule.kind)}});
    }
    // The region printed is the code of the choice found, not the text the user typed.
    PrintJson({{"year", year}, {"region", choice->Code()}, {"rows", rows}});
}

void PrintHolidayRegions(const CliContext& context) {
    const RegionalHolidays holidays(context);
    nlohmann::json regions = nlohmann::json::array();
    for (const HolidayRegionChoice& choice : AllRegionChoices(holidays.countries))
        regions.push_back({{"code", choice.Code()}, {"name", choice.Name(holidays.language)}});
    PrintJson({{"regions", regions}});
}

struct HolidayOptions {
    // Optional because --regions works without a year. The parser therefore cannot require YEAR,
    // and RunHolidays checks it instead.
    std::optional<int> year;
    std::string region;
    bool regions = false;
};

void RunHolidays(const CliContext& context, const HolidayOptions& options) {
    if (options.regions) {
        // A year or region beside --regions is refused rather than silently ignored: "holidays
        // 2024 --regions" ends with status 2.
        if (options.year || !options.region.empty())
            throw CliError("--regions takes no year and no --region", 2);
        PrintHolidayRegions(context);
        return;
    }
    if (!options.year)
        throw CliError("holidays needs a YEAR (or --regions)", 2);
    if (options.region.empty())
        PrintHolidays(*options.year);
    else
        PrintRegionalHolidays(context, *options.year, options.region);
}

void PrintWeekStart(int year, int week) {
    CheckYear(year);
    // Weeks count from 1, so 0 and 54 are both refused before the helper sees them.
    if (week < 1 || week > 53)
        throw CliError("week out of range 1..53", 2);
    PrintJson({{"year", year},
               {"week", week},
               {"monday", DateJson(CMyDateTimeTools().WeekStart(year, week))}});
}

}  // namespace

void RegisterCalendarCommands(CLI::App& app, CliContext& context) {
    auto dateText = std::make_shared<std::string>();
    auto* date = app.add_subcommand("date", "calendar facts of one date");
    date->add_option("DATE", *dateText, "YYYY-MM-DD")->required();
    date->callback([dateText] { PrintDate(*dateText); });

    auto easterYear = std::make_shared<int>();
    auto* easter = app.add_subcommand("easter", "Easter Sunday of a year");
    easter->add_option("YEAR", *easterYear)->required();
    easter->callback([easterYear] { PrintEaster(*easterYear); });

    auto holidayOptions = std::make_shared<HolidayOptions>();
    auto* holidays = app.add_subcommand("holidays", "the holiday table of a year");
    holidays->add_option("YEAR", holidayOptions->year);
    holidays->add_option("--region", holidayOptions->region,
                         "the public holidays of a country or region, e.g. DE-BY, AT-9, CH");
    holidays->add_flag("--regions", holidayOptions->regions, "the countries and regions");
    holidays->callback([holidayOptions, &context] { RunHolidays(context, *holidayOptions); });

    // The pair holds the year first and the week second. Positional arguments are filled in the
    // order they are added, so swapping the next two calls would swap their meaning on the command
    // line.
    auto week = std::make_shared<std::pair<int, int>>();
    auto* weekStart = app.add_subcommand("week-start", "the Monday that begins a calendar week");
    weekStart->add_option("YEAR", week->first)->required();
    weekStart->add_option("WEEK", week->second)->required();
    weekStart->callback([week] { PrintWeekStart(week->first, week->second); });
}

}  // namespace vorlan::cli
