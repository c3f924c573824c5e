#pragma once

#include <optional>
#include <string>
#include <vector>

#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The language dialog: the languages of LANG.TXT in a list, the active one chosen. The
// language chosen after OK; nothing after Cancel.
std::optional<std::string> ChooseLanguage(const std::vector<std::string>& languages,
                                          const std::string& active, const CVermischtes& texts,
                                          QWidget* parent = nullptr);

}  // namespace vorlan
