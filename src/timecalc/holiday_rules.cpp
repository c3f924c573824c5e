/*
 * Works out on which days the holidays of a country or region fall. HolidaysOf takes a choice,
 * filters the country's definitions with KeptIn, asks DateIn for each one's date in the year and
 * sorts what is left. DateIn gives no value when a holiday has no date in that year, so callers
 * need no error path. Choices and dates hold pointers into the HolidayCountry objects, which must
 * stay alive and unmoved while these are in use.
 */
#include "timecalc/holiday_rules.h"

#include <algorithm>

#include "resources/text_rules.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

// The years the calendar helpers are exact for.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 2399;

DateTime EasterOf(int year) {
    const DayMonth easter = CMyDateTimeTools().EasterSunday(year);
    return DateTime::FromDate(year, easter.month, easter.day);
}

// The month is checked first, so DaysInMonth is asked about months 1 to 12 only.
bool DayExists(int day, int month, int year) {
    return month >= 1 && month <= 12 && day >= 1 &&
           day <= CMyDateTimeTools().DaysInMonth(month, year);
}

// Needs an existing anchor day and a weekday of 0..6: an invalid date reads as weekday -1, and the
// search would not end. DateIn checks the anchor beforehand.
DateTime WeekdayDate(const HolidayRule& rule, int year) {
    const CMyDateTimeTools tools;
    const int step = rule.after ? 1 : -1;
    // Starts one day off the anchor, so the anchor itself does not count. "MI vor 23.11." gives 20
    // November in 2024, but 16 November in 2022, when the 23rd is a Wednesday.
    DateTime date = tools.AddDays(DateTime::FromDate(year, rule.month, rule.day), step);
    while (tools.WeekdayMondayBased(date) != rule.weekday)
        date = tools.AddDays(date, step);
    date = tools.AddDays(date, rule.days);
    // Compared after `days` is added, and moved once. "DO nach 31.3." with "Ostern-3,+7" finds 2
    // April in 2026; Easter is 5 April, so the date becomes 9 April. The test is for presence: an
    // offset of 0 means Easter Sunday itself.
    if (rule.avoidEaster && date == tools.AddDays(EasterOf(year), *rule.avoidEaster))
        date = tools.AddDays(date, rule.avoidShift);
    return date;
}

}  // namespace

const char* HolidayRuleWord(HolidayRuleKind kind) {
    switch (kind) {
        case HolidayRuleKind::Fixed:
            return "fixed";
        case HolidayRuleKind::Easter:
            return "easter";
        case HolidayRuleKind::Weekday:
            return "weekday";
        case HolidayRuleKind::Once:
            return "once";
    }
    return "fixed";
}

void LanguageNames::Set(std::string language, std::string text) {
    // Replacing a text keeps its place in the list, which matters because In falls back to the
    // first entry.
    for (auto& [key, value] : m_names) {
        if (EqualsIgnoreCase(key, language)) {
            value = std::move(text);
            return;
        }
    }
    m_names.emplace_back(std::move(language), std::move(text));
}

bool LanguageNames::Has(const std::string& language) const {
    return std::any_of(m_names.begin(), m_names.end(), [&language](const auto& name) {
        return EqualsIgnoreCase(name.first, language);
    });
}

// The reference points into this object or to the static empty text; a later Set can invalidate
// it.
const std::string& LanguageNames::In(const std::string& language) const {
    static const std::string kNone;
    for (const std::string& wanted : {language, std::string("Deutsch")}) {
        for (const auto& [key, value] : m_names) {
            if (EqualsIgnoreCase(key, wanted))
                return value;
        }
    }
    return m_names.empty() ? kNone : m_names.front().second;
}

bool HolidayDefinition::KeptIn(const std::string& region) const {
    if (wholeCountry)
        return true;
    // An empty region stands for the whole country, which keeps only holidays marked wholeCountry.
    return !region.empty() &&
           std::any_of(regions.begin(), regions.end(),
                       [&region](const std::string& r) { return EqualsIgnoreCase(r, region); });
}

