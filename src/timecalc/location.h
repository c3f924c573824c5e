#pragma once

namespace vorlan {

// The place used for sun times, as the user profile and the location dialog keep it.
// Everything starts at zero (direction characters 0) until the profile or the dialog sets it.
struct Location {
    int LatHour = 0;
    int LatMin = 0;
    char LatDir = 0;  // 'N' or 'S'
    int LongHour = 0;
    int LongMin = 0;
    char LongDir = 0;  // 'E' or 'W'
    int TZ = 0;        // whole hours east of UTC
    friend bool operator==(const Location&, const Location&) = default;
};

}  // namespace vorlan
