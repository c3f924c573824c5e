#pragma once

#include <string>
#include <vector>

#include "resources/user_port.h"

namespace vorlan::cli {

// Messages of the core: a refusal becomes the command's error, anything else a warning on
// standard error. No command flow asks the user; a question is answered "no", which never
// overwrites or discards anything.
class CliPort : public UserPort {
  public:
    void ShowMessage(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    void Beep() override {}

    // Throws the last message as the command's error (status 1), or `fallback` when there is
    // none.
    [[noreturn]] void Refuse(const std::string& fallback) const;
    // A long project may be refused entry by entry; the same warning is told once, counted.
    void PrintWarnings();

  private:
    std::vector<std::string> m_messages;
};

}  // namespace vorlan::cli
