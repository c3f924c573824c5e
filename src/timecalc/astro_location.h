#pragma once

#include <string>

#include "resources/user_profile.h"
#include "timecalc/location.h"

namespace vorlan {

// The location for sun times as the user profile keeps it. Reading replaces only the values
// the profile holds; a missing key keeps the current value. The file is read once.
void ReadStoredLocation(const UserProfile& profile, Location& location);

// The chosen country and city are list indexes of the location dialog. Stops at the first key
// that cannot be written; `error` then says why.
bool WriteStoredLocation(UserProfile& profile, const Location& location, int country, int city,
                         std::string* error = nullptr);

}  // namespace vorlan
