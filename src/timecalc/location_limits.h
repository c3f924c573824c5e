#pragma once

#include <optional>

#include "timecalc/location.h"

namespace vorlan {

// The values a location can take: a latitude up to 90° and a longitude up to 180°, each as
// whole degrees and minutes 0..59 with its direction, and a time zone of -12..+14 hours.
inline constexpr int kMaxLatitudeDegrees = 90;
inline constexpr int kMaxLongitudeDegrees = 180;
inline constexpr int kMaxMinutes = 59;
inline constexpr int kMinTimeZone = -12;
inline constexpr int kMaxTimeZone = 14;

// Degrees and minutes at most `maxDegrees` together (90:00 is a latitude, 90:01 is not).
bool CoordinateInRange(int degrees, int minutes, int maxDegrees);
bool TimeZoneInRange(int hours);

enum class LocationField { Latitude, Longitude, TimeZone };

// The first field of the location that is out of range or has no valid direction ('N' or 'S',
// 'E' or 'W'); nothing when the whole location is usable for sun times.
std::optional<LocationField> FirstInvalidField(const Location& location);

}  // namespace vorlan
