#pragma once

#include <chrono>

namespace vorlan::emulator {

// The time of the emulated world. It moves only when the emulated hardware spends time (bus
// clocks, USB turn-arounds) or someone sleeps, so runs are repeatable to the nanosecond.
class VirtualClock {
  public:
    std::chrono::nanoseconds Now() const { return m_now; }
    void Advance(std::chrono::nanoseconds duration) { m_now += duration; }

  private:
    std::chrono::nanoseconds m_now{0};
};

}  // namespace vorlan::emulator
