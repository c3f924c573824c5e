#include "datakey/sim/sim_adapter_library.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "datakey/sim/sim_key.h"

namespace vorlan {

namespace {

constexpr std::uint8_t kReadBit = 0x01;
constexpr std::uint8_t kFlippedBit = 0x01;
constexpr std::uint32_t kFirstLocation = 0x0101;
constexpr std::uint32_t kBaseClockHz = 12'000'000;
constexpr std::uint32_t kMaxDivisor = 0xFFFF;
// Clocks of a byte on the bus: eight bits and the acknowledge.
constexpr std::uint64_t kClocksPerByte = 9;

// The bus does not advance the simulated time: write cycles complete at once.
constexpr Eeprom24cxx::Time kNow{0};

// Divisor 0 gives 6 MHz, and 59 gives 12,000,000 / 120 = 100 kHz.
std::uint32_t ClockOf(std::uint32_t divisor) {
    return kBaseClockHz / ((1 + divisor) * 2);
}

std::size_t MemoryAddress(std::span<const std::uint8_t> control) {
    if (control.size() < 3)
        return 0;
    return (static_cast<std::size_t>(control[1]) << 8 | control[2]) % kSimKeySize;
}

// Whether a page write of `length` bytes from `start`, rolling over inside its page, stored a
// byte at `address`.
bool PageWriteCovers(std::size_t start, std::size_t length, std::size_t address) {
    if (address / kSimKeyPageSize != start / kSimKeyPageSize)
        return false;
    // Adding a page size before subtracting keeps the unsigned value from wrapping. With 32-byte
    // pages, start 30 and address 1 give (1 + 32 - 30) % 32 = 3, so a write needs at least four
    // bytes to reach it.
    const std::size_t distance =
        (address % kSimKeyPageSize + kSimKeyPageSize - start % kSimKeyPageSize) % kSimKeyPageSize;
    return distance < length;
}

}  // namespace

SimAdapterLibrary::SimAdapterLibrary(SimOptions options, const std::string& defaultDeviceName)
    : m_options(std::move(options)) {
    if (m_options.noAdapter)
        return;
    const std::string name =
        m_options.deviceName.empty() ? defaultDeviceName : m_options.deviceName;
    const int count = m_options.twoAdapters ? 2 : 1;
    // Two adapters share one name, so only the location (0x0101, 0x0102) tells them apart.
    for (int i = 0; i < count; ++i)
        m_devices.push_back({name, kFirstLocation + static_cast<std::uint32_t>(i)});
}

FtStatus SimAdapterLibrary::Fail(FtStatus status, std::string detail) {
    m_lastError = std::move(detail);
    return status;
}

bool SimAdapterLibrary::IsI2cHandle(AdapterHandle handle) const {
    return m_i2cHandle && *m_i2cHandle == handle;
}

FtStatus SimAdapterLibrary::GetDeviceCount(std::uint32_t& count) {
    count = static_cast<std::uint32_t>(m_devices.size());
    return FT_OK;
}

FtStatus SimAdapterLibrary::GetDeviceNameLocation(std::uint32_t index, std::string& name,
                                                  std::uint32_t& location) {
    if (index >= m_devices.size())
        return Fail(FT_DEVICE_NOT_FOUND, "no simulated adapter at index " + std::to_string(index));
    name = m_devices[index].name;
    location = m_devices[index].location;
    return FT_OK;
}

FtStatus SimAdapterLibrary::OpenDevice(const std::string& name, std::uint32_t location,
                                       AdapterHandle& handle) {
    bool known = false;
    for (const Device& device : m_devices)
        known = known || (device.name == name && device.location == location);
    if (!known)
        return Fail(FT_DEVICE_NOT_FOUND, "no simulated adapter '" + name + "'");
    if (m_i2cHandle)
        return Fail(FT_DEVICE_NOT_OPENED, "the simulated adapter is already open");

    m_key.reset();
    const bool takenOut = m_options.removable && !std::filesystem::exists(m_options.eepromPath);
    if (!m_options.noKey && !takenOut) {
        Eeprom24cxx key({kSimKeySize, kSimKeyPageSize, m_options.chipSelect, Eeprom24cxx::Time{0}});
        std::string error;
        if (!LoadKeyFile(m_options.eepromPath, key.Memory(), error))
            return Fail(FT_DEVICE_NOT_OPENED, error);
        m_key = std::move(key);
    }
    m_keyWritten = false;
    handle = m_nextHandle++;
    m_i2cHandle = handle;
    return FT_OK;
}

FtStatus SimAdapterLibrary::SetClock(AdapterHandle handle, std::uint32_t divisor,
                                     std::uint32_t& frequencyHz) {
    if (!IsI2cHandle(handle))
        return FT_INVALID_HANDLE;
    return GetClock(divisor, frequencyHz);
}

FtStatus SimAdapterLibrary::GetClock(std::uint32_t divisor, std::uint32_t& frequencyHz) {
    if (divisor > kMaxDivisor)
        return FT_INVALID_PARAMETER;
    frequencyHz = ClockOf(divisor);
    return FT_OK;
}

FtStatus SimAdapterLibrary::PrepareBus(AdapterHandle handle, std::uint32_t mode) {
    if (!IsI2cHandle(handle))
        return FT_INVALID_HANDLE;
    if (mode > 1)
        return FT_INVALID_PARAMETER;
    // The STOP returns the key to idle; it also commits a page that a write without stop left
    // pending.
    if (m_key)
        m_key->Stop(kNow);
    return FT_OK;
}

// Success means that m_key is set and has acknowledged; SendBytes relies on this and does not
// check. On a refusal a STOP ends the transaction before the error returns.
FtStatus SimAdapterLibrary::Address(std::uint8_t deviceAddress) {
    if (!m_key)
        return Fail(FT_EEPROM_NOT_PRESENT, "no key answers");
    m_key->Start();
    if (!m_key->Write(deviceAddress, kNow)) {
        m_key->Stop(kNow);
        char address[8];
        std::snprintf(address, sizeof address, "0x%02X", deviceAddress);
        return Fail(FT_EEPROM_NOT_PRESENT, std::string("no key answers at address ") + address);
    }
    return FT_OK;
}

FtStatus SimAdapterLibrary::SendBytes(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        if (!m_key->Write(byte, kNow)) {
            m_key->Stop(kNow);
            return Fail(FT_EEPROM_WRITE_FAILED, "the key refused a byte");
        }
    }
    return FT_OK;
}

