#pragma once

#include <string>

#include "resources/texts.h"
#include "resources/user_port.h"
#include "resources/user_profile.h"

namespace vorlan {

// The project folder at start-up: the folder the user chose, else the documents folder (made
// when missing), else the per-user data folder; always ending with '/'.
std::string ProjectFolderFromSetting(const std::string& slPath);

// When no project folder is configured, after the main window appears: asks (Yes/No) whether to
// choose one now, with keys 2 and 3 of PROMPTS on two lines, an empty line and key 4. True for
// Yes; the caller then runs the folder choice.
bool OfferProjectFolderChoice(const CVermischtes& texts, UserPort& port);

// Title of the folder browser: key 1 of PROMPTS, a line break and the folder the user chose.
std::string ProjectFolderBrowserTitle(const CVermischtes& texts, const UserProfile& profile);

// The chosen folder is kept in the user's profile; only when that succeeds does `projektOrdner`
// become the folder (with '/' appended when missing). On failure `error` holds the reason and
// `projektOrdner` is unchanged.
bool StoreProjectFolder(UserProfile& profile, const std::string& folder, std::string& projektOrdner,
                        std::string* error = nullptr);

}  // namespace vorlan
