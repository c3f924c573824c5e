/*
 * Checks which field of a location FirstInvalidField reports. Each case changes a usable location
 * through a small function and names the expected field, or nullopt where the location stays
 * valid.
 */
#include "timecalc/location_limits.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(LocationLimits, EachFieldAtAndBeyondItsLimits) {
    const Location usable{50, 7, 'N', 8, 16, 'E', 1};
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing; a case that
        // captured a variable would not compile.
        void (*change)(Location&);
        std::optional<LocationField> invalid;
    };
    // The limits belong to the valid range: 90:00, 180:00 and time zones -12 and 14 pass, while
    // 90:01, 180:01, -13 and 15 do not. Minutes end at 59. The last case breaks two fields at
    // once, and latitude is reported ahead of the time zone.
    const Case cases[] = {
        {"usable", [](Location&) {}, std::nullopt},
        {"pole", [](Location& l) { l = {90, 0, 'S', 180, 0, 'W', -12}; }, std::nullopt},
        {"far east", [](Location& l) { l.TZ = 14; }, std::nullopt},
        {"lat 90:01", [](Location& l) { l.LatHour = 90, l.LatMin = 1; }, LocationField::Latitude},
        {"lat 95", [](Location& l) { l.LatHour = 95; }, LocationField::Latitude},
        {"lat minutes 60", [](Location& l) { l.LatMin = 60; }, LocationField::Latitude},
        {"lat negative", [](Location& l) { l.LatHour = -1; }, LocationField::Latitude},
        {"lat direction E", [](Location& l) { l.LatDir = 'E'; }, LocationField::Latitude},
        {"no direction", [](Location& l) { l.LatDir = 0; }, LocationField::Latitude},
        {"lon 180:01", [](Location& l) { l.LongHour = 180, l.LongMin = 1; },
         LocationField::Longitude},
        {"lon minutes -1", [](Location& l) { l.LongMin = -1; }, LocationField::Longitude},
        {"lon direction N", [](Location& l) { l.LongDir = 'N'; }, LocationField::Longitude},
        {"tz 15", [](Location& l) { l.TZ = 15; }, LocationField::TimeZone},
        {"tz -13", [](Location& l) { l.TZ = -13; }, LocationField::TimeZone},
        {"tz 30", [](Location& l) { l.TZ = 30; }, LocationField::TimeZone},
        {"lat before tz", [](Location& l) { l.LatHour = 91, l.TZ = 30; }, LocationField::Latitude},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps the change of one from reaching the next.
        Location location = usable;
        c.change(location);
        EXPECT_EQ(FirstInvalidField(location), c.invalid) << c.what;
    }
}

}  // namespace
}  // namespace vorlan
