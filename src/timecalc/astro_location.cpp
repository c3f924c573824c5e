/*
 * Moves a location between the user profile and a Location, one integer key per field. Reading
 * works on a loaded copy of the profile, and the type of the field picks the ReadInto overload, so
 * directions are turned back from codes into characters. Writing goes key by key and also stores
 * the list choices for country and city, which reading does not return.
 */
#include "timecalc/astro_location.h"

namespace vorlan {

namespace {

void ReadInto(const UserProfile& profile, std::string_view key, int& value) {
    if (const auto stored = profile.ReadInt(key))
        value = *stored;
}

// Directions are stored as their character code.
void ReadInto(const UserProfile& profile, std::string_view key, char& value) {
    // A stored 78, for example, becomes 'N'.
    if (const auto stored = profile.ReadInt(key))
        value = static_cast<char>(*stored);
}

}  // namespace

void ReadStoredLocation(const UserProfile& stored, Location& location) {
    // All seven reads below use this one loaded copy.
    const UserProfile profile = stored.Loaded();
    ReadInto(profile, profile_key::LatHour, location.LatHour);
    ReadInto(profile, profile_key::LatMin, location.LatMin);
    ReadInto(profile, profile_key::LatDir, location.LatDir);
    ReadInto(profile, profile_key::LongHour, location.LongHour);
    ReadInto(profile, profile_key::LongMin, location.LongMin);
    ReadInto(profile, profile_key::LongDir, location.LongDir);
    ReadInto(profile, profile_key::TZ, location.TZ);
}

bool WriteStoredLocation(UserProfile& profile, const Location& location, int country, int city,
                         std::string* error) {
    // The && chain ends at the first failure, so keys before it have already been written. The
    // cast to unsigned char keeps a direction's code between 0 and 255 where char is signed.
    return profile.WriteInt(profile_key::Country, country, error) &&
           profile.WriteInt(profile_key::City, city, error) &&
           profile.WriteInt(profile_key::LatHour, location.LatHour, error) &&
           profile.WriteInt(profile_key::LatMin, location.LatMin, error) &&
           profile.WriteInt(profile_key::LatDir, static_cast<unsigned char>(location.LatDir),
                            error) &&
           profile.WriteInt(profile_key::LongHour, location.LongHour, error) &&
           profile.WriteInt(profile_key::LongMin, location.LongMin, error) &&
           profile.WriteInt(profile_key::LongDir, static_cast<unsigned char>(location.LongDir),
                            error) &&
           profile.WriteInt(profile_key::TZ, location.TZ, error);
}

}  // namespace vorlan
