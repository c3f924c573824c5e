/*
 * Replaces the real user in tests: a test fills the answers, runs the code and then inspects what
 * was recorded. Messages and questions share one list, which keeps their relative order, while
 * beeps are only counted.
 */
#pragma once

// A scripted user: answers questions in the order given and records everything shown.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/user_port.h"

namespace vorlan::testing {

class FakeUserPort : public virtual UserPort {
  public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        bool question;
    };

    std::deque<bool> answers;
    std::vector<Shown> shown;
    int beeps = 0;

    void ShowMessage(const std::string& text, MessageIcon icon) override {
        shown.push_back({text, icon, false});
    }
    bool AskYesNo(const std::string& text, MessageIcon icon) override {
        shown.push_back({text, icon, true});
        // The question is already recorded at this point, so it can be inspected after the throw.
        // Running out of answers is an error, not a silent yes or no.
        if (answers.empty())
            throw std::logic_error("unexpected question: " + text);
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep() override { ++beeps; }
};

}  // namespace vorlan::testing
