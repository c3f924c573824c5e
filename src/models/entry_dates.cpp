/*
 * Works out which of an entry's two dates count for its kind and mode, fills in absent ones and
 * reads typed day-and-month text. GiveMissingDates relies on UsesDateFrom and UsesDateTo, so dates
 * an entry does not use stay untouched. IsGivenDate is the shared test for a real date.
 */
#include "models/entry_dates.h"

#include <optional>

#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

constexpr int kFirstGivenYear = 1900;

// 31 July becomes 731 and 1 August 801, so comparing the numbers follows the calendar without the
// year.
int DayMonthKey(const DateTime& date) {
    return date.Month() * 100 + date.Day();
}

// One to two digits at `pos`, moving past them.
std::optional<int> TakeNumber(std::string_view text, std::size_t& pos) {
    int value = 0;
    const std::size_t start = pos;
    // A third digit stays at `pos`, so "123.4" fails in ParseDayMonth, which expects a dot there.
    while (pos < text.size() && pos - start < 2 && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    if (pos == start)
        return std::nullopt;
    return value;
}

bool GiveDate(DateTime& date, int year) {
    if (IsGivenDate(date))
        return false;
    date = DateTime::FromDate(year, 1, 1);
    return true;
}

}  // namespace

DateTime ParseDayMonth(std::string_view text, int year) {
    std::size_t pos = 0;
    const std::optional<int> day = TakeNumber(text, pos);
    if (!day || pos >= text.size() || text[pos++] != '.')
        return DateTime::Invalid();
    const std::optional<int> month = TakeNumber(text, pos);
    if (pos < text.size() && text[pos] == '.')
        ++pos;
    // The month is checked first, so DaysInMonth gets only 1 to 12; leftover text such as "1.3.x"
    // fails on `pos`.
    if (!month || pos != text.size() || *month < 1 || *month > 12 || *day < 1 ||
        *day > CMyDateTimeTools().DaysInMonth(*month, year)) {
        return DateTime::Invalid();
    }
    return DateTime::FromDate(year, *month, *day);
}

bool UsesDateFrom(const m_felder& entry) {
    return entry.art == art::kPeriod || entry.art == art::kDate || UsesDateTo(entry);
}

bool UsesDateTo(const m_felder& entry) {
    if (entry.art == art::kPeriod)
        return true;
    return entry.art >= art::kFirstSpecialDay && entry.art <= art::kLastSpecialDay &&
           entry.modus == modus::kSpecialDayRange;
}

bool IsGivenDate(const DateTime& date) {
    return date.IsValid() && date.Year() >= kFirstGivenYear;
}

bool GiveMissingDates(m_felder& entry, int year) {
    bool given = false;
    if (UsesDateFrom(entry))
        given = GiveDate(entry.datumVon, year);
    // GiveDate stands before `||`, so a start date just filled in does not skip the end date.
    if (UsesDateTo(entry))
        given = GiveDate(entry.datumBis, year) || given;
    return given;
}

bool EndsBeforeStart(const DateTime& von, const DateTime& bis) {
    return IsGivenDate(von) && IsGivenDate(bis) && DayMonthKey(bis) < DayMonthKey(von);
}

}  // namespace vorlan
