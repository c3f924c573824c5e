#pragma once

#include <string>

#include "resources/program_folders.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The language dialog: the languages of LANG.TXT in a list. OK copies the chosen language's
// texts, manual and splash pictures over the active ones (into the per-user copy when the
// program folder is read-only) and then says so in the new language. When a file cannot be
// copied, the reason is shown instead. True when the language was switched.
bool ChooseLanguage(const ProgramFolders& folders, const CVermischtes& texts,
                    const std::string& appName, QWidget* parent = nullptr);

}  // namespace vorlan
