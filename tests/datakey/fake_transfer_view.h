#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "datakey/transfer_view.h"

namespace vorlan::test {

// Records what the transfer sequence shows; the worker's calls for the dialog's thread run on
// the worker. Messages may arrive from the worker, so every record is taken under a lock. Each
// question takes the next of `answers`, Yes when none is left.
class FakeTransferView : public TransferView {
  public:
    void ShowMessage(const std::string& text, MessageIcon icon) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
        m_errorIcons += icon == MessageIcon::Error ? 1 : 0;
    }
    bool AskYesNo(const std::string& text, MessageIcon) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep() override {}

    void SetStartButtonText(const std::string& text) override { Set(m_button, text); }
    void SetStatusLine(const std::string& text) override {
        std::lock_guard lock(m_mutex);
        m_statuses.push_back(text);
    }
    void SetLamps(int state) override {
        std::lock_guard lock(m_mutex);
        m_lamps.push_back(state);
    }
    void SetProgress(int percent) override {
        std::lock_guard lock(m_mutex);
        m_progress.push_back(percent);
    }
    void EnableOk() override { Set(m_okEnabled, true); }
    void EnableStartAndCancel(bool enabled) override { Set(m_startAndCancelEnabled, enabled); }
    void RunOnViewThread(const std::function<void()>& call) override { call(); }
    void PostToViewThread(std::function<void()> call) override { call(); }

    std::vector<std::string> Messages() const { return Get(m_messages); }
    int ErrorIcons() const { return Get(m_errorIcons); }
    std::string Button() const { return Get(m_button); }
    // The status line as it stands, and every text it showed in order. A test that must not
    // race the worker asserts the order after Wait(), not what the line shows meanwhile.
    std::string Status() const {
        std::lock_guard lock(m_mutex);
        return m_statuses.empty() ? std::string() : m_statuses.back();
    }
    std::vector<std::string> Statuses() const { return Get(m_statuses); }
    std::vector<int> Lamps() const { return Get(m_lamps); }
    // Every value the progress bar was set to.
    std::vector<int> Progress() const { return Get(m_progress); }
    bool OkEnabled() const { return Get(m_okEnabled); }
    bool StartAndCancelEnabled() const { return Get(m_startAndCancelEnabled); }

    std::deque<bool> answers;

  private:
    template <typename T, typename V>
    void Set(T& field, const V& value) {
        std::lock_guard lock(m_mutex);
        field = value;
    }
    template <typename T>
    T Get(const T& field) const {
        std::lock_guard lock(m_mutex);
        return field;
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
    int m_errorIcons = 0;
    std::string m_button;
    std::vector<std::string> m_statuses;
    std::vector<int> m_lamps;
    std::vector<int> m_progress;
    bool m_okEnabled = false;
    bool m_startAndCancelEnabled = true;
};

}  // namespace vorlan::test
