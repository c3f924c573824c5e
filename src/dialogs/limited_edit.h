#pragma once

#include <functional>
#include <string>

class QLineEdit;

namespace vorlan {

// Checks every change the user makes to an edit, typed or pasted, before it reaches the text:
// a change `accepts` refuses leaves the text as it was with the caret at its end, and
// `refused` is called. Texts set by the program are taken as they are, whatever their length.
// `respell`, when given, turns a change into the text the edit takes before it is checked (the
// clock's spelling of a typed umlaut); the caret stays after what was typed.
void GuardEdit(QLineEdit* edit,
               std::function<bool(const std::string& previous, const std::string& next)> accepts,
               std::function<void()> refused = {},
               std::function<std::string(const std::string&)> respell = {});

}  // namespace vorlan
