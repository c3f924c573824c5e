/*
 * Follows the I2C lines as a state machine between the bus and the EEPROM model. After a START,
 * eight clock rises shift a byte in, the next fall hands it over and answers it, and the fall
 * after that goes on to receiving or to sending. While sending, the master's acknowledge decides
 * whether another byte follows. Apart from START and STOP, which release SDA, the key changes its
 * output only on a falling clock.
 */
#include "i2c_key_front_end.h"

namespace vorlan::emulator {

namespace {

constexpr std::size_t kKeyPageSize = 32;
// Wraps the read address, 4095 + 1 becoming 0; this works only for a power of two.
constexpr std::size_t kKeyAddressMask = 4096 - 1;

}  // namespace

I2cKeyFrontEnd::I2cKeyFrontEnd(Eeprom24cxx& key, const VirtualClock& clock, KeyFaults faults)
    : m_key(key), m_clock(clock), m_faults(faults) {}

// Byte 0 after a START is the control byte, 1 and 2 the address, later ones data. The address is
// tracked here for the faults: 0x01 then 0x80 gives 0x0180, or 384, in page 12. A refused data
// byte never reaches the EEPROM.
bool I2cKeyFrontEnd::Receive(std::uint8_t byte) {
    const std::size_t index = m_received++;
    if (index == 1)
        m_address = static_cast<std::size_t>(byte) << 8;
    else if (index == 2)
        m_address |= byte;
    else if (index >= 3 && m_faults.refusedPage &&
             m_address / kKeyPageSize == *m_faults.refusedPage)
        return false;
    const bool ack = m_key.Write(byte, Now());
    // Bit 0 of the control byte asks for a read. The address survives a repeated START, so the
    // read begins where the preceding address bytes pointed.
    if (ack && index == 0 && (byte & 0x01))
        m_readPointer = m_address;
    return ack;
}

Eeprom24cxx::Time I2cKeyFrontEnd::Now() const {
    return std::chrono::duration_cast<Eeprom24cxx::Time>(m_clock.Now());
}

void I2cKeyFrontEnd::OnStart() {
    m_key.Start();
    m_received = 0;
    m_phase = Phase::Receive;
    m_bit = 0;
    m_shift = 0;
    m_pullLow = false;
}

void I2cKeyFrontEnd::OnStop() {
    m_key.Stop(Now());
    m_phase = Phase::Idle;
    m_pullLow = false;
}

void I2cKeyFrontEnd::OnClockRise(bool sda) {
    switch (m_phase) {
        case Phase::Receive:
            m_shift = static_cast<std::uint8_t>(m_shift << 1 | (sda ? 1 : 0));
            ++m_bit;
            break;
        case Phase::MasterAcknowledge:
            m_masterAcked = !sda;
            break;
        case Phase::Idle:
        case Phase::Acknowledge:
        case Phase::Transmit:
            break;
    }
}

// Runs on a falling clock, so the top bit must be on the line at once for the next rise.
void I2cKeyFrontEnd::BeginTransmit() {
    m_shift = m_key.Read();
    if (m_faults.weakByte && m_readPointer == *m_faults.weakByte)
        m_shift ^= 0x01;
    m_readPointer = (m_readPointer + 1) & kKeyAddressMask;
    m_bit = 0;
    m_phase = Phase::Transmit;
    m_pullLow = !(m_shift & 0x80);
}

void I2cKeyFrontEnd::OnClockFall() {
    switch (m_phase) {
        case Phase::Receive:
            if (m_bit == 8) {
                const bool ack = Receive(m_shift);
                m_phase = ack ? Phase::Acknowledge : Phase::Idle;
                m_pullLow = ack;
            }
            break;
        case Phase::Acknowledge:
            m_pullLow = false;
            if (m_key.Reading()) {
                BeginTransmit();
            } else {
                m_phase = Phase::Receive;
                m_bit = 0;
                m_shift = 0;
            }
            break;
        case Phase::Transmit:
            ++m_bit;
            if (m_bit == 8) {
                m_pullLow = false;
                m_phase = Phase::MasterAcknowledge;
            } else {
                // After the first fall the mask is 0x40, so bit 6 goes out next; a 0 is sent by
                // pulling, a 1 by letting go.
                m_pullLow = !(m_shift & (0x80 >> m_bit));
            }
            break;
        case Phase::MasterAcknowledge:
            if (m_masterAcked)
                BeginTransmit();
            else
                m_phase = Phase::Idle;
            break;
        case Phase::Idle:
            break;
    }
}

}  // namespace vorlan::emulator
