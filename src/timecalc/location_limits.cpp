/*
 * Checks a location field by field against the limits for coordinates and time zones.
 */
#include "timecalc/location_limits.h"

namespace vorlan {

bool CoordinateInRange(int degrees, int minutes, int maxDegrees) {
    // Minutes are checked on their own as well: 89:60 adds up to 5400, the limit for 90 degrees,
    // yet is refused.
    return degrees >= 0 && minutes >= 0 && minutes <= kMaxMinutes &&
           degrees * 60 + minutes <= maxDegrees * 60;
}

bool TimeZoneInRange(int hours) {
    return hours >= kMinTimeZone && hours <= kMaxTimeZone;
}

std::optional<LocationField> FirstInvalidField(const Location& location) {
    // A location still at its defaults has direction 0 and is reported here as Latitude.
    if ((location.LatDir != 'N' && location.LatDir != 'S') ||
        !CoordinateInRange(location.LatHour, location.LatMin, kMaxLatitudeDegrees)) {
        return LocationField::Latitude;
    }
    if ((location.LongDir != 'E' && location.LongDir != 'W') ||
        !CoordinateInRange(location.LongHour, location.LongMin, kMaxLongitudeDegrees)) {
        return LocationField::Longitude;
    }
    if (!TimeZoneInRange(location.TZ))
        return LocationField::TimeZone;
    return std::nullopt;
}

}  // namespace vorlan
