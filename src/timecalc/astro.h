#pragma once

#include "timecalc/date_time.h"
#include "timecalc/location.h"

namespace vorlan {

struct SunTimes {
    DateTime schaltzeit;  // sun time plus offset, clamped; time of day on 1899-12-30
    DateTime sonnenzeit;  // the raw sun time; time of day on 1899-12-30
};

// Fractional degrees and the time zone, as every caller converts the location before asking
// for sun times.
struct GeoPosition {
    double latitude = 0;   // north positive
    double longitude = 0;  // east positive
    double timeZone = 0;   // hours
};

GeoPosition ToGeoPosition(const Location& location);

// Sun times after the Almanac for Computers (zenith 90 degrees 50 minutes).
class CAstroStuff {
  public:
    // sunset = 1 for the evening event (the entry's `schaltzustand`), 0 for sunrise.
    // Where the sun stays up all day both events fall at solar midnight, where it stays down
    // at solar noon. An event before 00:00 or from 24:00 on is stored clamped like the
    // switching time (00:01, 23:59). An invalid date or a position that is not finite gives
    // invalid times.
    SunTimes SunTime(bool sunset, const DateTime& date, int offsetMinutes,
                     const GeoPosition& position) const;
    // Offset applied with truncation toward zero; before midnight 00:01, from 24:00 on 23:59.
    // An invalid sun time gives an invalid result.
    DateTime ApplyAstroOffset(const DateTime& sunTime, int offsetMinutes) const;
};

}  // namespace vorlan
