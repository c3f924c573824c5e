#pragma once

#include <string>
#include <vector>

#include "resources/user_port.h"

namespace vorlan::test {

// Records the messages the evaluation shows; the evaluation never asks anything.
class RecordingPort : public UserPort {
  public:
    void ShowMessage(const std::string& text, MessageIcon) override { messages.push_back(text); }
    bool AskYesNo(const std::string& text, MessageIcon) override {
        messages.push_back(text);
        return false;
    }
    void Beep() override {}

    std::vector<std::string> messages;
};

}  // namespace vorlan::test
