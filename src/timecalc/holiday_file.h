#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "timecalc/holiday_rules.h"

namespace vorlan {

// The holiday files of the INI folder: FEIERTAGE_<country>.TXT, section-and-key text in
// Windows-1252 like the other text tables, one file per country.
//
//   [LAND]                   Code=DE, Nr=1 (place in the list), Regionen=BW,BY,...
//                            and one name per language folder: Deutsch=..., English=...
//   [REGION BY]              the names of one region: Deutsch=Bayern, English=Bavaria
//   [any other name]         one holiday:
//      Regel=1.11.           fixed day and month
//      Regel=31.10.2017      one day of one year
//      Regel=Ostern+39       days from Easter Sunday (Ostern alone: Easter Sunday)
//      Regel=MI vor 23.11.   the last Wednesday before 23 November (MO DI MI DO FR SA SO;
//                            "nach": the first one after), optionally moved: SO nach 14.9. +1
//      Ausweichen=Ostern-3,+7  a weekday rule's date that falls on that day moves by the days
//      Gilt=*  or  Gilt=BW,BY  the whole country, or the regions that keep it
//      Von=2019, Bis=2018      the first and the last year it is kept (optional)
//      Deutsch=..., English=...
//
// Lines starting with ';' are comments. A holiday section that does not read completely is
// left out and counted; the parser never fails.
HolidayCountry ParseHolidayFile(std::string_view utf8Text);

// The countries of the holiday files in `iniFolder` (names resolved without regard to case),
// each file read with the bound of the text tables and converted from Windows-1252. Files
// without a country code, and a second file of the same country, are left out.
std::vector<HolidayCountry> LoadHolidayCountries(const std::string& iniFolder);

}  // namespace vorlan
