/*
 * Settles which folder projects live in, words the questions about it and stores the answer. The
 * profile holds the folder as it was given, while the running program's copy gets its closing '/'
 * on the way in, both at start-up and after a new choice.
 */
#include "resources/project_folder.h"

#include "resources/folder_paths.h"
#include "resources/xdg_folders.h"

namespace vorlan {

std::string ProjectFolderFromSetting(const std::string& slPath) {
    if (!slPath.empty())
        return WithTrailingSlash(slPath);
    // Both fallbacks are passed on unchanged, so they have to end with '/' already.
    if (std::string documents = DocumentsFolder(); !documents.empty())
        return documents;
    return UserDataFolder();
}

bool OfferProjectFolderChoice(const CVermischtes& texts, UserPort& port) {
    const std::string question = texts.GetString("PROMPTS", "2") + "\n" +
                                 texts.GetString("PROMPTS", "3") + "\n\n" +
                                 texts.GetString("PROMPTS", "4");
    return port.AskYesNo(question, MessageIcon::Information);
}

std::string ProjectFolderBrowserTitle(const CVermischtes& texts, const UserProfile& profile) {
    return texts.GetString("PROMPTS", "1") + "\n" + profile.ReadText(profile_key::ProjectFolder);
}

bool StoreProjectFolder(UserProfile& profile, const std::string& folder, std::string& projektOrdner,
                        std::string* error) {
    // The profile is written first, so a failed write leaves the running program on its old
    // folder.
    if (!profile.WriteText(profile_key::ProjectFolder, folder, error))
        return false;
    projektOrdner = WithTrailingSlash(folder);
    return true;
}

}  // namespace vorlan
