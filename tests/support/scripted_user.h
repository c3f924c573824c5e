#pragma once

// The user of the core's messages and questions, played by a script: questions take the next
// scripted answer; everything shown is recorded. Safe to call from the transfer worker.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "resources/user_port.h"
#include "support/helper_failure.h"

namespace vorlan::test {

// What a question beyond the script does.
enum class Unscripted {
    Fails,     // the test fails (FailFromHelper); the question gets No
    AnswersNo  // the question is noted in `unscripted` and gets No
};

class ScriptedUser : public virtual UserPort {
  public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        bool question;
        // A question whose Yes destroys data (asked with No as the default answer).
        bool destructive = false;
    };

    explicit ScriptedUser(Unscripted whenUnscripted = Unscripted::Fails)
        : m_whenUnscripted(whenUnscripted) {}

    std::deque<bool> answers;
    // Answers the questions beyond `answers`, before they count as unscripted.
    std::function<bool()> decide;
    // Called while a question is open, before it is answered.
    std::function<void()> duringQuestion;
    std::vector<Shown> shown;
    std::vector<std::string> unscripted;
    int beeps = 0;

    void ShowMessage(const std::string& text, MessageIcon icon) override {
        std::lock_guard lock(m_mutex);
        shown.push_back({text, icon, false});
    }
    bool AskYesNo(const std::string& text, MessageIcon icon) override {
        return Answer({text, icon, true});
    }
    bool AskYesNoDestructive(const std::string& text, MessageIcon icon) override {
        return Answer({text, icon, true, true});
    }
    void Beep() override {
        std::lock_guard lock(m_mutex);
        ++beeps;
    }

    // Texts of everything shown, in order.
    std::vector<std::string> Messages() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> texts;
        for (const Shown& s : shown)
            texts.push_back(s.text);
        return texts;
    }
    int Questions() const {
        std::lock_guard lock(m_mutex);
        int count = 0;
        for (const Shown& s : shown)
            count += s.question ? 1 : 0;
        return count;
    }
    bool Showed(const std::string& text) const {
        std::lock_guard lock(m_mutex);
        for (const Shown& s : shown) {
            if (s.text == text)
                return true;
        }
        return false;
    }

  protected:
    // A request beyond the script, from this port or a port derived from it.
    void NoteUnscripted(const std::string& what) {
        unscripted.push_back(what);
        if (m_whenUnscripted == Unscripted::Fails)
            FailFromHelper("unscripted question: " + what);
    }

  private:
    bool Answer(Shown question) {
        {
            std::lock_guard lock(m_mutex);
            shown.push_back(question);
        }
        if (duringQuestion)
            duringQuestion();
        std::lock_guard lock(m_mutex);
        if (!answers.empty()) {
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        }
        if (decide)
            return decide();
        NoteUnscripted(question.text);
        return false;
    }

    Unscripted m_whenUnscripted;
    mutable std::mutex m_mutex;
};

}  // namespace vorlan::test
