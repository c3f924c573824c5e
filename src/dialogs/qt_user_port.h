#pragma once

#include <string>

#include "project/project_file_save.h"
#include "resources/user_port.h"

class QWidget;

namespace vorlan {

// Message boxes of the program: the application name as caption (the shell sets it as the
// application's display name from the configuration), the icon the core asks for, and the text
// always as plain text, so that a text from a file ("<b>", "&") is shown as it stands.
void ShowMessageBox(QWidget* parent, const std::string& text, MessageIcon icon);
// Yes and No buttons; true for Yes.
bool AskYesNoBox(QWidget* parent, const std::string& text, MessageIcon icon);
// The same with No as the default button, for a question whose Yes destroys data.
bool AskYesNoDestructiveBox(QWidget* parent, const std::string& text, MessageIcon icon);
// Yes, No and a Cancel button with `cancelText`, as a warning; Escape and the close box cancel.
SaveAnswer AskSaveChangesBox(QWidget* parent, const std::string& text,
                             const std::string& cancelText);
// A warning whose first button (`overwriteText`) replaces a file, the other one Cancel with
// `cancelText`; Cancel is the default and Escape's answer.
bool AskOverwriteBox(QWidget* parent, const std::string& text, const std::string& overwriteText,
                     const std::string& cancelText);
void BeepSound();

// The user port on the user-interface thread. Dialog ports of the other folders derive from it
// to share the message boxes.
class QtUserPort : public virtual UserPort {
  public:
    explicit QtUserPort(QWidget* parent = nullptr) : parent_(parent) {}

    void ShowMessage(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    bool AskYesNoDestructive(const std::string& text, MessageIcon icon) override;
    void Beep() override;

    QWidget* parentWidget() const { return parent_; }
    void setParentWidget(QWidget* parent) { parent_ = parent; }

  private:
    QWidget* parent_;
};

}  // namespace vorlan
