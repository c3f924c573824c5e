#include "project/project_settings.h"

namespace vorlan {

void ApplyConfiguration(const Configuration& config, ProjectState& state) {
    state.programmOrdner = config.folders.programmOrdner;
    state.projektOrdner = config.projektOrdner;
    state.farben = config.farben;
    state.zeichenTabelle = config.zeichenTabelle;
}

void ApplyMetrics(const Metrics& metrics, ProjectState& state) {
    state.schriftGroesse = metrics.schriftGroesse;
    state.schriftQuotient = metrics.schriftQuotient;
    state.hScrollOffset = metrics.hScrollOffset;
}

Location ReadStoredLocation(const UserProfile& profile) {
    const auto read = [&](std::string_view key) { return profile.ReadInt(key).value_or(0); };
    Location location;
    location.LatHour = read(profile_key::LatHour);
    location.LatMin = read(profile_key::LatMin);
    location.LatDir = static_cast<char>(read(profile_key::LatDir));
    location.LongHour = read(profile_key::LongHour);
    location.LongMin = read(profile_key::LongMin);
    location.LongDir = static_cast<char>(read(profile_key::LongDir));
    location.TZ = read(profile_key::TZ);
    return location;
}

bool StoreLocation(UserProfile& profile, const Location& location, int country, int city,
                   std::string* error) {
    const std::pair<std::string_view, int> values[] = {
        {profile_key::Country, country},
        {profile_key::City, city},
        {profile_key::LatHour, location.LatHour},
        {profile_key::LatMin, location.LatMin},
        {profile_key::LatDir, static_cast<unsigned char>(location.LatDir)},
        {profile_key::LongHour, location.LongHour},
        {profile_key::LongMin, location.LongMin},
        {profile_key::LongDir, static_cast<unsigned char>(location.LongDir)},
        {profile_key::TZ, location.TZ},
    };
    for (const auto& [key, value] : values) {
        if (!profile.WriteInt(key, value, error))
            return false;
    }
    return true;
}

}  // namespace vorlan
