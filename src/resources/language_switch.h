#pragma once

#include <string>
#include <vector>

#include "resources/program_folders.h"
#include "resources/user_profile.h"

namespace vorlan {

// The non-empty lines of LANG.TXT in file order; empty when the file cannot be read.
std::vector<std::string> ReadLanguageNames(const std::string& iniFolder);

// The language whose texts lie in the INI folder itself: the LANG.TXT language whose
// STRINGS.TXT equals the folder's STRINGS.TXT byte for byte; empty when none does. Earlier
// versions switched languages by copying a language's files there.
std::string ActiveLanguage(const std::string& iniFolder);

// Makes `language` the active language of `folders` and keeps it in the user's profile; the
// program folder is not written. Only a language LANG.TXT lists is taken; otherwise, or when
// the profile cannot be written, nothing changes and `error` holds the reason.
bool SwitchLanguage(ProgramFolders& folders, const std::string& language, UserProfile& profile,
                    std::string* error = nullptr);

}  // namespace vorlan
