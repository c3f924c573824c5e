#pragma once

#include <functional>
#include <string>

#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_profile.h"

namespace vorlan {

// The program's location dialog.
class LocationDialogPort {
  public:
    virtual ~LocationDialogPort() = default;
    // Opened by the program itself, it says why in `reason`. True after OK, when the dialog has
    // stored the location in the profile and in `state`.
    virtual bool EditLocation(ProjectState& state, const std::string& reason) = 0;
};

// Whether a location for the sun times was ever chosen: the profile holds one of its keys.
bool LocationStored(const UserProfile& profile);

// The location dialog with a line saying why it opens; true after OK, when the dialog has
// stored the location in the profile and the project state.
using AskLocation = std::function<bool(const std::string& reason)>;

// Before the first astro time is computed: while no location was ever chosen, asks for one.
// True when a location is stored, before or now; false when the user cancelled.
bool EnsureLocation(const UserProfile& profile, const CVermischtes& texts, const AskLocation& ask);

}  // namespace vorlan
