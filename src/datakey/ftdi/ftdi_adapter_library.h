#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datakey/adapter_library.h"
#include "datakey/ftdi/mpsse_commands.h"
#include "datakey/ftdi/mpsse_i2c_master.h"
#include "datakey/ftdi/usb_link.h"

namespace vorlan {

// The adapter library on an FTDI chip's MPSSE engine: the device name is the USB product
// description, the location the device's place on the bus, and the I2C side is our own
// master (MpsseI2cMaster) with acknowledge polling. The raw-pin side writes its command bytes
// to the same device.
class FtdiAdapterLibrary : public AdapterLibrary {
  public:
    explicit FtdiAdapterLibrary(std::unique_ptr<UsbBus> bus);
    ~FtdiAdapterLibrary() override;

    FtStatus GetDeviceCount(std::uint32_t& count) override;
    FtStatus GetDeviceNameLocation(std::uint32_t index, std::string& name,
                                   std::uint32_t& location) override;
    FtStatus OpenDevice(const std::string& name, std::uint32_t location,
                        AdapterHandle& handle) override;
    FtStatus SetClock(AdapterHandle handle, std::uint32_t divisor,
                      std::uint32_t& frequencyHz) override;
    FtStatus GetClock(std::uint32_t divisor, std::uint32_t& frequencyHz) override;
    FtStatus PrepareBus(AdapterHandle handle, std::uint32_t mode) override;
    FtStatus Write(AdapterHandle handle, const I2cWrite& request) override;
    FtStatus Read(AdapterHandle handle, const I2cRead& request) override;
    FtStatus CloseDevice(AdapterHandle handle) override;
    FtStatus GetErrorText(const std::string& language, FtStatus status, std::string& text) override;

    FtStatus PinOpen(std::uint32_t index, AdapterHandle& handle) override;
    FtStatus PinSetBitMode(AdapterHandle handle, std::uint8_t mask, std::uint8_t mode) override;
    FtStatus PinWrite(AdapterHandle handle, std::span<const std::uint8_t> bytes,
                      std::uint32_t& written) override;
    FtStatus PinClose(AdapterHandle handle) override;

    bool DescribesDevices() const override { return true; }
    FtStatus DescribeDevice(std::uint32_t index, AdapterDeviceFacts& facts) override;

  private:
    struct I2cDevice {
        std::unique_ptr<UsbLink> link;
        std::unique_ptr<MpsseI2cMaster> master;
        // When the write cycle of the key's last page write is over, on the bus's clock; zero
        // once the key has answered a read after it.
        std::chrono::microseconds writeCycleEnd{0};
    };
    struct PinDevice {
        std::uint32_t location;
        std::unique_ptr<UsbLink> link;
    };
    // Where a transaction failed.
    enum class Refusal { None, DeviceAddress, Other };

    FtStatus Fail(FtStatus status, std::string detail);
    FtStatus Devices(std::vector<UsbDeviceInfo>& devices);
    I2cDevice* FindI2c(AdapterHandle handle);
    PinDevice* FindPin(AdapterHandle handle);
    // Sends START, the device address (write form) and STOP until the key acknowledges or the
    // deadline passes; `answered` tells which.
    FtStatus PollAddress(I2cDevice& device, std::uint8_t deviceAddress,
                         std::chrono::microseconds deadline, bool& answered);
    // Runs a transaction whose first operations are START and the device address byte, once
    // the write cycle of the last page write is over (waiting no longer than the time-out). A
    // transaction that reads and follows a write first polls the address alone. The whole
    // transaction goes out in one batch of USB writes; while the key does not acknowledge its
    // address (a key with a longer write cycle) and the time-out has not passed, it is sent
    // again (acknowledge polling).
    FtStatus RunPolled(I2cDevice& device, std::span<const I2cOp> ops, std::uint32_t timeoutMs,
                       std::vector<std::uint8_t>& data, std::optional<std::size_t>& refused);

    std::unique_ptr<UsbBus> m_bus;
    AdapterHandle m_nextHandle = 1;
    std::map<AdapterHandle, I2cDevice> m_i2c;
    std::map<AdapterHandle, PinDevice> m_pins;
    // The adapter's own low-byte lines as the last pin-state sequence left them, by location.
    std::map<std::uint32_t, mpsse::KeptLines> m_keptLines;
    std::string m_lastError;
};

}  // namespace vorlan
