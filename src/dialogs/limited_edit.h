#pragma once

#include <functional>
#include <string>

class QLineEdit;

namespace vorlan {

// Watches what the user types into an edit: a change `accepts` refuses is taken back at once,
// the previous text restored with the caret at its end, and `refused` is called. Texts set by
// the program are taken as they are, whatever their length.
void GuardEdit(QLineEdit* edit,
               std::function<bool(const std::string& previous, const std::string& next)> accepts,
               std::function<void()> refused = {});

}  // namespace vorlan
