#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "datakey/transfer_sequence.h"
#include "datakey/write_log.h"

namespace vorlan {

// What the transfer dialog shows of a run of writes beyond the transfer itself.
class KeyRunView {
  public:
    virtual ~KeyRunView() = default;
    // "Nächsten Datenschlüssel schreiben" can be chosen, or not.
    virtual void OfferNextKey(bool offered) = 0;
};

// Where the writes of a dialog are logged; no path: not at all.
struct WriteLogSettings {
    std::string path;
    std::string header;  // the first line of a new log
    std::string file;    // the project file, as the log names it
    std::string clock;
};

// The writes of one transfer dialog in write mode: every write is logged, and after a
// verified write the same image can go onto one key after another. For the next key the run
// waits until the key written is taken out and another one answers, then writes and verifies
// it, counting the keys that succeeded. A key that fails is named by its number, and the run
// goes on with the next only when the user says so.
//
// Waiting happens on a worker that probes the adapter every `poll`; while it waits no transfer
// runs, and StopWaiting (or the destructor) ends it before the dialog resets the adapter. The
// write of the next key is started on the dialog's thread. Everything else runs there too.
class KeyWriteRun {
  public:
    KeyWriteRun(TransferSequence& sequence, AdapterLibrary& library, TransferView& view,
                KeyRunView& runView, const CVermischtes& texts, const TransferSettings& settings,
                WriteLogSettings log,
                std::chrono::milliseconds poll = std::chrono::milliseconds(100));
    ~KeyWriteRun();
    KeyWriteRun(const KeyWriteRun&) = delete;
    KeyWriteRun& operator=(const KeyWriteRun&) = delete;

    // "Nächsten Datenschlüssel schreiben": false while a transfer runs or the run waits, or
    // before a key was written.
    bool StartNextKey();
    void StopWaiting();
    bool Waiting() const { return m_waiting.load(); }

    // The number of the key written last or being written (1 for the first).
    int KeyNumber() const { return m_keyNumber; }
    int Verified() const { return m_verified; }
    const std::vector<int>& FailedKeys() const { return m_failed; }
    // "3 Datenschlüssel beschrieben und geprüft".
    std::string CountText() const;

  private:
    void WriteEnded();
    void Log();
    void Wait();
    bool KeyAnswers();
    void WriteNextKey();
    std::string Text(const char* key) const;

    TransferSequence& m_sequence;
    AdapterLibrary& m_library;
    TransferView& m_view;
    KeyRunView& m_runView;
    const CVermischtes& m_texts;
    const TransferSettings m_settings;
    const WriteLogSettings m_log;
    const std::chrono::milliseconds m_poll;

    int m_keyNumber = 1;
    int m_verified = 0;
    std::vector<int> m_failed;
    std::optional<DataKeyImage> m_image;  // the image of the first verified key

    std::atomic<bool> m_waiting = false;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_worker;
};

}  // namespace vorlan
