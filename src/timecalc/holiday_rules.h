#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "timecalc/date_time.h"

namespace vorlan {

// How a public holiday finds its date in a year.
enum class HolidayRuleKind {
    Fixed,    // the same day and month every year
    Easter,   // a number of days from Easter Sunday
    Weekday,  // the first given weekday before or after a day and month, then moved by days
    Once,     // one day of one year
};

// The word the command line prints for a rule kind: fixed, easter, weekday, once.
const char* HolidayRuleWord(HolidayRuleKind kind);

struct HolidayRule {
    HolidayRuleKind kind = HolidayRuleKind::Fixed;
    int day = 1;      // Fixed, Weekday (the anchor day), Once
    int month = 1;    // likewise
    int year = 0;     // Once
    int days = 0;     // Easter: days from Easter Sunday; Weekday: days added to the weekday found
    int weekday = 0;  // Weekday: 0 = Monday .. 6 = Sunday
    bool after = false;  // Weekday: the first one after the anchor, else the last one before it
    // Weekday: when the date found is Easter Sunday + avoidEaster, it moves by avoidShift days
    // (a cantonal holiday that gives way to Maundy Thursday).
    std::optional<int> avoidEaster;
    int avoidShift = 0;
};

// A text in the program's languages, keyed by the language folder names of LANG.TXT.
class LanguageNames {
  public:
    void Set(std::string language, std::string text);
    // The name in `language`; else the German one; else the first one given; else empty.
    const std::string& In(const std::string& language) const;
    bool Has(const std::string& language) const;
    bool Empty() const { return m_names.empty(); }

  private:
    std::vector<std::pair<std::string, std::string>> m_names;
};

// One public holiday of a country's file.
struct HolidayDefinition {
    std::string id;  // its section name
    HolidayRule rule;
    LanguageNames names;
    int fromYear = 0;                  // 0: no first year
    int untilYear = 0;                 // 0: no last year
    bool wholeCountry = false;         // kept in every region
    std::vector<std::string> regions;  // else the regions that keep it

    bool KeptIn(const std::string& region) const;
    // Its date in `year`, or nothing when it is not kept that year.
    std::optional<DateTime> DateIn(int year) const;
};

struct HolidayRegion {
    std::string code;  // "BY", "9", "ZH"
    LanguageNames names;
};

// The public holidays of one country and its regions, in the order of its file.
struct HolidayCountry {
    std::string code;  // "DE"
    int order = 0;     // place among the countries
    LanguageNames names;
    std::vector<HolidayRegion> regions;
    std::vector<HolidayDefinition> holidays;
    // Sections of the file that were left out because they do not read as a holiday.
    int skippedSections = 0;

    const HolidayRegion* FindRegion(const std::string& code) const;
};

// A country ("DE") or one of its regions ("DE-BY"), as the holiday table offers them.
struct HolidayRegionChoice {
    const HolidayCountry* country = nullptr;
    std::string region;  // empty: the whole country

    std::string Code() const;
    // "Deutschland" or "Deutschland – Bayern" in `language`.
    std::string Name(const std::string& language) const;
};

// A holiday as it falls in one year.
struct HolidayDate {
    DateTime datum;
    const HolidayDefinition* holiday = nullptr;
};

// The holidays of the choice in `year`, in date order (holidays of one day in file order).
// A whole country keeps only the holidays of all its regions.
std::vector<HolidayDate> HolidaysOf(const HolidayRegionChoice& choice, int year);

// The countries by their order, and for each the whole country first, then its regions in file
// order.
std::vector<HolidayRegionChoice> AllRegionChoices(const std::vector<HolidayCountry>& countries);

// "DE" or "DE-BY" (without regard to case); nothing for a country or region that no file has.
std::optional<HolidayRegionChoice> FindRegionChoice(const std::vector<HolidayCountry>& countries,
                                                    const std::string& code);

}  // namespace vorlan
