/*
 * Takes the user's place in tests: messages and questions go into one list in the order they
 * arrive, and each question is answered Yes at once.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "resources/user_port.h"

namespace vorlan::test {

// Records the messages shown; safe to call from the transfer worker.
class FakeUserPort : public UserPort {
  public:
    void ShowMessage(const std::string& text, MessageIcon) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
    }
    bool AskYesNo(const std::string& text, MessageIcon) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
        return true;
    }
    void Beep() override {}

    // Hands out a copy made under the lock, so a test can look through it while the worker adds
    // more.
    std::vector<std::string> Messages() const {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

  private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

}  // namespace vorlan::test
