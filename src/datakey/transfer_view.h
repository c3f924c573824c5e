#pragma once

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
// worker (a failing pin-state sequence) and are then to be marshalled by the dialog.
class TransferView : public UserPort {
  public:
    virtual void SetStartButtonText(const std::string& text) = 0;
    virtual void SetStatusLine(const std::string& text) = 0;
    virtual void SetLamps(int state) = 0;
    // Progress bar: back to 0; one step forward, starting over past the end.
    virtual void ResetProgress() = 0;
    virtual void StepProgress() = 0;
    // The 100 ms progress timer that calls TransferSequence::OnTick.
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    virtual void EnableOk() = 0;
};

}  // namespace vorlan
