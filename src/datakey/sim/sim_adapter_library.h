#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "datakey/adapter_library.h"
#include "datakey/sim/eeprom_24cxx.h"
#include "datakey/sim/sim_options.h"

namespace vorlan {

// A simulated USB adapter with a key whose memory is a file: for tests, demonstrations and
// trying the program without hardware. The key file is read when the I2C side opens and
// written back (replacing the file) when it closes after a write. Faults are injected as the
// options say. The key completes its write cycles at once, so no acknowledge polling is
// needed.
class SimAdapterLibrary : public AdapterLibrary {
  public:
    // `defaultDeviceName` is the adapters' name unless the options name another.
    SimAdapterLibrary(SimOptions options, const std::string& defaultDeviceName);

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

  private:
    struct Device {
        std::string name;
        std::uint32_t location;
    };

    bool IsI2cHandle(AdapterHandle handle) const;
    FtStatus Fail(FtStatus status, std::string detail);
    // START and the device address byte; FT_OK when the key acknowledges.
    FtStatus Address(std::uint8_t deviceAddress);
    FtStatus SendBytes(std::span<const std::uint8_t> bytes);
    void InjectReadFault(std::size_t start, std::span<std::uint8_t> buffer);
    // With a bus speed set: waits the time `bytes` take on the bus, and a page write's cycle.
    void SpendBusTime(std::size_t bytes, bool pageWrite) const;

    SimOptions m_options;
    std::vector<Device> m_devices;
    AdapterHandle m_nextHandle = 1;
    std::optional<AdapterHandle> m_i2cHandle;
    std::set<AdapterHandle> m_pinHandles;
    // The key of the open I2C side; none when no key is plugged in.
    std::optional<Eeprom24cxx> m_key;
    bool m_keyWritten = false;
    int m_blockReads = 0;
    std::string m_lastError;
};

}  // namespace vorlan
