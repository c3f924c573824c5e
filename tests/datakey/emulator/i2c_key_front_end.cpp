/*
 * Turns the edges on the two I2C lines into byte calls on the EEPROM model. Bits are sampled when
 * the clock rises, and the key changes its pull on the data line when the clock falls. The phase
 * tells whose turn it is on the line: the master's byte, the key's acknowledge, the key's byte or
 * the master's acknowledge.
 */
#include "i2c_key_front_end.h"

namespace vorlan::emulator {

I2cKeyFrontEnd::I2cKeyFrontEnd(Eeprom24cxx& key, const VirtualClock& clock)
    : m_key(key), m_clock(clock) {}

Eeprom24cxx::Time I2cKeyFrontEnd::Now() const {
    return std::chrono::duration_cast<Eeprom24cxx::Time>(m_clock.Now());
}

// This also serves a repeated start in mid-transfer, so a partly received byte is dropped and the
// line released.
void I2cKeyFrontEnd::OnStart() {
    m_key.Start();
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
            // The highest bit arrives first: 1, 0, 1 and then five zeros give 0xA0.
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

void I2cKeyFrontEnd::BeginTransmit() {
    m_shift = m_key.Read();
    m_bit = 0;
    m_phase = Phase::Transmit;
    // The key can only pull low or let go, so a 0 bit pulls and a 1 bit releases; 0x55 starts by
    // pulling.
    m_pullLow = !(m_shift & 0x80);
}

void I2cKeyFrontEnd::OnClockFall() {
    switch (m_phase) {
        case Phase::Receive:
            // The eighth bit was sampled on the rise before this fall, so the acknowledge starts
            // here. After a refused byte the key stays silent until the next start.
            if (m_bit == 8) {
                const bool ack = m_key.Write(m_shift, Now());
                m_phase = ack ? Phase::Acknowledge : Phase::Idle;
                m_pullLow = ack;
            }
            break;
        case Phase::Acknowledge:
            m_pullLow = false;
            // After a read address the first data bit must be on the line from this same falling
            // edge, ready for the next rise.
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
                // The line is released after the eighth bit so that the master can give its
                // acknowledge.
                m_pullLow = false;
                m_phase = Phase::MasterAcknowledge;
            } else {
                m_pullLow = !(m_shift & (0x80 >> m_bit));
            }
            break;
        case Phase::MasterAcknowledge:
            // A low line at the rise asks for another byte; a high one ends the read.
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
