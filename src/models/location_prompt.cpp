/*
 * Asks for a location only while the profile yields none of the location keys.
 */
#include "models/location_prompt.h"

#include <array>

namespace vorlan {

bool LocationStored(const UserProfile& profile) {
    namespace k = profile_key;
    static constexpr std::array kKeys = {k::Country,  k::City,    k::LatHour, k::LatMin, k::LatDir,
                                         k::LongHour, k::LongMin, k::LongDir, k::TZ};
    const UserProfile loaded = profile.Loaded();
    for (const std::string_view key : kKeys) {
        if (loaded.ReadInt(key))
            return true;
    }
    return false;
}

bool EnsureLocation(const UserProfile& profile, const CVermischtes& texts, const AskLocation& ask) {
    // The short circuit keeps `ask` from running once a key is found; otherwise its answer is the
    // result.
    return LocationStored(profile) || ask(texts.GetString("PROMPTS", "13"));
}

}  // namespace vorlan
