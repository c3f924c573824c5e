#pragma once

#include <functional>
#include <string>

class QLineEdit;

namespace vorlan {

// Checks every change the user makes to an edit, typed or pasted, before it reaches the text:
// a change `accepts` refuses leaves the text as it was with the caret at its end, and
// `refused` is called. Texts set by the program are taken as they are, whatever their length.
void GuardEdit(QLineEdit* edit,
               std::function<bool(const std::string& previous, const std::string& next)> accepts,
               std::function<void()> refused = {});

}  // namespace vorlan
