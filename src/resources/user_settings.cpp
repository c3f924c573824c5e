#include "resources/user_settings.h"

#include <algorithm>
#include <vector>

#include "resources/folder_paths.h"
#include "resources/ini_file.h"
#include "resources/language_switch.h"
#include "resources/xdg_folders.h"

namespace vorlan {

namespace {

// The per-user copy first: where it exists, the program folder's files were never written.
std::vector<std::string> OldIniFolders(const ProgramFolders& folders) {
    std::vector<std::string> old;
    if (const std::string copy = OldUserIniFolder(); IsDirectory(copy))
        old.push_back(copy);
    old.push_back(folders.IniFolder());
    return old;
}

// Keeps a value found at an old place; a profile that cannot be written only means that the
// old place is read again at the next start.
std::string Kept(UserProfile& profile, std::string_view key, std::string value) {
    if (!value.empty())
        profile.WriteText(key, value);
    return value;
}

}  // namespace

std::string OldUserIniFolder() {
    const std::string data = UserDataFolder();
    return data.empty() ? std::string() : data + "INI/";
}

std::string UserLanguage(const ProgramFolders& folders, UserProfile& profile) {
    const std::vector<std::string> names = ReadLanguageNames(folders.IniFolder());
    const auto listed = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (std::string chosen = profile.ReadText(profile_key::Language); listed(chosen))
        return chosen;
    for (const std::string& old : OldIniFolders(folders)) {
        if (std::string active = ActiveLanguage(old); listed(active))
            return Kept(profile, profile_key::Language, std::move(active));
    }
    return names.empty() ? std::string() : names.front();
}

std::string UserProjectFolder(const ProgramFolders& folders, UserProfile& profile) {
    if (std::string chosen = profile.ReadText(profile_key::ProjectFolder); !chosen.empty())
        return chosen;
    for (const std::string& old : OldIniFolders(folders)) {
        if (std::string folder = ReadIniValue(ResolveInFolder(old, "CONFIG.INI"), "PATH", "SLPATH");
            !folder.empty()) {
            return Kept(profile, profile_key::ProjectFolder, std::move(folder));
        }
    }
    return {};
}

}  // namespace vorlan
