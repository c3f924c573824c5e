#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "timecalc/date_time.h"

namespace vorlan {

// The project's four pulse-and-pause cycles. Slot numbers above 3 are refused by every
// operation (false, no value or the empty text).
class CZyklus {
  public:
    static constexpr int kSlots = 4;
    static constexpr std::size_t kSlotBytes = 28;
    using SlotBytes = std::array<std::uint8_t, kSlotBytes>;

    // Four inactive cycles, pulse and pause 00:00:01 on 1980-01-01.
    CZyklus();

    bool IsActive(int slot) const;
    bool SetActive(int slot, bool active);
    std::optional<DateTime> Pulse(int slot) const;
    std::optional<DateTime> Pause(int slot) const;
    bool SetPulse(int slot, const DateTime& value);
    bool SetPause(int slot, const DateTime& value);
    // "%H:%M:%S", e.g. 00:01:30.
    std::string PulseText(int slot) const;
    std::string PauseText(int slot) const;

    // Raw 28-byte slot: u8 aktiv, 3 padding bytes, pulse and pause as stored date-time values.
    std::optional<SlotBytes> Slot(int slot) const;
    bool SetSlot(int slot, std::span<const std::uint8_t, kSlotBytes> bytes);
    void CopyFrom(const CZyklus& other) { m_slots = other.m_slots; }

    friend bool operator==(const CZyklus&, const CZyklus&) = default;

  private:
    struct Cycle {
        std::uint8_t aktiv = 0;
        DateTime puls;
        DateTime pause;
        friend bool operator==(const Cycle&, const Cycle&) = default;
    };
    static bool InRange(int slot) { return slot >= 0 && slot < kSlots; }

    std::array<Cycle, kSlots> m_slots;
};

}  // namespace vorlan
