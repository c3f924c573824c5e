#pragma once

#include <cstdint>

#include "datakey/sim/eeprom_24cxx.h"
#include "virtual_clock.h"

namespace vorlan::emulator {

// The bit level of the key's I2C interface: turns the line changes into the byte events of the
// EEPROM and drives SDA for acknowledges and read data. SDA is open drain: the key only ever
// pulls it low or lets it go.
class I2cKeyFrontEnd {
  public:
    I2cKeyFrontEnd(Eeprom24cxx& key, const VirtualClock& clock);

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
    Eeprom24cxx::Time Now() const;

    Eeprom24cxx& m_key;
    const VirtualClock& m_clock;
    Phase m_phase = Phase::Idle;
    int m_bit = 0;
    std::uint8_t m_shift = 0;
    bool m_pullLow = false;
    bool m_masterAcked = false;
};

}  // namespace vorlan::emulator
