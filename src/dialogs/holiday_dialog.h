#pragma once

#include <string>

#include "models/holiday_takeover.h"
#include "resources/texts.h"
#include "timecalc/date_time.h"

class QWidget;

namespace vorlan {

// What the holiday table needs beyond its texts.
struct HolidayTableSettings {
    // Where the chosen country or region is remembered; empty: nothing is remembered.
    std::string profilePath;
    // The weekday names of the regional rows follow this language folder ("Deutsch").
    std::string language;
    HolidayTableOffer offer;
};

// The holiday table: a year picker starting at `start`, the calendar week of the picked date
// and the holidays of the picked year: by default the fourteen rows of the program's own
// table, or those of a country or region of the holiday files. Beside them "Feiertage
// übernehmen…" or the reason why the project cannot take them. Changes nothing itself.
void ShowHolidayTable(const CVermischtes& texts, const DateTime& start, QWidget* parent = nullptr,
                      const HolidayTableSettings& settings = {});

}  // namespace vorlan
