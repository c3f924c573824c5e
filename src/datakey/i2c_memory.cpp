/*
 * Finds the adapter by name and turns whole-image reads and writes into I2C requests for the
 * library. FindDevice yields the index for Open, which leaves a handle that Probe, PageWrite and
 * BlockRead use until Close drops it. Chip select and acknowledge timeout are read at each
 * transfer, while a new clock divisor takes effect at the next Open. Failed transfers return their
 * status at once; nothing is retried here.
 */
#include "datakey/i2c_memory.h"

#include <algorithm>
#include <array>

namespace vorlan {

namespace {

constexpr std::uint8_t kDeviceAddressBase = 0xA0;
constexpr std::uint8_t kReadBit = 0x01;
constexpr std::uint32_t kFallbackClockDivisor = 60;
constexpr std::uint32_t kFreeTheBus = 1;
constexpr std::uint32_t kProbeTimeoutMs = 2;

// A write that waits `timeoutMs` for each acknowledge and ends with a STOP.
I2cWrite AcknowledgedWrite(std::span<const std::uint8_t> control, I2cWriteType type,
                           std::span<const std::uint8_t> data, std::uint32_t timeoutMs) {
    I2cWrite request;
    request.control = control;
    request.controlAck = true;
    request.controlAckTimeoutMs = timeoutMs;
    request.stop = true;
    request.type = type;
    request.data = data;
    request.dataAck = true;
    request.dataAckTimeoutMs = timeoutMs;
    return request;
}

}  // namespace

// The library is held by reference and shared with the pin sequences, so it must outlive this
// object.
CI2c::CI2c(AdapterLibrary& library, UserPort& port) : m_library(library), m_pins(library, port) {}

// Doubling keeps bit 0 clear for BlockRead to add kReadBit. Chip selects above 7 spill into the
// upper four bits: 8 gives 0xB0.
std::uint8_t CI2c::DeviceAddress(std::uint8_t chipSelect) const {
    return static_cast<std::uint8_t>(kDeviceAddressBase + 2 * chipSelect);
}

int CI2c::DeviceCount() {
    std::uint32_t count = 0;
    const FtStatus status = m_library.GetDeviceCount(count);
    if (status != FT_OK) {
        m_library.GetErrorText("EN", status, m_lastErrorText);
        return 0;
    }
    return static_cast<int>(count);
}

int CI2c::FindDevice(const std::string& name) {
    const int count = DeviceCount();
    if (count <= 0)
        return kNoAdapter;
    int matches = 0;
    int found = kNoAdapter;
    // The loop runs on after a match to detect duplicates: names A, B, A give two matches and
    // kSeveralAdapters. One unreadable name ends the search even after a match, since that device
    // might carry the name too.
    for (int i = 0; i < count; ++i) {
        std::string deviceName;
        std::uint32_t location = 0;
        if (m_library.GetDeviceNameLocation(static_cast<std::uint32_t>(i), deviceName, location) !=
            FT_OK) {
            return kAdapterNameUnreadable;
        }
        if (deviceName == name) {
            ++matches;
            found = i;
        }
    }
    if (matches > 1)
        return kSeveralAdapters;
    return found;
}

FtStatus CI2c::Open(std::uint32_t index, std::string& name) {
    m_index = index;
    if (m_adapterVariante)
        m_pins.TransferLines(index);
    else
        IdleLines(index);

    std::string deviceName;
    std::uint32_t location = 0;
    FtStatus status = m_library.GetDeviceNameLocation(index, deviceName, location);
    if (status != FT_OK)
        return status;
    status = m_library.OpenDevice(deviceName, location, m_handle);
    if (status != FT_OK) {
        m_handle = kNoHandle;
        return status;
    }
    // A refused clock does not fail the open; the frequency is then asked for the fallback divisor
    // instead.
    if (m_library.SetClock(m_handle, m_clockDivisor, m_clockFrequency) != FT_OK)
        m_library.GetClock(kFallbackClockDivisor, m_clockFrequency);
    m_library.PrepareBus(m_handle, kFreeTheBus);
    name = deviceName;
    return FT_OK;
}

// Uses its own short timeout and leaves m_chipSelect alone, so probing does not redirect later
// transfers.
FtStatus CI2c::Probe(std::uint8_t chipSelect) {
    const std::array<std::uint8_t, 1> control = {DeviceAddress(chipSelect)};
    const std::array<std::uint8_t, 1> dummy = {0};
    return m_library.Write(
        m_handle, AcknowledgedWrite(control, I2cWriteType::NoData, dummy, kProbeTimeoutMs));
}

FtStatus CI2c::PageWrite(std::span<const std::uint8_t> data, std::uint32_t pageSize,
                         const std::function<void(std::size_t)>& onPage) {
    // A page size of 0 would never advance the loop. Empty data skips it and returns FT_OK without
    // bus traffic.
    if (pageSize == 0)
        return FT_INVALID_PARAMETER;
    for (std::size_t address = 0; address < data.size(); address += pageSize) {
        const auto page =
            data.subspan(address, std::min<std::size_t>(pageSize, data.size() - address));
        // The memory address has 16 bits, so data must not exceed 65536 bytes. With 1667 bytes in
        // pages of 32, the 53rd page starts at 1664, sent as 0x06 0x80, and holds 3 bytes.
        const std::array<std::uint8_t, 3> control = {DeviceAddress(m_chipSelect),
                                                     static_cast<std::uint8_t>(address >> 8),
                                                     static_cast<std::uint8_t>(address & 0xFF)};
        I2cWrite request = AcknowledgedWrite(control, I2cWriteType::Page, page, m_ackTimeoutMs);
        request.page = {1, static_cast<std::uint32_t>(page.size())};
        const FtStatus status = m_library.Write(m_handle, request);
        if (status != FT_OK)
            return status;
        if (onPage)
            onPage(address + page.size());
    }
    return FT_OK;
}

FtStatus CI2c::BlockRead(std::span<std::uint8_t> buffer) {
    const std::array<std::uint8_t, 3> control = {
        static_cast<std::uint8_t>(DeviceAddress(m_chipSelect) + kReadBit), 0x00, 0x00};
    I2cRead request;
    request.control = control;
    request.controlAck = true;
    request.controlAckTimeoutMs = m_ackTimeoutMs;
    request.type = I2cReadType::Block;
    request.buffer = buffer;
    return m_library.Read(m_handle, request);
}

FtStatus CI2c::Close() {
    const FtStatus status = m_library.CloseDevice(m_handle);
    // The handle is dropped even when closing fails. The adapter kind must not change between Open
    // and Close, or the idle lines no longer match the sequence Open ran.
    m_handle = kNoHandle;
    if (!m_adapterVariante)
        IdleLines(m_index);
    return status;
}

int CI2c::IdleLines(std::uint32_t index) {
    m_pins.RunPinSequence(index, kIdleLinesBytes);
    return 0;
}

int CI2c::ModeOnly(std::uint32_t index) {
    m_pins.RunPinSequence(index, {});
    return 0;
}

}  // namespace vorlan
