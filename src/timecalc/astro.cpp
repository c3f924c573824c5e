#include "timecalc/astro.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kRadiansToHours = 3.819718634;  // 12 / pi
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kZenith = 1.585340737;  // 90 degrees 50 minutes

// One step into [0, 2*pi): the angles handled here are never more than one turn away.
double OneTurnIntoRange(double angle) {
    if (angle < 0)
        return angle + kTwoPi;
    if (angle >= kTwoPi)
        return angle - kTwoPi;
    return angle;
}

// Beyond this many hours every offset the program can carry leads to the same clamp; bounding
// the value keeps the conversion to an integer defined for absurd positions.
constexpr double kHourBound = 1000.0;

struct HourMinute {
    int hour = 0;
    int minute = 0;
};

// The local time of the event, truncated toward zero in hours and then in minutes. Local may
// lie before 0:00 or past 24:00; the clamps of the offset rule bring it back into the day.
HourMinute TruncateLocalTime(double local) {
    local = std::clamp(local, -kHourBound, kHourBound);
    const double hours = std::trunc(local);
    return {static_cast<int>(hours), static_cast<int>(std::trunc((local - hours) * 60.0))};
}

DateTime ApplyOffset(HourMinute time, int offsetMinutes) {
    // 64-bit so that no offset an int can hold overflows the sum.
    std::int64_t minute = std::int64_t{time.minute} + offsetMinutes % 60;
    std::int64_t hour = std::int64_t{time.hour} + offsetMinutes / 60;
    if (minute < 0) {
        minute += 60;
        hour -= 1;
    } else if (minute >= 60) {
        minute -= 60;
        hour += 1;
    }
    if (hour < 0)
        return DateTime::TimeOnDayZero(0, 1, 0);
    if (hour > 23)
        return DateTime::TimeOnDayZero(23, 59, 0);
    return DateTime::TimeOnDayZero(static_cast<int>(hour), static_cast<int>(minute), 0);
}

}  // namespace

GeoPosition ToGeoPosition(const Location& location) {
    GeoPosition position;
    position.latitude = location.LatHour + location.LatMin / 60.0;
    if (location.LatDir == 'S' || location.LatDir == 's')
        position.latitude = -position.latitude;
    position.longitude = location.LongHour + location.LongMin / 60.0;
    if (location.LongDir == 'W' || location.LongDir == 'w') {
        position.longitude = -position.longitude;
    }
    position.timeZone = location.TZ;
    return position;
}

SunTimes CAstroStuff::SunTime(bool sunset, const DateTime& date, int offsetMinutes,
                              const GeoPosition& position) const {
    if (!date.IsValid() || !std::isfinite(position.latitude) ||
        !std::isfinite(position.longitude) || !std::isfinite(position.timeZone)) {
        return {DateTime::Invalid(), DateTime::Invalid()};
    }
    const CMyDateTimeTools tools;
    const double dayOfYear = tools.DayOfYear(date.Day(), date.Month(), date.Year());
    const double lngHour = position.longitude / 15.0;
    const double t = dayOfYear + ((sunset ? 18.0 : 6.0) - lngHour) / 24.0;

    const double meanAnomaly = 0.017201965 * t - 0.057403879;
    const double trueLongitude =
        OneTurnIntoRange(meanAnomaly + 0.033440508 * std::sin(meanAnomaly) +
                         0.0003490658504 * std::sin(2.0 * meanAnomaly) + 4.932893878);

    double rightAscension =
        OneTurnIntoRange(std::atan(0.91764 * std::sin(trueLongitude) / std::cos(trueLongitude)));
    rightAscension = (std::floor(trueLongitude / kHalfPi) * kHalfPi -
                      std::floor(rightAscension / kHalfPi) * kHalfPi + rightAscension) *
                     kRadiansToHours;

    const double sinDec = 0.39782 * std::sin(trueLongitude);
    const double cosDec = std::cos(std::asin(sinDec));
    const double latitude = position.latitude * kDegreesToRadians;
    double cosH = (std::cos(kZenith) - sinDec * std::sin(latitude)) / (cosDec * std::cos(latitude));
    // Where the sun stays up all day (cosH < -1) both events fall at solar midnight, where it
    // stays down (cosH > 1) both fall at solar noon: the nearest the sun comes to the horizon.
    // At the poles themselves the quotient may be 0/0; that counts as a sun that stays down.
    if (std::isnan(cosH))
        cosH = 1.0;
    cosH = std::clamp(cosH, -1.0, 1.0);

    double hourAngle = std::acos(cosH);
    if (!sunset)
        hourAngle = kTwoPi - hourAngle;
    hourAngle *= kRadiansToHours;

    double universalTime = hourAngle + rightAscension - 0.06571 * t - 6.622 - lngHour;
    if (universalTime < 0)
        universalTime += 24.0;
    if (universalTime > 24)
        universalTime -= 24.0;

    const double local = universalTime + position.timeZone + (tools.IsSummerTime(date) ? 1.0 : 0.0);
    const HourMinute raw = TruncateLocalTime(local);
    // An event outside the day (only far north or with an unusual time zone) is stored clamped
    // like the switching time, so the stored sun time is always a valid time of day.
    return {ApplyOffset(raw, offsetMinutes), ApplyOffset(raw, 0)};
}

DateTime CAstroStuff::ApplyAstroOffset(const DateTime& sunTime, int offsetMinutes) const {
    if (!sunTime.IsValid())
        return DateTime::Invalid();
    return ApplyOffset({sunTime.Hour(), sunTime.Minute()}, offsetMinutes);
}

}  // namespace vorlan
