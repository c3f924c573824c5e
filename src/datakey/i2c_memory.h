#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "datakey/adapter_library.h"
#include "datakey/usb_adapter.h"
#include "resources/user_port.h"

namespace vorlan {

// FindDevice results.
inline constexpr int kNoAdapter = -2;
inline constexpr int kAdapterNameUnreadable = -3;
inline constexpr int kSeveralAdapters = -4;

inline constexpr std::uint32_t kTransferClockDivisor = 30;
inline constexpr std::uint32_t kTransferAckTimeoutMs = 20;
inline constexpr std::uint32_t kTransferPageSize = 32;
// The chip select of the second adapter's key (address 0xA6, reading 0xA7).
inline constexpr std::uint8_t kSecondAdapterChipSelect = 3;

// The data key's EEPROM behind the USB adapter: find the adapter by its device name, open it,
// check that a key answers, write an image page by page, read it back in one block. The key
// is addressed as 0xA0 + 2 x chip select (+1 for reading) with a two-byte memory address, high
// byte first. Opened and closed within one operation. Shows no messages itself; only the
// pin-state sequences it runs may show theirs.
//
// The adapter found by name is the one used throughout: opening, the pin-state sequences and
// the idle lines all take its index, so another FTDI device plugged in before it is never
// touched.
class CI2c {
  public:
    CI2c(AdapterLibrary& library, UserPort& port);

    void SetAdapterVariante(bool set) { m_adapterVariante = set; }
    void SetClockDivisor(std::uint32_t divisor) { m_clockDivisor = divisor; }
    void SetAckTimeout(std::uint32_t milliseconds) { m_ackTimeoutMs = milliseconds; }
    void SetChipSelect(std::uint8_t chipSelect) { m_chipSelect = chipSelect; }
    // The SCL frequency the library reported for the clock divisor at the last open.
    std::uint32_t ClockFrequency() const { return m_clockFrequency; }
    // The library's text for the last failed device count, for diagnostics.
    const std::string& LastErrorText() const { return m_lastErrorText; }

    // Number of adapters the library reports; 0 when it reports an error.
    int DeviceCount();
    // Index of the one adapter called exactly `name`; kNoAdapter when none is,
    // kAdapterNameUnreadable when a name cannot be read, kSeveralAdapters when more than one
    // carries the name.
    int FindDevice(const std::string& name);
    // Runs the pin sequence of the adapter kind, opens the adapter at `index`, sets the clock
    // and prepares the bus. FT_OK when the device is open; `name` receives its device name.
    FtStatus Open(std::uint32_t index, std::string& name);
    // Addresses the key with the given chip select; FT_OK when it acknowledges.
    FtStatus Probe(std::uint8_t chipSelect);
    // Writes `data` from memory address 0 in pages of `pageSize` bytes, the last page holding
    // the remainder; `onPage` hears after each page how many bytes are written. Returns the
    // status of the first failing page, or FT_OK.
    FtStatus PageWrite(std::span<const std::uint8_t> data, std::uint32_t pageSize,
                       const std::function<void(std::size_t)>& onPage = {});
    // Reads `buffer.size()` bytes from memory address 0.
    FtStatus BlockRead(std::span<std::uint8_t> buffer);
    // Closes the device, then (standard adapter) sets the idle lines. The library's status of
    // the close.
    FtStatus Close();

    // The idle-lines sequence of the standard adapter; always 0.
    int IdleLines(std::uint32_t index);
    // Only switches the adapter to MPSSE mode (start-up); always 0.
    int ModeOnly(std::uint32_t index);

  private:
    std::uint8_t DeviceAddress(std::uint8_t chipSelect) const;

    AdapterLibrary& m_library;
    CFTc m_pins;
    bool m_adapterVariante = false;
    std::uint32_t m_clockDivisor = kTransferClockDivisor;
    AdapterHandle m_handle = kNoHandle;
    std::uint32_t m_index = 0;
    std::uint32_t m_clockFrequency = 0;
    std::uint32_t m_ackTimeoutMs = 100;
    std::uint8_t m_chipSelect = 0;
    std::string m_lastErrorText;
};

}  // namespace vorlan
