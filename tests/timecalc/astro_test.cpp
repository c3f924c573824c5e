/*
 * Checks the sun times and switching times against fixed clock times, to the minute. Place() turns
 * degrees and a time zone into the position that SunTime() takes, and HourMinute() cuts the
 * results down to text for comparison. A table of ordinary dates comes first, then the offset and
 * the signs of the position on their own, and last the extremes: polar day and night, the poles
 * and input that is not a finite number.
 */
#include "timecalc/astro.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace vorlan {
namespace {

// Leaves out date and seconds, so tests that care about those compare them separately.
std::string HourMinute(const DateTime& value) {
    return value.Format("%H:%M");
}

// Always north and east. Minutes of longitude are not set, so positions differ only in what the
// parameters say.
GeoPosition Place(int latDegrees, int latMinutes, int lonDegrees, int timeZone) {
    Location location;
    location.LatHour = latDegrees;
    location.LatMin = latMinutes;
    location.LatDir = 'N';
    location.LongHour = lonDegrees;
    location.LongDir = 'E';
    location.TZ = timeZone;
    return ToGeoPosition(location);
}

// `raw` is the expected time of the sun itself, `switching` the same time after the offset in
// minutes: 16:28 with offset 30 gives 16:58.
struct SunCase {
    const char* name;
    GeoPosition place;
    int year, month, day;
    bool sunset;
    int offset;
    const char* raw;
    const char* switching;
};

class SunTimeTest : public ::testing::TestWithParam<SunCase> {};

TEST_P(SunTimeTest, MatchesTheClock) {
    const SunCase& c = GetParam();
    const SunTimes result = CAstroStuff().SunTime(
        c.sunset, DateTime::FromDate(c.year, c.month, c.day), c.offset, c.place);
    EXPECT_EQ(HourMinute(result.sonnenzeit), c.raw);
    EXPECT_EQ(HourMinute(result.schaltzeit), c.switching);
    // Both are times of day on day zero with seconds 0.
    EXPECT_EQ(result.schaltzeit.Format("%Y-%m-%d %S"), "1899-12-30 00");
    EXPECT_EQ(result.sonnenzeit.Format("%Y-%m-%d %S"), "1899-12-30 00");
}

// The two March rows straddle the start of summer time. The time zone passed is 1 on both days,
// yet sunrise moves from 05:57 to 06:55: one hour forward for summer time, less about two minutes
// for the longer day. SunTime() therefore has to find out from the date whether summer time
// applies. The last two rows differ by half a degree of latitude, which is worth three minutes.
// Test names may hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Places, SunTimeTest,
    ::testing::Values(
        SunCase{"MidsummerSunrise", Place(50, 0, 8, 1), 2011, 6, 21, false, 0, "05:18", "05:18"},
        SunCase{"MidsummerSunset", Place(50, 0, 8, 1), 2011, 6, 21, true, 0, "21:40", "21:40"},
        SunCase{"MidwinterSunrise", Place(50, 0, 8, 1), 2011, 12, 21, false, 0, "08:23", "08:23"},
        SunCase{"MidwinterSunsetOffset", Place(50, 0, 8, 1), 2011, 12, 21, true, 30, "16:28",
                "16:58"},
        SunCase{"LastWinterTimeDay", Place(52, 0, 13, 1), 2011, 3, 26, false, -90, "05:57",
                "04:27"},
        SunCase{"FirstSummerTimeDay", Place(52, 0, 13, 1), 2011, 3, 27, false, -90, "06:55",
                "05:25"},
        SunCase{"LatitudeMinutesCount", Place(52, 30, 13, 1), 2011, 6, 21, false, 0, "04:44",
                "04:44"},
        SunCase{"WholeDegrees", Place(52, 0, 13, 1), 2011, 6, 21, false, 0, "04:47", "04:47"}),
    [](const ::testing::TestParamInfo<SunCase>& info) { return info.param.name; });

TEST(ApplyAstroOffset, TruncatesTowardZeroAndClamps) {
    struct Case {
        int hour, minute, offset;
        const char* expected;
    };
    // The first row would come to 15 minutes before midnight and the second to 24:10; neither may
    // wrap round to the other end of the day.
    const Case cases[] = {
        {0, 30, -45, "00:01"},  // before midnight: 00:01, never 00:00
        {23, 10, 60, "23:59"},  // past midnight
        {6, 10, -75, "04:55"},  // -75 is -1 hour and -15 minutes
        {6, 50, 15, "07:05"},   // minute carry
        {0, 0, 0, "00:00"},     // midnight itself is no clamp
        {12, 0, 90, "13:30"},
    };
    const CAstroStuff astro;
    for (const Case& c : cases) {
        EXPECT_EQ(HourMinute(astro.ApplyAstroOffset(DateTime::TimeOnDayZero(c.hour, c.minute, 0),
                                                    c.offset)),
                  c.expected)
            << c.hour << ":" << c.minute << " " << c.offset;
    }
    // An invalid time stays invalid and is not turned into a clamped one.
    EXPECT_FALSE(astro.ApplyAstroOffset(DateTime::Invalid(), 10).IsValid());
    // The smallest int has no positive counterpart, so code that negates the offset would
    // overflow. The expected result is the same lower clamp as for a small negative offset.
    EXPECT_EQ(HourMinute(astro.ApplyAstroOffset(DateTime::TimeOnDayZero(12, 0, 0),
                                                std::numeric_limits<int>::min())),
              "00:01");
}

