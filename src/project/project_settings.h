#pragma once

#include <string>

#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/user_profile.h"
#include "timecalc/location.h"

namespace vorlan {

// The start-up configuration's share of the project state: program and project folders,
// colours and character map.
void ApplyConfiguration(const Configuration& config, ProjectState& state);
void ApplyMetrics(const Metrics& metrics, ProjectState& state);

// The location kept in the user profile; keys that are missing stay 0.
Location ReadStoredLocation(const UserProfile& profile);

// Writes the location with the chosen country and city (list indexes) to the profile.
bool StoreLocation(UserProfile& profile, const Location& location, int country, int city,
                   std::string* error = nullptr);

}  // namespace vorlan