void SimAdapterLibrary::SpendBusTime(std::size_t bytes, bool pageWrite) const {
    if (!m_options.busKhz)
        return;
    // Bytes times nine clocks times 1000 over kHz gives microseconds: 35 bytes at 100 kHz take
    // 3150.
    const std::chrono::microseconds bus(bytes * kClocksPerByte * 1000 / *m_options.busKhz);
    const std::chrono::microseconds cycle(pageWrite ? kSimWriteCycleMicroseconds : 0);
    std::this_thread::sleep_for(bus + cycle);
}

FtStatus SimAdapterLibrary::Write(AdapterHandle handle, const I2cWrite& request) {
    if (!IsI2cHandle(handle))
        return FT_INVALID_HANDLE;
    if (const FtStatus status = CheckRequest(request); status != FT_OK)
        return status;
    SpendBusTime(
        request.control.size() + (request.type == I2cWriteType::Page ? request.data.size() : 0),
        request.type == I2cWriteType::Page);
    FtStatus status = Address(request.control[0]);
    if (status == FT_OK)
        status = SendBytes(request.control.subspan(1));
    if (status != FT_OK)
        return status;

    const std::size_t start = MemoryAddress(request.control);
    if (request.type == I2cWriteType::Page) {
        // nackPage is a page number, not an address. No data byte has been sent yet, so this STOP
        // stores nothing.
        if (m_options.nackPage && start / kSimKeyPageSize == *m_options.nackPage) {
            m_key->Stop(kNow);
            return Fail(FT_EEPROM_WRITE_FAILED,
                        "the key refused the page at " + std::to_string(start));
        }
        if (const FtStatus sent = SendBytes(request.data); sent != FT_OK)
            return sent;
    }
    // Without the STOP the page stays pending in the key, and the next Start discards it unless
    // PrepareBus commits it first.
    if (request.stop)
        m_key->Stop(kNow);
    if (request.type == I2cWriteType::Page) {
        m_keyWritten = true;
        // The flip must follow the STOP, since committing the page would overwrite it. The write
        // still reports FT_OK, so only reading back shows the fault.
        if (m_options.corruptWrite &&
            PageWriteCovers(start, request.data.size(), *m_options.corruptWrite))
            m_key->Memory()[*m_options.corruptWrite] ^= kFlippedBit;
    }
    return FT_OK;
}

