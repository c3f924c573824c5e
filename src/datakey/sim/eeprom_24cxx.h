#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vorlan {

// A serial I2C EEPROM of the 24C32 class as the bus sees it, byte by byte: a device address
// byte 1010 A2 A1 A0 R/W, a two-byte memory address (high byte first), pages whose address
// rolls over inside the page, a write cycle that starts at STOP and during which the device
// does not acknowledge its address, and sequential reads that run on across pages and wrap at
// the end of the memory.
class Eeprom24cxx {
  public:
    using Time = std::chrono::microseconds;

    struct Config {
        std::size_t size = 4096;  // a power of two
        std::size_t pageSize = 32;
        // The chip select pins A2..A0; no value answers every device address 0xA0..0xAE.
        std::optional<std::uint8_t> chipSelect = 0;
        Time writeCycle{5000};
    };

    struct PageWrite {
        std::size_t address;  // memory address of the first byte
        std::size_t length;
    };

    explicit Eeprom24cxx(Config config);

    // START or repeated START. A page write not yet ended by STOP is discarded.
    void Start();
    // A byte the master sends; true when the device acknowledges it.
    bool Write(std::uint8_t byte, Time now);
    // The next byte of a read; 0xFF (line released) when the device is not being read.
    std::uint8_t Read();
    // STOP: a page write received since the address starts its write cycle.
    void Stop(Time now);

    bool Reading() const { return m_state == State::Reading; }
    bool Busy(Time now) const { return now < m_busyUntil; }

    std::span<std::uint8_t> Memory() { return m_memory; }
    std::span<const std::uint8_t> Memory() const { return m_memory; }
    // The page writes committed so far, in order.
    const std::vector<PageWrite>& PageWrites() const { return m_pageWrites; }

  private:
    enum class State { Idle, Address, AddressHigh, AddressLow, Data, Reading };

    bool Answers(std::uint8_t deviceAddress) const;

    Config m_config;
    std::vector<std::uint8_t> m_memory;
    State m_state = State::Idle;
    std::size_t m_pointer = 0;
    std::size_t m_writeStart = 0;
    std::size_t m_received = 0;
    std::vector<std::uint8_t> m_pending;
    Time m_busyUntil{0};
    std::vector<PageWrite> m_pageWrites;
};

}  // namespace vorlan
