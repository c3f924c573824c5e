/*
 * Settles which folder projects are kept in and whether it can be written to. A configured path
 * comes first, then the documents folder, then the per-user data folder. A refusal to choose and a
 * chosen folder are kept under separate profile keys, so storing a folder leaves the refusal in
 * place.
 */
#include "resources/project_folder.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "resources/file_failure.h"
#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/text_rules.h"
#include "resources/xdg_folders.h"

namespace vorlan {

std::string ProjectFolderFromSetting(const std::string& slPath) {
    if (!slPath.empty())
        return WithTrailingSlash(slPath);
    if (std::string documents = DocumentsFolder(); !documents.empty())
        return documents;
    return UserDataFolder();
}

bool OfferProjectFolderChoice(const CVermischtes& texts, UserPort& port, UserProfile& profile) {
    // An absent value counts as 0, so a profile without this key leads to the question.
    if (profile.ReadInt(profile_key::ProjectFolderDeclined).value_or(0) != 0)
        return false;
    const std::string question = texts.GetString("PROMPTS", "2") + "\n" +
                                 texts.GetString("PROMPTS", "3") + "\n\n" +
                                 texts.GetString("PROMPTS", "4");
    if (port.AskYesNo(question, MessageIcon::Information))
        return true;
    // A profile that cannot be written asks again at the next start; nothing else is lost.
    profile.WriteInt(profile_key::ProjectFolderDeclined, 1);
    return false;
}

std::string ProjectFolderBrowserTitle(const CVermischtes& texts, const UserProfile& profile,
                                      const std::string& projektOrdner) {
    const std::string chosen = profile.ReadText(profile_key::ProjectFolder);
    return texts.GetString("PROMPTS", "1") + "\n" + (chosen.empty() ? projektOrdner : chosen);
}

std::optional<std::string> FolderWriteProblem(const std::string& folder) {
    if (!IsDirectory(folder))
        return SystemErrorText(PathExists(folder) ? ENOTDIR : ENOENT);
    // Creating a file in a folder takes write and search permission together. The reason is read
    // from errno at once, before another call can change it.
    if (::access(folder.c_str(), W_OK | X_OK) == 0)
        return std::nullopt;
    return SystemErrorText(errno);
}

void ReportSettingsFailure(const std::string& systemText, const CVermischtes& texts,
                           UserPort& port) {
    static std::atomic<bool> reported{false};
    // The exchange sets the flag and returns its former value in one step, so of several threads
    // arriving together just one shows the message.
    if (reported.exchange(true))
        return;
    port.ShowMessage(
        WithArguments(texts.GetString("DATEI", "29"), {FailureReason(systemText, texts)}),
        MessageIcon::Warning);
}

bool StoreProjectFolder(UserProfile& profile, const std::string& folder, std::string& projektOrdner,
                        std::string* error) {
    // The slash goes into projektOrdner alone; the profile gets the path as given.
    projektOrdner = WithTrailingSlash(folder);
    return profile.WriteText(profile_key::ProjectFolder, folder, error);
}

}  // namespace vorlan