void SimAdapterLibrary::InjectReadFault(std::size_t start, std::span<std::uint8_t> buffer) {
    // Only every second read is disturbed, so reading the same block again at once returns the
    // stored bytes.
    const bool noisy = m_blockReads++ % 2 == 0;
    if (!noisy || !m_options.corruptRead)
        return;
    // A read can wrap at the end of the memory: from three bytes before the end, address 5 lies at
    // offset 8.
    const std::size_t offset = (*m_options.corruptRead + kSimKeySize - start) % kSimKeySize;
    if (offset < buffer.size())
        buffer[offset] ^= kFlippedBit;
}

FtStatus SimAdapterLibrary::Read(AdapterHandle handle, const I2cRead& request) {
    if (!IsI2cHandle(handle))
        return FT_INVALID_HANDLE;
    if (const FtStatus status = CheckRequest(request); status != FT_OK)
        return status;
    // The control bytes, the read address behind the repeated START and the bytes read.
    SpendBusTime(request.control.size() + 1 + request.buffer.size(), false);
    const std::uint8_t readAddress = request.control[0];
    // A longer control first sets the key's pointer through the write address. No STOP follows,
    // and the Start inside the second Address keeps that pointer. With a single byte the read goes
    // on from wherever the pointer stands.
    if (request.control.size() > 1) {
        const std::uint8_t writeAddress = readAddress & static_cast<std::uint8_t>(~kReadBit);
        FtStatus status = Address(writeAddress);
        if (status == FT_OK)
            status = SendBytes(request.control.subspan(1));
        if (status != FT_OK)
            return status;
    }
    if (const FtStatus status = Address(readAddress); status != FT_OK)
        return status;
    for (std::uint8_t& byte : request.buffer)
        byte = m_key->Read();
    m_key->Stop(kNow);
    // The fault touches only the caller's buffer, so the key's memory and its file keep their
    // bytes.
    InjectReadFault(MemoryAddress(request.control), request.buffer);
    return FT_OK;
}

FtStatus SimAdapterLibrary::CloseDevice(AdapterHandle handle) {
    if (!IsI2cHandle(handle))
        return FT_INVALID_HANDLE;
    // Cleared before saving, so the adapter counts as closed even when the file cannot be written.
    m_i2cHandle.reset();
    if (m_key && m_keyWritten) {
        std::string error;
        if (!SaveKeyFile(m_options.eepromPath, m_key->Memory(), error))
            return Fail(FT_OTHER_ERROR, error);
    }
    m_key.reset();
    return FT_OK;
}

FtStatus SimAdapterLibrary::GetErrorText(const std::string&, FtStatus status, std::string& text) {
    text = StatusDescription(status);
    if (status != FT_OK && !m_lastError.empty())
        text += ": " + m_lastError;
    return FT_OK;
}

FtStatus SimAdapterLibrary::PinOpen(std::uint32_t index, AdapterHandle& handle) {
    if (index >= m_devices.size())
        return Fail(FT_DEVICE_NOT_FOUND, "no simulated adapter at index " + std::to_string(index));
    handle = m_nextHandle++;
    m_pinHandles.insert(handle);
    return FT_OK;
}

FtStatus SimAdapterLibrary::PinSetBitMode(AdapterHandle handle, std::uint8_t, std::uint8_t) {
    return m_pinHandles.contains(handle) ? FT_OK : FT_INVALID_HANDLE;
}

FtStatus SimAdapterLibrary::PinWrite(AdapterHandle handle, std::span<const std::uint8_t> bytes,
                                     std::uint32_t& written) {
    if (!m_pinHandles.contains(handle))
        return FT_INVALID_HANDLE;
    // Reports all bytes as written although they go nowhere.
    written = static_cast<std::uint32_t>(bytes.size());
    return FT_OK;
}

FtStatus SimAdapterLibrary::PinClose(AdapterHandle handle) {
    // erase returns how many handles it removed, so closing one twice gives FT_INVALID_HANDLE.
    return m_pinHandles.erase(handle) ? FT_OK : FT_INVALID_HANDLE;
}

}  // namespace vorlan
