#pragma once

#include <string>

#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// The project folder at start-up: the configured folder (PATH/SLPATH of CONFIG.INI), else the
// documents folder, else the per-user data folder; always ending with '/'.
std::string ProjectFolderFromSetting(const std::string& slPath);

// When no project folder is configured, after the main window appears: asks (Yes/No) whether to
// choose one now, with keys 2 and 3 of PROMPTS on two lines, an empty line and key 4. True for
// Yes; the caller then runs the folder choice.
bool OfferProjectFolderChoice(const CVermischtes& texts, UserPort& port);

// Title of the folder browser: key 1 of PROMPTS, a line break and the configured folder.
std::string ProjectFolderBrowserTitle(const CVermischtes& texts, const std::string& configIniPath);

// The chosen folder is written to PATH/SLPATH of CONFIG.INI; only when that succeeds does
// `projektOrdner` become the folder (with '/' appended when missing). On failure `error` holds
// the reason and `projektOrdner` is unchanged.
bool StoreProjectFolder(const std::string& configIniPath, const std::string& folder,
                        std::string& projektOrdner, std::string* error = nullptr);

}  // namespace vorlan
