/*
 * Runs the key's bus protocol as a state machine: Start expects a device address, Write steps
 * through the two memory address bytes into Data, Read serves only Reading, and Stop commits the
 * collected page. Data bytes stay in m_pending until Stop, so an aborted transfer leaves the
 * memory as it was. m_pointer outlives Start and Stop, which lets a read follow an address write.
 */
#include "datakey/sim/eeprom_24cxx.h"

namespace vorlan {

namespace {

constexpr std::uint8_t kDeviceTypeMask = 0xF0;
constexpr std::uint8_t kDeviceType = 0xA0;
constexpr std::uint8_t kReadBit = 0x01;
constexpr std::uint8_t kErasedByte = 0xFF;

}  // namespace

Eeprom24cxx::Eeprom24cxx(Config config) : m_config(config), m_memory(config.size, kErasedByte) {}

bool Eeprom24cxx::Answers(std::uint8_t deviceAddress) const {
    if ((deviceAddress & kDeviceTypeMask) != kDeviceType)
        return false;
    if (!m_config.chipSelect)
        return true;
    return ((deviceAddress >> 1) & 0x07) == *m_config.chipSelect;
}

void Eeprom24cxx::Start() {
    m_pending.clear();
    m_state = State::Address;
}

bool Eeprom24cxx::Write(std::uint8_t byte, Time now) {
    // Works as a wrap mask only while the size is a power of two; Stop needs the same of the page
    // size.
    const std::size_t mask = m_config.size - 1;
    switch (m_state) {
        case State::Address:
            if (Busy(now) || !Answers(byte)) {
                m_state = State::Idle;
                return false;
            }
            m_state = (byte & kReadBit) ? State::Reading : State::AddressHigh;
            return true;
        case State::AddressHigh:
            m_pointer = (static_cast<std::size_t>(byte) << 8) & mask;
            m_state = State::AddressLow;
            return true;
        case State::AddressLow:
            m_pointer = (m_pointer | byte) & mask;
            m_writeStart = m_pointer;
            m_received = 0;
            m_state = State::Data;
            return true;
        case State::Data: {
            // The input buffer holds one page; further bytes overwrite it from the start.
            const std::size_t slot = m_received++ % m_config.pageSize;
            if (slot == m_pending.size())
                m_pending.push_back(byte);
            else
                m_pending[slot] = byte;
            return true;
        }
        case State::Idle:
        case State::Reading:
            return false;
    }
    return false;
}

std::uint8_t Eeprom24cxx::Read() {
    if (m_state != State::Reading)
        return kErasedByte;
    const std::uint8_t byte = m_memory[m_pointer];
    m_pointer = (m_pointer + 1) & (m_config.size - 1);
    return byte;
}

void Eeprom24cxx::Stop(Time now) {
    if (m_state == State::Data && !m_pending.empty()) {
        const std::size_t page = m_writeStart & ~(m_config.pageSize - 1);
        for (std::size_t i = 0; i < m_pending.size(); ++i) {
            // With 32-byte pages, a write from 30 puts its third byte at offset 0 of the same
            // page.
            const std::size_t offset = (m_writeStart + i) & (m_config.pageSize - 1);
            m_memory[page | offset] = m_pending[i];
        }
        m_pageWrites.push_back({m_writeStart, m_pending.size()});
        // m_received also counts bytes that overwrote earlier ones, so the pointer ends behind the
        // last byte sent even after an overlong write.
        m_pointer = page | ((m_writeStart + m_received) & (m_config.pageSize - 1));
        m_busyUntil = now + m_config.writeCycle;
    }
    m_pending.clear();
    m_state = State::Idle;
}

}  // namespace vorlan
