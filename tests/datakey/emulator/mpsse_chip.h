#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "datakey/ftdi/usb_link.h"
#include "datakey/sim/eeprom_24cxx.h"
#include "i2c_key_front_end.h"
#include "virtual_clock.h"

namespace vorlan::emulator {

// One emulated adapter: what is plugged in and how it behaves.
struct EmulatedAdapter {
    std::string description = "Vorlan USB Adapter";
    FtdiChip chip = FtdiChip::FT2232D;
    bool descriptionReadable = true;
    bool keyPresent = true;
    std::uint8_t keyChipSelect = 0;
    std::chrono::microseconds writeCycle{5000};
    KeyFaults keyFaults{};
};

// The adapter's own lines (everything but the I2C pins) at one moment.
struct OwnLines {
    std::uint8_t lowValue = 0;
    std::uint8_t lowDirection = 0;
    std::uint8_t highValue = 0;
    std::uint8_t highDirection = 0;
    auto operator<=>(const OwnLines&) const = default;
};

// Channel A of an FTDI chip in MPSSE mode with an I2C EEPROM on its pins (ADBUS0 SCL,
// ADBUS1/ADBUS2 SDA out/in, pull-ups on both lines). It interprets the command bytes the host
// writes, moves the lines, lets the key react at every clock edge and queues the replies the
// way the chip does: readable at once after "send immediate", else only when the latency
// timer runs out. Whatever a real chip or key would object to is recorded as a fault: bus
// timing below Fast-mode limits, SCL and SDA changing in one step, the adapter driving SDA
// high against the key (on the FT232H at any moment, since its drive-only-zero mode avoids it;
// on the push-pull chips beyond the one command that releases the line), commands the chip
// does not know or that are not modelled, a reply backlog beyond the chip's receive buffer,
// bytes written outside MPSSE mode.
class MpsseChip {
  public:
    MpsseChip(EmulatedAdapter config, VirtualClock& clock);

    // --- USB side
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode);
    bool Purge();
    int Write(std::span<const std::uint8_t> bytes);
    int Read(std::span<std::uint8_t> bytes);
    // The host closed its handle.
    void Close();

    // --- test controls
    // The next `count` reads fail as a broken USB transfer does.
    void FailReads(int count) { m_failReads = count; }
    // The replies of the next write are lost.
    void LoseNextReplies() { m_loseReplies = true; }

    // --- inspection
    const EmulatedAdapter& Config() const { return m_config; }
    Eeprom24cxx* Key() { return m_key ? &*m_key : nullptr; }
    const std::vector<std::string>& Faults() const { return m_faults; }
    std::size_t UsbWrites() const { return m_usbWrites; }
    // The adapter's own lines at every START condition.
    const std::set<OwnLines>& OwnLinesAtStarts() const { return m_ownLinesAtStarts; }
    OwnLines CurrentOwnLines() const;
    std::uint32_t Divisor() const { return m_divisor; }

  private:
    void Fault(std::string text);
    // Runs the complete commands of the pending bytes; false when replies were left without a
    // "send immediate" behind them.
    bool Execute();
    // Length of the command at the front of the pending bytes; 0 when incomplete, nullopt when
    // it cannot be known (unmodelled command).
    std::optional<std::size_t> CommandLength() const;
    void Run(std::span<const std::uint8_t> command);
    bool KnownSetting(std::uint8_t opcode) const;

    void SetLowByte(std::uint8_t value, std::uint8_t direction);
    void ChangeLines(std::uint8_t value, std::uint8_t direction);
    // Records `fault` unless `condition` holds, while the bus rules are checked.
    void Check(bool condition, const char* fault);
    void CheckTime(std::chrono::nanoseconds time, std::chrono::nanoseconds minimum,
                   const char* what);
    void ClockBit(std::optional<bool> out, bool& in);
    std::chrono::nanoseconds HalfPeriod() const;

    // After every command: the adapter driving SDA high while the key pulls it low.
    void CheckContention();
    // Commands that may end with SDA driven against the key before it counts as a fault.
    int ContentionAllowed() const;

    bool Scl() const;
    bool MasterDrivesSdaHigh() const;
    bool Sda() const;
    bool DataIn() const;

    EmulatedAdapter m_config;
    VirtualClock& m_clock;
    std::optional<Eeprom24cxx> m_key;
    std::unique_ptr<I2cKeyFrontEnd> m_frontEnd;

    std::uint8_t m_bitMode = 0;
    std::vector<std::uint8_t> m_pending;
    std::deque<std::uint8_t> m_replies;
    std::chrono::nanoseconds m_repliesReadyAt{0};
    // The bus rules are checked from the I2C master's synchronisation until the handle is
    // closed; the pin-state sequences move the same lines without caring for I2C.
    bool m_checking = false;

    std::uint8_t m_lowValue = 0, m_lowDirection = 0, m_highValue = 0, m_highDirection = 0;
    std::uint32_t m_divisor = 0;
    bool m_divideBy5 = true;
    bool m_threePhase = false;
    bool m_loopback = false;
    // Low-byte pins in drive-only-zero mode (FT232H): a 1 leaves them to the pull-up.
    std::uint8_t m_driveZeroOnly = 0;
    // Commands in a row that ended with the adapter and the key driving SDA apart.
    int m_contendedCommands = 0;

    std::chrono::nanoseconds m_lastSclChange{0};
    std::chrono::nanoseconds m_lastSdaChange{0};

    int m_failReads = 0;
    bool m_loseReplies = false;
    std::size_t m_usbWrites = 0;
    std::vector<std::string> m_faults;
    std::set<OwnLines> m_ownLinesAtStarts;
};

}  // namespace vorlan::emulator
