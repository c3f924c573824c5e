#pragma once

#include <string>

#include "resources/program_folders.h"
#include "resources/user_profile.h"

namespace vorlan {

// Earlier versions kept the user's choices in the INI folder they wrote into: the program
// folder, or a per-user copy of its INI/ in the user's data folder. Each choice below is taken
// from there once, when the profile does not hold it yet, and is kept in the profile from then
// on; neither old place is written.

// The INI folder of that per-user copy; ends with '/'.
std::string OldUserIniFolder();

// The user's language: the profile's when LANG.TXT lists it; else the language whose texts an
// earlier version left active (in the per-user copy, then in the program folder); else the first
// language of LANG.TXT; empty when LANG.TXT lists none.
std::string UserLanguage(const ProgramFolders& folders, UserProfile& profile);

// The project folder the user chose: the profile's; else PATH/SLPATH of the old CONFIG.INI (the
// per-user copy's, then the program folder's); empty when none was ever chosen.
std::string UserProjectFolder(const ProgramFolders& folders, UserProfile& profile);

}  // namespace vorlan
