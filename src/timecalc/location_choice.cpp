/*
 * Keeps the state behind the choice of a location and moves it between the city list, the user
 * profile and the current location. Choosing a country fills the city list, choosing a city fills
 * the values, and only then can they be accepted.
 */
#include "timecalc/location_choice.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "timecalc/astro_location.h"

namespace vorlan {

std::string TimeZoneText(const std::string& prefix, int tz) {
    if (tz == 0)
        return prefix;
    char hours[16];
    // The sign is added separately, so -5 ends as " - 05:00".
    std::snprintf(hours, sizeof hours, "%.2d:00", std::abs(tz));
    return prefix + (tz > 0 ? " + " : " - ") + hours;
}

LocationChoice::LocationChoice(Koordinaten koordinaten) : m_koordinaten(std::move(koordinaten)) {}

void LocationChoice::SelectCountry(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Countries().size())
        return;
    // Names are compared, not indexes: a second country line of the same name moves the index but
    // keeps the list.
    const bool sameName = m_country >= 0 && Countries()[m_country] == Countries()[index];
    m_country = index;
    if (sameName)
        return;
    m_cities = m_koordinaten.CityNames(index);
    m_city = -1;
}

void LocationChoice::SelectCity(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_cities.size())
        return;
    // The list may stem from another index with the same country name, so this lookup can miss.
    const _stadtKoordinaten* city = m_koordinaten.FindCity(m_country, m_cities[index]);
    if (city == nullptr)
        return;
    m_city = index;
    m_values = {city->LatHour, city->LatMin,  city->LatDir, city->LongHour,
                city->LongMin, city->LongDir, city->TZ};
}

void LocationChoice::ReadProfile(const UserProfile& profile) {
    if (const auto country = profile.ReadInt(profile_key::Country)) {
        SelectCountry(*country);
        // The city index counts within the country's list, so the country must be chosen first.
        if (const auto city = profile.ReadInt(profile_key::City))
            SelectCity(*city);
    }
    // A missing key leaves the field as the city set it; this must run after SelectCity, which
    // overwrites all values.
    const auto take = [&profile](std::string_view key, auto& field) {
        if (const auto stored = profile.ReadInt(key))
            field = static_cast<std::remove_reference_t<decltype(field)>>(*stored);
    };
    take(profile_key::LatHour, m_values.LatHour);
    take(profile_key::LatMin, m_values.LatMin);
    take(profile_key::LongHour, m_values.LongHour);
    take(profile_key::LongMin, m_values.LongMin);
    take(profile_key::LatDir, m_storedLatDir);
    take(profile_key::LongDir, m_storedLongDir);
}

bool LocationChoice::Accept(Location& current, UserProfile& profile, std::string* error) const {
    if (!CanAccept())
        return false;
    // Taken before the profile is written, so a failed write does not undo it.
    current = m_values;
    return WriteStoredLocation(profile, current, m_country, m_city, error);
}

std::string StoredCityName(Koordinaten koordinaten, const UserProfile& profile) {
    LocationChoice choice(std::move(koordinaten));
    choice.ReadProfile(profile);
    if (choice.City() < 0)
        return {};
    return choice.Cities()[static_cast<std::size_t>(choice.City())];
}

}  // namespace vorlan