std::optional<DateTime> HolidayDefinition::DateIn(int year) const {
    if (year < kFirstYear || year > kLastYear || (fromYear != 0 && year < fromYear) ||
        (untilYear != 0 && year > untilYear)) {
        return std::nullopt;
    }
    switch (rule.kind) {
        case HolidayRuleKind::Fixed:
            // A fixed 29 February has a date in leap years only.
            if (!DayExists(rule.day, rule.month, year))
                return std::nullopt;
            return DateTime::FromDate(year, rule.month, rule.day);
        case HolidayRuleKind::Easter: {
            const DateTime date = CMyDateTimeTools().AddDays(EasterOf(year), rule.days);
            // An offset that leaves the year would name a day of another year.
            if (date.Year() != year)
                return std::nullopt;
            return date;
        }
        case HolidayRuleKind::Weekday: {
            if (!DayExists(rule.day, rule.month, year))
                return std::nullopt;
            const DateTime date = WeekdayDate(rule, year);
            // A search near New Year can leave the year: "SO vor 3.1." for 2024 arrives at 31
            // December 2023 and gives no date.
            if (date.Year() != year)
                return std::nullopt;
            return date;
        }
        case HolidayRuleKind::Once:
            if (year != rule.year || !DayExists(rule.day, rule.month, year))
                return std::nullopt;
            return DateTime::FromDate(year, rule.month, rule.day);
    }
    return std::nullopt;
}

const HolidayRegion* HolidayCountry::FindRegion(const std::string& wanted) const {
    for (const HolidayRegion& region : regions) {
        if (EqualsIgnoreCase(region.code, wanted))
            return &region;
    }
    return nullptr;
}

std::string HolidayRegionChoice::Code() const {
    if (country == nullptr)
        return {};
    return region.empty() ? country->code : country->code + "-" + region;
}

std::string HolidayRegionChoice::Name(const std::string& language) const {
    if (country == nullptr)
        return {};
    std::string name = country->names.In(language);
    // An empty region matches no code read from a file, so the country's name stands alone.
    if (const HolidayRegion* r = country->FindRegion(region))
        name += " \u2013 " + r->names.In(language);
    return name;
}

std::vector<HolidayDate> HolidaysOf(const HolidayRegionChoice& choice, int year) {
    std::vector<HolidayDate> dates;
    if (choice.country == nullptr)
        return dates;
    for (const HolidayDefinition& holiday : choice.country->holidays) {
        if (!holiday.KeptIn(choice.region))
            continue;
        if (const std::optional<DateTime> date = holiday.DateIn(year))
            dates.push_back({*date, &holiday});
    }
    // The sort is stable so that holidays on the same day keep file order.
    std::stable_sort(dates.begin(), dates.end(), [](const HolidayDate& a, const HolidayDate& b) {
        return a.datum.Value() < b.datum.Value();
    });
    return dates;
}

std::vector<HolidayRegionChoice> AllRegionChoices(const std::vector<HolidayCountry>& countries) {
    // Pointers are sorted, not the countries, so the choices point at the caller's own elements.
    // Countries with equal order keep the order they came in.
    std::vector<const HolidayCountry*> ordered;
    for (const HolidayCountry& country : countries)
        ordered.push_back(&country);
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const HolidayCountry* a, const HolidayCountry* b) { return a->order < b->order; });
    std::vector<HolidayRegionChoice> choices;
    for (const HolidayCountry* country : ordered) {
        choices.push_back({country, {}});
        for (const HolidayRegion& region : country->regions)
            choices.push_back({country, region.code});
    }
    return choices;
}

std::optional<HolidayRegionChoice> FindRegionChoice(const std::vector<HolidayCountry>& countries,
                                                    const std::string& code) {
    // Region codes hold letters and digits only, so the first dash is the divider. "DE-" has a
    // dash but an empty region and finds nothing; it does not fall back to "DE".
    const auto dash = code.find('-');
    const std::string countryCode = code.substr(0, dash);
    const std::string regionCode =
        dash == std::string::npos ? std::string() : code.substr(dash + 1);
    for (const HolidayCountry& country : countries) {
        if (!EqualsIgnoreCase(country.code, countryCode))
            continue;
        if (dash == std::string::npos)
            return HolidayRegionChoice{&country, {}};
        // Returns the code as stored, so "de-by" yields a choice whose Code() is "DE-BY".
        if (const HolidayRegion* region = country.FindRegion(regionCode))
            return HolidayRegionChoice{&country, region->code};
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vorlan
