#pragma once

#include <string>

namespace vorlan {

// The per-user folders of the desktop. All results end with '/'; an empty result means the
// folder cannot be found (no home folder at all).

// $HOME, else the home folder of the user's account.
std::string HomeFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config/.
std::string ConfigHomeFolder();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share/.
std::string DataHomeFolder();
// The program's own per-user data folder: vorlan/ in the data home.
std::string UserDataFolder();
// $XDG_STATE_HOME when it is an absolute path, else ~/.local/state/.
std::string StateHomeFolder();
// $XDG_RUNTIME_DIR when it is an absolute path; empty when the session has none.
std::string RuntimeFolder();
// `sub` (ending with '/') in `base`, created when missing; empty when `base` is empty or the
// folder cannot be made.
std::string MadeSubfolder(const std::string& base, const std::string& sub);
// The documents folder as xdg-user-dir names it (XDG_DOCUMENTS_DIR of user-dirs.dirs in the
// config home), else ~/Documents; created when missing. The home folder when it cannot be made.
std::string DocumentsFolder();

}  // namespace vorlan
