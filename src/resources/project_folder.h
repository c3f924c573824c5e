#pragma once

#include <optional>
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
// Yes; the caller then runs the folder choice. A No is kept in the profile, and the question is
// not asked again: the menu's folder command stays for later.
bool OfferProjectFolderChoice(const CVermischtes& texts, UserPort& port, UserProfile& profile);

// Title of the folder browser: key 1 of PROMPTS, a line break and the folder in use: the one
// the user chose, else `projektOrdner` (the documents folder until one is chosen).
std::string ProjectFolderBrowserTitle(const CVermischtes& texts, const UserProfile& profile,
                                      const std::string& projektOrdner);

// Why projects cannot be saved in `folder` (the system's text); nothing when they can.
std::optional<std::string> FolderWriteProblem(const std::string& folder);

// The chosen folder becomes `projektOrdner` (with '/' appended when missing) and is kept in the
// user's profile. False when the profile could not be written, `error` then says why: the
// folder is used until the program ends all the same.
bool StoreProjectFolder(UserProfile& profile, const std::string& folder, std::string& projektOrdner,
                        std::string* error = nullptr);

// The settings could not be written: said once per start (key 29 of DATEI with the reason in
// the program's language), since every later setting would fail the same way.
void ReportSettingsFailure(const std::string& systemText, const CVermischtes& texts,
                           UserPort& port);

}  // namespace vorlan
