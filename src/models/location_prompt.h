#pragma once

#include <functional>
#include <string>

#include "resources/texts.h"
#include "resources/user_profile.h"

namespace vorlan {

// Whether a location for the sun times was ever chosen: the profile holds one of its keys.
bool LocationStored(const UserProfile& profile);

// The location dialog with a line saying why it opens; true after OK, when the dialog has
// stored the location in the profile and the project state.
using AskLocation = std::function<bool(const std::string& reason)>;

// Before the first astro time is computed: while no location was ever chosen, asks for one.
// True when a location is stored, before or now; false when the user cancelled.
bool EnsureLocation(const UserProfile& profile, const CVermischtes& texts, const AskLocation& ask);

}  // namespace vorlan
