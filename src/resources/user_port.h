#pragma once

#include <string>

namespace vorlan {

// Icon of a message box.
enum class MessageIcon { None, Information, Warning, Error };

// Everything the core has to tell or ask the user goes through this port. The GUI implements
// it with Qt dialogs (marshalled to its own thread when called from the transfer worker);
// tests implement it with a scripted fake that answers in order and records what was shown.
// Larger interactions (editor dialogs, wizard pages, file names) are separate ports that
// derive from this one in the folder that needs them.
class UserPort {
  public:
    virtual ~UserPort() = default;

    // A message box with an OK button.
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;

    // A message box with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const std::string& text, MessageIcon icon) = 0;

    // The same for a question whose Yes destroys or overwrites data: No is the default answer,
    // so that a hasty Enter keeps the data. Ports without a default button ask as AskYesNo.
    virtual bool AskYesNoDestructive(const std::string& text, MessageIcon icon) {
        return AskYesNo(text, icon);
    }

    // The short warning sound of refused input.
    virtual void Beep() = 0;
};

}  // namespace vorlan
