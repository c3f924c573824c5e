#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "datakey/ft_status.h"

namespace vorlan {

// How the backends use the codes of the I2C side:
//   FT_EEPROM_NOT_PRESENT    the key did not acknowledge its device address within the
//                            acknowledge time-out (no key, wrong chip select, or still busy)
//   FT_EEPROM_WRITE_FAILED   the key refused a memory address or data byte
//   FT_IO_ERROR              the USB transfer failed or the adapter's reply did not arrive
//   FT_DEVICE_NOT_OPENED     the USB device exists but cannot be opened (permissions, in use)

// A device handle of the library; 0 is no device.
using AdapterHandle = std::uint32_t;
inline constexpr AdapterHandle kNoHandle = 0;

enum class I2cWriteType : std::uint32_t {
    NoData = 0,  // control bytes only: addresses the key (probing)
    Page = 2,    // control bytes, then the data of one page
};

enum class I2cReadType : std::uint32_t {
    Block = 2,  // sequential read of the whole buffer
};

struct PageDescriptor {
    std::uint32_t pages = 0;
    std::uint32_t bytesPerPage = 0;
};

// One I2C write: the control bytes (device address byte, then the memory address high and low
// byte where one is sent), then the data. An acknowledge time-out on the control bytes means
// acknowledge polling: the device address is sent again until the key acknowledges it or the
// time-out has passed, which is how a key still busy with its last page write is waited for.
struct I2cWrite {
    std::span<const std::uint8_t> control;
    bool controlAck = true;
    std::uint32_t controlAckTimeoutMs = 0;
    bool stop = true;
    I2cWriteType type = I2cWriteType::NoData;
    std::span<const std::uint8_t> data;  // not sent for NoData
    bool dataAck = true;
    // A key acknowledges data bytes at once or never, so the backends do not wait on them.
    std::uint32_t dataAckTimeoutMs = 0;
    PageDescriptor page;  // Page: one page of data.size() bytes
};

// One I2C read. The control bytes are the device address byte for reading (bit 0 set) and,
// when given, the memory address to start from; the address is then set by a write to the
// same device before the read starts with a repeated START.
struct I2cRead {
    std::span<const std::uint8_t> control;
    bool controlAck = true;
    std::uint32_t controlAckTimeoutMs = 0;
    I2cReadType type = I2cReadType::Block;
    std::span<std::uint8_t> buffer;
};

// What the USB side knows of one adapter beyond its name, for the adapter check.
struct AdapterDeviceFacts {
    std::uint32_t location = 0;  // USB bus number x 256 + device address
    std::string chip;            // "FT232H", ...
    // A kernel driver (ftdi_sio) is bound to the adapter's first interface; unknown when the
    // adapter cannot be opened.
    std::optional<bool> kernelDriver;
};

// Everything the program asks of the USB adapter. Two groups: the I2C side (find, open,
// clock, write, read, close) and the raw-pin side (open by index, bit mode, write MPSSE
// command bytes, close) used for the pin-state sequences. The raw side runs only while the
// I2C side has the device closed. Every call returns a status, FT_OK on success.
//
// Calls are not synchronised: the program uses one library object from one thread at a time.
class AdapterLibrary {
  public:
    virtual ~AdapterLibrary() = default;

    // --- I2C side
    virtual FtStatus GetDeviceCount(std::uint32_t& count) = 0;
    // The device name (the adapter's USB product description) and a location value that
    // identifies the device for OpenDevice.
    virtual FtStatus GetDeviceNameLocation(std::uint32_t index, std::string& name,
                                           std::uint32_t& location) = 0;
    virtual FtStatus OpenDevice(const std::string& name, std::uint32_t location,
                                AdapterHandle& handle) = 0;
    // Sets the I2C clock divisor; `frequencyHz` receives the SCL frequency it gives.
    virtual FtStatus SetClock(AdapterHandle handle, std::uint32_t divisor,
                              std::uint32_t& frequencyHz) = 0;
    // The SCL frequency a divisor gives, without a device.
    virtual FtStatus GetClock(std::uint32_t divisor, std::uint32_t& frequencyHz) = 0;
    // Called once after opening. Mode 0 puts the bus into its idle state; mode 1 first frees
    // it: a key left in the middle of a byte by an interrupted transfer may hold the data line
    // low, so the clock is pulsed until it lets go, and a STOP follows.
    virtual FtStatus PrepareBus(AdapterHandle handle, std::uint32_t mode) = 0;
    virtual FtStatus Write(AdapterHandle handle, const I2cWrite& request) = 0;
    virtual FtStatus Read(AdapterHandle handle, const I2cRead& request) = 0;
    virtual FtStatus CloseDevice(AdapterHandle handle) = 0;
    // A readable English text for a status, with the detail of the last failure when known.
    virtual FtStatus GetErrorText(const std::string& language, FtStatus status,
                                  std::string& text) = 0;

    // --- raw-pin side
    virtual FtStatus PinOpen(std::uint32_t index, AdapterHandle& handle) = 0;
    virtual FtStatus PinSetBitMode(AdapterHandle handle, std::uint8_t mask, std::uint8_t mode) = 0;
    virtual FtStatus PinWrite(AdapterHandle handle, std::span<const std::uint8_t> bytes,
                              std::uint32_t& written) = 0;
    virtual FtStatus PinClose(AdapterHandle handle) = 0;

    // --- diagnosis
    // Whether the backend knows the USB facts of its adapters (the simulated adapter does not).
    virtual bool DescribesDevices() const { return false; }
    // Bus place, chip kind and kernel driver of the adapter at `index`; FT_NOT_SUPPORTED where
    // the backend has no such facts.
    virtual FtStatus DescribeDevice(std::uint32_t index, AdapterDeviceFacts& facts) {
        (void)index;
        (void)facts;
        return FT_NOT_SUPPORTED;
    }
};

// FT_OK when a request has the shape the backends carry out, FT_INVALID_PARAMETER when not:
// acknowledges are always checked (the flags must be on); a write needs a device address byte for
// writing and, for a page, one page of exactly its data; a read needs a device address byte for
// reading, optionally followed by a two-byte memory address, and a buffer to fill.
FtStatus CheckRequest(const I2cWrite& request);
FtStatus CheckRequest(const I2cRead& request);

}  // namespace vorlan
