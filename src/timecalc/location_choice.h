#pragma once

#include <string>
#include <vector>

#include "resources/user_profile.h"
#include "timecalc/koordinaten.h"
#include "timecalc/location.h"

namespace vorlan {

// The time-zone value label of the location dialog: the prefix alone for zone 0, else the
// prefix, a blank, the sign, a blank and the hours as "05:00".
std::string TimeZoneText(const std::string& prefix, int tz);

// What the location dialog shows and keeps: the country and city lists of KOORDINATEN.TXT, the
// chosen country and city, the four coordinate fields, the directions and the time zone.
class LocationChoice {
  public:
    explicit LocationChoice(Koordinaten koordinaten);

    const std::vector<std::string>& Countries() const { return m_koordinaten.laender; }
    const std::vector<std::string>& Cities() const { return m_cities; }
    int Country() const { return m_country; }
    int City() const { return m_city; }

    // A country whose name differs from the one chosen before fills the city list anew and
    // chooses no city; choosing the same name again keeps list and city.
    void SelectCountry(int index);
    // Fills the fields, the directions and the time zone from the city's line of the file.
    void SelectCity(int index);

    // The shown values. The coordinate fields are as typed; the directions and the time zone
    // are those of the chosen city.
    Location& Values() { return m_values; }
    const Location& Values() const { return m_values; }

    // Directions stored in the profile; kept aside, shown nowhere, never taken by OK.
    char StoredLatDir() const { return m_storedLatDir; }
    char StoredLongDir() const { return m_storedLongDir; }

    // On opening: the stored country and city are chosen, then the stored coordinates replace
    // the fields where the profile holds them.
    void ReadProfile(const UserProfile& profile);

    bool CanAccept() const { return m_city >= 0; }
    // OK: the shown values become the current location and all nine profile keys are written.
    // False without a city (nothing changes) or when the profile cannot be written (`error`
    // says why; the location is taken anyway).
    bool Accept(Location& current, UserProfile& profile, std::string* error = nullptr) const;

  private:
    Koordinaten m_koordinaten;
    std::vector<std::string> m_cities;
    int m_country = -1;
    int m_city = -1;
    Location m_values;
    char m_storedLatDir = 0;
    char m_storedLongDir = 0;
};

// The name of the city stored in the profile (the one the location dialog chose last); empty
// when the profile holds none or the file lacks it.
std::string StoredCityName(Koordinaten koordinaten, const UserProfile& profile);

}  // namespace vorlan
