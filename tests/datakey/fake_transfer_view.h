#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "datakey/transfer_view.h"

namespace vorlan::test {

// Records what the transfer sequence shows. Messages may arrive from the worker, so every
// record is taken under a lock.
class FakeTransferView : public TransferView {
  public:
    void ShowMessage(const std::string& text, MessageIcon icon) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
        m_errorIcons += icon == MessageIcon::Error ? 1 : 0;
    }
    bool AskYesNo(const std::string&, MessageIcon) override { return true; }
    void Beep() override {}

    void SetStartButtonText(const std::string& text) override { Set(m_button, text); }
    void SetStatusLine(const std::string& text) override { Set(m_status, text); }
    void SetLamps(int state) override {
        std::lock_guard lock(m_mutex);
        m_lamps.push_back(state);
    }
    void ResetProgress() override { Set(m_progress, 0); }
    void StepProgress() override {
        std::lock_guard lock(m_mutex);
        m_progress = m_progress >= 100 ? 1 : m_progress + 1;
        ++m_steps;
    }
    void StartTimer() override { Set(m_timer, true); }
    void StopTimer() override { Set(m_timer, false); }
    void EnableOk() override { Set(m_okEnabled, true); }

    std::vector<std::string> Messages() const { return Get(m_messages); }
    int ErrorIcons() const { return Get(m_errorIcons); }
    std::string Button() const { return Get(m_button); }
    std::string Status() const { return Get(m_status); }
    std::vector<int> Lamps() const { return Get(m_lamps); }
    int Steps() const { return Get(m_steps); }
    bool TimerRunning() const { return Get(m_timer); }
    bool OkEnabled() const { return Get(m_okEnabled); }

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
    std::string m_button, m_status;
    std::vector<int> m_lamps;
    int m_progress = 0;
    int m_steps = 0;
    bool m_timer = false;
    bool m_okEnabled = false;
};

}  // namespace vorlan::test
