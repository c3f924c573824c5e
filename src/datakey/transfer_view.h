#pragma once

#include <functional>
#include <string>

#include "resources/user_port.h"

namespace vorlan {

// Lamp states of the transfer dialog: the red lamp shows a key that answers and is not busy,
// the green lamp a running transfer.
inline constexpr int kLampsOff = 0;
inline constexpr int kLampKeyPresent = 1;
inline constexpr int kLampRunning = 2;
inline constexpr int kLampsBoth = 3;

// What the transfer sequence shows in its dialog. The dialog methods are called on the
// user-interface thread only; the messages of the user port may also come from the transfer
// worker (a failing pin-state sequence) and are then to be marshalled by the dialog. The worker
// reaches the dialog methods only through RunOnViewThread and PostToViewThread.
class TransferView : public UserPort {
  public:
    virtual void SetStartButtonText(const std::string& text) = 0;
    virtual void SetStatusLine(const std::string& text) = 0;
    virtual void SetLamps(int state) = 0;
    // Progress bar: the share of the transfer done, 0..100.
    virtual void SetProgress(int percent) = 0;
    // OK becomes the enabled default button with the focus.
    virtual void EnableOk() = 0;
    // The start button and Cancel, which do nothing while a transfer runs and its outcome is
    // being shown.
    virtual void EnableStartAndCancel(bool enabled) = 0;
    // Runs `call` on the dialog's thread and returns once it has run, or without running it
    // when the dialog is going away.
    virtual void RunOnViewThread(const std::function<void()>& call) = 0;
    // Queues `call` to run on the dialog's thread after the calls before it, without waiting
    // for it; dropped when the dialog is going away.
    virtual void PostToViewThread(std::function<void()> call) = 0;
};

}  // namespace vorlan
