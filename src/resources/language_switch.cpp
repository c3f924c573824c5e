/*
 * Lists the languages named in LANG.TXT, finds which of them the INI folder's own STRINGS.TXT
 * belongs to, and switches the active one. Each listed name doubles as the name of a subfolder
 * holding that language's files.
 */
#include "resources/language_switch.h"

#include <algorithm>
#include <cerrno>

#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/folder_paths.h"
#include "resources/text_rules.h"

namespace vorlan {

std::vector<std::string> ReadLanguageNames(const std::string& iniFolder) {
    std::vector<std::string> names;
    std::string content;
    if (ReadFileBytes(ResolveInFolder(iniFolder, "LANG.TXT"), content) != ReadStatus::Ok) {
        return names;
    }
    std::size_t begin = 0;
    while (begin < content.size()) {
        const auto feed = content.find('\n', begin);
        const std::string_view line = Trim(std::string_view(content).substr(
            begin, feed == std::string::npos ? std::string::npos : feed - begin));
        // Stored as UTF-8, the form in which names are later resolved as folders and compared.
        if (!line.empty())
            names.push_back(Cp1252ToUtf8(line));
        begin = feed == std::string::npos ? content.size() : feed + 1;
    }
    return names;
}

std::string ActiveLanguage(const std::string& iniFolder) {
    std::string active;
    if (ReadFileBytes(ResolveInFolder(iniFolder, "STRINGS.TXT"), active) != ReadStatus::Ok)
        return {};
    // LANG.TXT order decides when two languages have identical texts. A language whose file cannot
    // be read is passed over, even if the active file is empty.
    for (const std::string& language : ReadLanguageNames(iniFolder)) {
        std::string own;
        if (ReadFileBytes(ResolveInFolder(iniFolder, language + "/STRINGS.TXT"), own) ==
                ReadStatus::Ok &&
            own == active) {
            return language;
        }
    }
    return {};
}

bool SwitchLanguage(ProgramFolders& folders, const std::string& language, UserProfile& profile,
                    std::string* error) {
    const std::vector<std::string> names = ReadLanguageNames(folders.IniFolder());
    // The comparison is exact, so a name differing only in case is refused.
    if (std::find(names.begin(), names.end(), language) == names.end()) {
        if (error)
            *error = SystemErrorText(EINVAL);
        return false;
    }
    // The profile is written first, so a failed write leaves folders.language as it was.
    if (!profile.WriteText(profile_key::Language, language, error))
        return false;
    folders.language = language;
    return true;
}

}  // namespace vorlan