// The sign covers degrees and minutes together: 33 degrees 30 minutes south is -33.5, not -32.5.
// The time zone keeps its own sign whatever the directions are.
TEST(ToGeoPosition, SouthAndWestAreNegativeInEitherCase) {
    Location location;
    location.LatHour = 33;
    location.LatMin = 30;
    location.LongHour = 70;
    location.LongMin = 45;
    location.TZ = -4;
    for (char south : {'S', 's'}) {
        for (char west : {'W', 'w'}) {
            location.LatDir = south;
            location.LongDir = west;
            const GeoPosition p = ToGeoPosition(location);
            EXPECT_DOUBLE_EQ(p.latitude, -33.5);
            EXPECT_DOUBLE_EQ(p.longitude, -70.75);
            EXPECT_DOUBLE_EQ(p.timeZone, -4);
        }
    }
    location.LatDir = 0;  // an unset direction counts as north and east
    // Needed because the loop leaves a west direction behind.
    location.LongDir = 'E';
    EXPECT_DOUBLE_EQ(ToGeoPosition(location).latitude, 33.5);
    EXPECT_DOUBLE_EQ(ToGeoPosition(location).longitude, 70.75);
}

// Where the sun does not rise or set the times are still valid times of day: at midnight sun
// both events fall around solar midnight, in the polar night around solar noon.
TEST(SunTime, PolarDayAndNightGiveValidTimes) {
    const CAstroStuff astro;
    const GeoPosition northCape = Place(71, 10, 25, 1);
    const SunTimes winterRise =
        astro.SunTime(false, DateTime::FromDate(2011, 12, 21), 0, northCape);
    const SunTimes winterSet = astro.SunTime(true, DateTime::FromDate(2011, 12, 21), 0, northCape);
    // ASSERT ends the test here, as the hour of an invalid time would say nothing.
    ASSERT_TRUE(winterRise.sonnenzeit.IsValid());
    ASSERT_TRUE(winterSet.sonnenzeit.IsValid());
    // At 25 degrees east the sun is 100 minutes ahead of Greenwich, so solar noon falls near 10:20
    // UTC, or 11:20 in time zone 1. Sunrise and sunset both collapse onto it.
    EXPECT_EQ(winterRise.sonnenzeit.Hour(), 11);
    EXPECT_EQ(winterSet.sonnenzeit.Hour(), 11);

    // Solar midnight lies past 24:00 in summer time there, so both clamp to the day's end.
    const SunTimes summerSet = astro.SunTime(true, DateTime::FromDate(2011, 6, 21), 0, northCape);
    // Summer time moves solar noon to about 12:20 and the following solar midnight to about 24:20,
    // which is beyond the day.
    EXPECT_EQ(HourMinute(summerSet.sonnenzeit), "23:59");
    EXPECT_EQ(HourMinute(summerSet.schaltzeit), "23:59");

    // At the poles the cosine of the latitude is practically zero, the limiting case for a sunrise
    // formula that divides by it. Only validity is checked, as no particular time is meaningful
    // there.
    for (double latitude : {90.0, -90.0}) {
        const SunTimes pole =
            astro.SunTime(true, DateTime::FromDate(2011, 6, 21), 0, GeoPosition{latitude, 0, 0});
        EXPECT_TRUE(pole.sonnenzeit.IsValid());
        EXPECT_TRUE(pole.schaltzeit.IsValid());
    }
}

TEST(SunTime, NonsenseInputGivesInvalidTimes) {
    const CAstroStuff astro;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each position has one value that is not finite, in turn latitude, longitude and time zone,
    // so every field is tested alone.
    for (const GeoPosition& p :
         {GeoPosition{nan, 8, 1}, GeoPosition{50, inf, 1}, GeoPosition{50, 8, -inf}}) {
        const SunTimes result = astro.SunTime(true, DateTime::FromDate(2011, 6, 21), 0, p);
        EXPECT_FALSE(result.sonnenzeit.IsValid());
        EXPECT_FALSE(result.schaltzeit.IsValid());
    }
    // Here the place is ordinary and only the date is invalid.
    EXPECT_FALSE(
        astro.SunTime(true, DateTime::Invalid(), 0, Place(50, 0, 8, 1)).schaltzeit.IsValid());
    // Absurd but finite values stay defined and land on a clamp.
    const SunTimes far =
        astro.SunTime(true, DateTime::FromDate(2011, 6, 21), 0, GeoPosition{50, 1e12, 1e12});
    // A time zone of 1e12 hours adds 6e13 minutes, far more than the 4e12 that the longitude takes
    // off, so the late clamp is expected. Converting such a number to int before clamping would be
    // undefined behaviour.
    EXPECT_EQ(HourMinute(far.schaltzeit), "23:59");
}

}  // namespace
}  // namespace vorlan
