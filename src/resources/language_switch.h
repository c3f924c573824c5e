#pragma once

#include <string>
#include <vector>

#include "resources/program_folders.h"

namespace vorlan {

// The non-empty lines of LANG.TXT in file order; empty when the file cannot be read.
std::vector<std::string> ReadLanguageNames(const std::string& iniFolder);

// Makes `language` the active language: its text files, manual and splash pictures are copied
// over the active ones in the writable folder; a file the language lacks leaves the active one
// as it is. Every later text lookup reads the new files. A name that is not a plain folder
// name (empty, ".", "..", or with '/') is refused. False when a file could not be copied;
// `error` then holds the first failure, and the files copied before it stay copied.
bool SwitchLanguage(const ProgramFolders& folders, const std::string& language,
                    std::string* error = nullptr);

}  // namespace vorlan
