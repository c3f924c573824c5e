#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datakey/ft_status.h"

namespace vorlan {

// The seam below the ftdi backend: the bytes to and from the chip, the device list and the
// time. libftdi implements it for real adapters; the tests put an MPSSE emulator behind it.

enum class FtdiChip {
    FT2232D,  // also FT2232C: MPSSE on channel A, 12 MHz clock base
    FT2232H,
    FT4232H,
    FT232H,
    NoMpsse,  // an FTDI chip without the MPSSE engine
};

inline const char* FtdiChipName(FtdiChip chip) {
    switch (chip) {
        case FtdiChip::FT2232D:
            return "FT2232D";
        case FtdiChip::FT2232H:
            return "FT2232H";
        case FtdiChip::FT4232H:
            return "FT4232H";
        case FtdiChip::FT232H:
            return "FT232H";
        case FtdiChip::NoMpsse:
            break;
    }
    return "FTDI";
}

struct UsbDeviceInfo {
    // Identifies the device on the bus for Open (USB bus number x 256 + device address).
    std::uint32_t location = 0;
    // The USB product description: the adapter's device name.
    std::string description;
    // False when the device cannot be opened to read its description (usually permissions).
    bool descriptionReadable = true;
    // The chip kind by the device descriptor.
    FtdiChip chip = FtdiChip::NoMpsse;
    // A kernel driver is bound to channel A; unknown when the device cannot be opened.
    std::optional<bool> kernelDriver;
};

// One opened FTDI channel.
class UsbLink {
  public:
    virtual ~UsbLink() = default;

    virtual FtdiChip Chip() const = 0;
    virtual bool SetBitMode(std::uint8_t mask, std::uint8_t mode) = 0;
    // Empties the chip's receive and transmit buffers.
    virtual bool Purge() = 0;
    // The number of bytes written, or a negative value on failure.
    virtual int Write(std::span<const std::uint8_t> bytes) = 0;
    // The number of bytes read, possibly fewer than asked or 0 when nothing has arrived yet, or
    // a negative value on failure.
    virtual int Read(std::span<std::uint8_t> bytes) = 0;
    // What went wrong last, in the USB layer's words.
    virtual std::string ErrorText() const = 0;
};

// The USB side: the FTDI devices with an MPSSE engine, opening them, and the time.
class UsbBus {
  public:
    virtual ~UsbBus() = default;

    // The devices in a stable order. FT_OK, or FT_DEVICE_NOT_FOUND when USB itself is not
    // available (with ErrorText).
    virtual FtStatus Enumerate(std::vector<UsbDeviceInfo>& devices) = 0;
    // Opens channel A of the device at `location`. FT_DEVICE_NOT_FOUND, FT_DEVICE_NOT_OPENED or
    // FT_INSUFFICIENT_RESOURCES on failure (with ErrorText).
    virtual FtStatus Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) = 0;
    virtual std::string ErrorText() const = 0;

    // A monotonic clock and a pause, for time-outs and the chip's settling times.
    virtual std::chrono::microseconds Now() = 0;
    virtual void SleepFor(std::chrono::microseconds duration) = 0;
};

}  // namespace vorlan
