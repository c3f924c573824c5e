#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "datakey/sim/eeprom_24cxx.h"
#include "virtual_clock.h"

namespace vorlan::emulator {

// How a worn key fails.
struct KeyFaults {
    // The key refuses the data bytes of a page write at this memory address / 32, as a
    // write-protected part does.
    std::optional<std::size_t> refusedPage{};
    // The byte at this memory address reads back with bit 0 flipped.
    std::optional<std::size_t> weakByte{};
};

// The bit level of the key's I2C interface: turns the line changes into the byte events of the
// EEPROM and drives SDA for acknowledges and read data. SDA is open drain: the key only ever
// pulls it low or lets it go.
class I2cKeyFrontEnd {
  public:
    I2cKeyFrontEnd(Eeprom24cxx& key, const VirtualClock& clock, KeyFaults faults = {});

    void OnStart();
    void OnStop();
    // SCL rose; `sda` is the line level the key samples.
    void OnClockRise(bool sda);
    // SCL fell: the key may change what it drives.
    void OnClockFall();

    bool PullsSdaLow() const { return m_pullLow; }

  private:
    enum class Phase { Idle, Receive, Acknowledge, Transmit, MasterAcknowledge };

    void BeginTransmit();
    // The key's answer to a received byte, with the faults applied.
    bool Receive(std::uint8_t byte);
    Eeprom24cxx::Time Now() const;

    Eeprom24cxx& m_key;
    const VirtualClock& m_clock;
    const KeyFaults m_faults;
    // Bytes received since the START, the memory address they set and the next address read.
    std::size_t m_received = 0;
    std::size_t m_address = 0;
    std::size_t m_readPointer = 0;
    Phase m_phase = Phase::Idle;
    int m_bit = 0;
    std::uint8_t m_shift = 0;
    bool m_pullLow = false;
    bool m_masterAcked = false;
};

}  // namespace vorlan::emulator
