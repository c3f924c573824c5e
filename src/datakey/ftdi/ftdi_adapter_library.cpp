/*
 * Carries out the adapter calls as transactions on USB links opened through the bus. A handle
 * finds its device in one of two maps, for I2C or raw pins. Reads and writes build a list of I2C
 * operations, the device address byte second, and pass it to RunPolled, which waits out the key's
 * write cycle and repeats the list while the address is refused. A page write notes when its write
 * cycle ends, and later transactions on that handle heed it. Pin writes record the line states by
 * location for a later OpenDevice.
 */
#include "datakey/ftdi/ftdi_adapter_library.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vorlan {

namespace {

// The MPSSE takes its clock divisor as a 16-bit number, so 65535 passes and 65536 is refused.
constexpr std::uint32_t kMaxDivisor = 0xFFFF;
constexpr std::uint32_t kFreeBusMode = 1;
// The lowest bit of an I2C address byte gives the direction: 0xA1 reads from the device that 0xA0
// writes to.
constexpr std::uint8_t kReadBit = 0x01;
// Index of the device address byte in a transaction's operations (behind the START).
constexpr std::size_t kAddressOp = 1;
// The longest write cycle of the keys' EEPROMs (AT24C64D, 24xx32AF): the key does not answer
// for so long after the STOP of a page write.
constexpr std::chrono::microseconds kWriteCycle{5000};

// The text takes four characters and the terminator, as in "0xA0", so it fits the buffer for each
// possible byte.
std::string AddressText(std::uint8_t deviceAddress) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", deviceAddress);
    return buffer;
}

}  // namespace

FtdiAdapterLibrary::FtdiAdapterLibrary(std::unique_ptr<UsbBus> bus) : m_bus(std::move(bus)) {}

// Members go in reverse order of declaration, so the open links in m_pins and m_i2c are closed
// before m_bus, whose context they use. Keep m_bus declared ahead of the maps.
FtdiAdapterLibrary::~FtdiAdapterLibrary() = default;

// Keeps the detail for GetErrorText and hands the status back, so that a caller can fail in one
// return statement. The next failure overwrites the detail.
FtStatus FtdiAdapterLibrary::Fail(FtStatus status, std::string detail) {
    m_lastError = std::move(detail);
    return status;
}

// Asks the bus for the list on each call. An index therefore refers to the list of the moment and
// can name another adapter once one is plugged in or removed.
FtStatus FtdiAdapterLibrary::Devices(std::vector<UsbDeviceInfo>& devices) {
    devices.clear();
    const FtStatus status = m_bus->Enumerate(devices);
    if (status != FT_OK)
        return Fail(status, m_bus->ErrorText());
    return FT_OK;
}

// A std::map does not move its entries, so the pointer stays valid while other devices are opened
// or closed, until this handle itself is erased.
FtdiAdapterLibrary::I2cDevice* FtdiAdapterLibrary::FindI2c(AdapterHandle handle) {
    const auto found = m_i2c.find(handle);
    return found == m_i2c.end() ? nullptr : &found->second;
}

FtdiAdapterLibrary::PinDevice* FtdiAdapterLibrary::FindPin(AdapterHandle handle) {
    const auto found = m_pins.find(handle);
    return found == m_pins.end() ? nullptr : &found->second;
}

FtStatus FtdiAdapterLibrary::GetDeviceCount(std::uint32_t& count) {
    std::vector<UsbDeviceInfo> devices;
    const FtStatus status = Devices(devices);
    // Set on failure too: LibftdiBus returns an empty list when its search fails, which makes the
    // count 0.
    count = static_cast<std::uint32_t>(devices.size());
    return status;
}

FtStatus FtdiAdapterLibrary::GetDeviceNameLocation(std::uint32_t index, std::string& name,
                                                   std::uint32_t& location) {
    std::vector<UsbDeviceInfo> devices;
    if (const FtStatus status = Devices(devices); status != FT_OK)
        return status;
    if (index >= devices.size())
        return Fail(FT_DEVICE_NOT_FOUND, "no FTDI adapter at index " + std::to_string(index));
    const UsbDeviceInfo& device = devices[index];
    // For an adapter whose name could not be read, the description holds the reason instead, so it
    // serves as the error detail and is not given out as a name.
    if (!device.descriptionReadable)
        return Fail(FT_DEVICE_NOT_OPENED, device.description);
    name = device.description;
    location = device.location;
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::OpenDevice(const std::string& name, std::uint32_t location,
                                        AdapterHandle& handle) {
    std::vector<UsbDeviceInfo> devices;
    if (const FtStatus status = Devices(devices); status != FT_OK)
        return status;
    // Name and location must both match. The location alone could by now belong to a different
    // adapter than the one the caller listed.
    bool present = false;
    for (const UsbDeviceInfo& device : devices)
        present = present || (device.location == location && device.description == name);
    if (!present)
        return Fail(FT_DEVICE_NOT_FOUND, "no FTDI adapter '" + name + "' at that location");

    // Stays local until the setup has succeeded. On an early return the master is destroyed before
    // the link it works on, because the link is declared first, and the link's end closes the
    // device.
    I2cDevice device;
    if (const FtStatus status = m_bus->Open(location, device.link); status != FT_OK)
        return Fail(status, m_bus->ErrorText());
    // The master starts from the line states that PinWrite recorded for this location, or from a
    // default entry if there were none.
    device.master = std::make_unique<MpsseI2cMaster>(*device.link, *m_bus, m_keptLines[location]);
    if (const FtStatus status = device.master->Setup(); status != FT_OK)
        return Fail(status, device.master->LastError());
    // Both maps draw on one counter, so an I2C handle is not mistaken for a pin handle, and a
    // closed handle's number is not given out again by the next open.
    handle = m_nextHandle++;
    m_i2c.emplace(handle, std::move(device));
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::SetClock(AdapterHandle handle, std::uint32_t divisor,
                                      std::uint32_t& frequencyHz) {
    I2cDevice* device = FindI2c(handle);
    if (!device)
        return FT_INVALID_HANDLE;
    const FtStatus status = device->master->SetDivisor(divisor, frequencyHz);
    if (status != FT_OK)
        return Fail(status, device->master->LastError());
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::GetClock(std::uint32_t divisor, std::uint32_t& frequencyHz) {
    if (divisor > kMaxDivisor)
        return FT_INVALID_PARAMETER;
    // There is no handle here to ask for the chip, so the figure is the FT2232D's. SetClock gets
    // its frequency from the master of the open device.
    frequencyHz = mpsse::SclFrequency(FtdiChip::FT2232D, divisor);
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::PrepareBus(AdapterHandle handle, std::uint32_t mode) {
    I2cDevice* device = FindI2c(handle);
    if (!device)
        return FT_INVALID_HANDLE;
    // Modes 0 and 1 are accepted, and only 1 asks the master for a free bus.
    if (mode > kFreeBusMode)
        return FT_INVALID_PARAMETER;
    const FtStatus status = device->master->PrepareBus(mode == kFreeBusMode);
    if (status != FT_OK)
        return Fail(status, device->master->LastError());
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::PollAddress(I2cDevice& device, std::uint8_t deviceAddress,
                                         std::chrono::microseconds deadline, bool& answered) {
    const std::array<I2cOp, 3> poll = {
        I2cOp::StartOp(), I2cOp::WriteOp(static_cast<std::uint8_t>(deviceAddress & ~kReadBit)),
        I2cOp::StopOp()};
    // Stays empty, since the poll has no read operation; Run needs somewhere to put data.
    std::vector<std::uint8_t> unused;
    std::optional<std::size_t> refused;
    // The address goes out at least once, even if the deadline has passed already. The address is
    // the only byte written, so a refusal can only mean that the key did not acknowledge it.
    do {
        if (const FtStatus status = device.master->Run(poll, unused, refused); status != FT_OK)
            return Fail(status, device.master->LastError());
    } while (refused && m_bus->Now() < deadline);
    answered = !refused;
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::RunPolled(I2cDevice& device, std::span<const I2cOp> ops,
                                       std::uint32_t timeoutMs, std::vector<std::uint8_t>& data,
                                       std::optional<std::size_t>& refused) {
    const auto deadline = m_bus->Now() + std::chrono::milliseconds(timeoutMs);
    // With 3 ms of the write cycle left and a time-out of 20 ms this sleeps 3 ms; with a time-out
    // of 1 ms it sleeps 1 ms and then still makes one attempt. Without an earlier page write the
    // end is zero, the difference is negative and there is no sleep.
    const auto cycleLeft = std::min(device.writeCycleEnd, deadline) - m_bus->Now();
    if (cycleLeft.count() > 0)
        m_bus->SleepFor(cycleLeft);
    // A key still in its write cycle ignores everything up to the next START. A page costs
    // little more bus time than polling its address alone, so a write is simply sent again;
    // a read would stream its whole length past the busy key first, so after a write its
    // address is polled alone until the key answers.
    const bool reads = std::any_of(ops.begin(), ops.end(),
                                   [](const I2cOp& op) { return op.kind == I2cOp::Kind::Read; });
    if (reads && device.writeCycleEnd.count() > 0) {
        bool answered = false;
        if (const FtStatus status = PollAddress(device, ops[kAddressOp].byte, deadline, answered);
            status != FT_OK) {
            return status;
        }
        // A silent key is not a failed USB transfer, so the status stays FT_OK and `refused` tells
        // the caller, just as after a refused full transaction.
        if (!answered) {
            refused = kAddressOp;
            return FT_OK;
        }
        // The key has answered, so its write cycle is over and the next read can skip the poll.
        device.writeCycleEnd = {};
    }
    const std::size_t dataBefore = data.size();
    for (;;) {
        const FtStatus status = device.master->Run(ops, data, refused);
        if (status != FT_OK)
            return Fail(status, device.master->LastError());
        // An empty `refused` also differs from kAddressOp, so success leaves here, as does the
        // refusal of a later byte. Only a refused address is worth repeating, and only until the
        // deadline.
        if (refused != kAddressOp || m_bus->Now() >= deadline)
            return FT_OK;
        // What a refused attempt read is the bus's idle level, not the key's.
        data.resize(dataBefore);
    }
}

FtStatus FtdiAdapterLibrary::Write(AdapterHandle handle, const I2cWrite& request) {
    I2cDevice* device = FindI2c(handle);
    if (!device)
        return FT_INVALID_HANDLE;
    if (const FtStatus status = CheckRequest(request); status != FT_OK)
        return status;

    // The first control byte has to be the device address: it lands at index kAddressOp, where
    // RunPolled looks for refusals.
    std::vector<I2cOp> ops = {I2cOp::StartOp()};
    for (const std::uint8_t byte : request.control)
        ops.push_back(I2cOp::WriteOp(byte));
    if (request.type == I2cWriteType::Page) {
        for (const std::uint8_t byte : request.data)
            ops.push_back(I2cOp::WriteOp(byte));
    }
    if (request.stop)
        ops.push_back(I2cOp::StopOp());

    std::vector<std::uint8_t> unused;
    std::optional<std::size_t> refused;
    if (const FtStatus status =
            RunPolled(*device, ops, request.controlAckTimeoutMs, unused, refused);
        status != FT_OK) {
        return status;
    }
    // The EEPROM starts storing a page at the STOP, so only a page write that ends with one begins
    // a write cycle. The end is reckoned from after the transfer, which errs on the late side.
    if (!refused) {
        if (request.type == I2cWriteType::Page && request.stop)
            device->writeCycleEnd = m_bus->Now() + kWriteCycle;
        return FT_OK;
    }
    if (*refused == kAddressOp) {
        return Fail(FT_EEPROM_NOT_PRESENT, "no key acknowledged the address " +
                                               AddressText(request.control[0]) + " within " +
                                               std::to_string(request.controlAckTimeoutMs) + " ms");
    }
    // Operation 0 is the START, so the number counts from the device address as byte 0. With three
    // control bytes, the first data byte is operation 4 and is reported as byte 3.
    return Fail(FT_EEPROM_WRITE_FAILED,
                "the key refused byte " + std::to_string(*refused - 1) + " of the write");
}

FtStatus FtdiAdapterLibrary::Read(AdapterHandle handle, const I2cRead& request) {
    I2cDevice* device = FindI2c(handle);
    if (!device)
        return FT_INVALID_HANDLE;
    if (const FtStatus status = CheckRequest(request); status != FT_OK)
        return status;

    const std::uint8_t readAddress = request.control[0];
    std::vector<I2cOp> ops = {I2cOp::StartOp()};
    // Further control bytes are the memory address, which has to be written before the direction
    // can change. Control bytes A1 00 20 and a buffer of two give START, A0, 00, 20, START, A1,
    // two reads and STOP. With the address byte alone, the key reads on from its current position.
    if (request.control.size() > 1) {
        ops.push_back(I2cOp::WriteOp(readAddress & static_cast<std::uint8_t>(~kReadBit)));
        for (const std::uint8_t byte : request.control.subspan(1))
            ops.push_back(I2cOp::WriteOp(byte));
        ops.push_back(I2cOp::StartOp());
    }
    ops.push_back(I2cOp::WriteOp(readAddress));
    // Each byte but the last is acknowledged. Leaving the last one unacknowledged tells the key to
    // release the data line, so that the STOP can be sent.
    for (std::size_t i = 0; i < request.buffer.size(); ++i)
        ops.push_back(I2cOp::ReadOp(i + 1 < request.buffer.size()));
    ops.push_back(I2cOp::StopOp());

    std::vector<std::uint8_t> data;
    std::optional<std::size_t> refused;
    if (const FtStatus status = RunPolled(*device, ops, request.controlAckTimeoutMs, data, refused);
        status != FT_OK) {
        return status;
    }
    if (refused) {
        if (*refused == kAddressOp) {
            return Fail(FT_EEPROM_NOT_PRESENT,
                        "no key acknowledged the address " + AddressText(ops[kAddressOp].byte) +
                            " within " + std::to_string(request.controlAckTimeoutMs) + " ms");
        }
        // Covers the memory address bytes and the second device address after the repeated START;
        // RunPolled does not retry these.
        return Fail(FT_EEPROM_READ_FAILED, "the key refused the read address");
    }
    // The caller's buffer is written only once all bytes are there, so a failed read leaves it as
    // it was.
    if (data.size() != request.buffer.size())
        return Fail(FT_IO_ERROR, "the read ended early");
    std::copy(data.begin(), data.end(), request.buffer.begin());
    return FT_OK;
}

// Erasing the entry destroys the master and then the link, which closes the USB device. Closing
// the same handle twice gives FT_INVALID_HANDLE.
FtStatus FtdiAdapterLibrary::CloseDevice(AdapterHandle handle) {
    return m_i2c.erase(handle) ? FT_OK : FT_INVALID_HANDLE;
}

// Ignores the language and itself always succeeds. Ask directly after the failing call, because
// the detail belongs to the latest call of Fail.
FtStatus FtdiAdapterLibrary::GetErrorText(const std::string&, FtStatus status, std::string& text) {
    text = StatusDescription(status);
    if (status != FT_OK && !m_lastError.empty())
        text += ": " + m_lastError;
    return FT_OK;
}

// Opens channel A without an I2C master, for raw command bytes. LibftdiBus allows one open link at
// a time, so an I2C device has to be closed before this and the pin device before the next
// OpenDevice.
FtStatus FtdiAdapterLibrary::PinOpen(std::uint32_t index, AdapterHandle& handle) {
    std::vector<UsbDeviceInfo> devices;
    if (const FtStatus status = Devices(devices); status != FT_OK)
        return status;
    if (index >= devices.size())
        return Fail(FT_DEVICE_NOT_FOUND, "no FTDI adapter at index " + std::to_string(index));
    PinDevice device{devices[index].location, nullptr};
    if (const FtStatus status = m_bus->Open(device.location, device.link); status != FT_OK)
        return Fail(status, m_bus->ErrorText());
    handle = m_nextHandle++;
    m_pins.emplace(handle, std::move(device));
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::PinSetBitMode(AdapterHandle handle, std::uint8_t mask,
                                           std::uint8_t mode) {
    PinDevice* device = FindPin(handle);
    if (!device)
        return FT_INVALID_HANDLE;
    if (!device->link->SetBitMode(mask, mode))
        return Fail(FT_IO_ERROR, device->link->ErrorText());
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::PinWrite(AdapterHandle handle, std::span<const std::uint8_t> bytes,
                                      std::uint32_t& written) {
    PinDevice* device = FindPin(handle);
    if (!device)
        return FT_INVALID_HANDLE;
    const int count = device->link->Write(bytes);
    // A short write and a negative error code both fail here, and then neither `written` nor the
    // recorded lines change.
    if (count != static_cast<int>(bytes.size()))
        return Fail(FT_IO_ERROR, device->link->ErrorText());
    written = static_cast<std::uint32_t>(count);
    // Works out from the command bytes how they leave the low lines, starting from the previous
    // state. The record is kept by location, not in the device, so it outlasts PinClose.
    mpsse::KeptLines& kept = m_keptLines[device->location];
    kept = mpsse::LowLinesAfter(bytes, kept);
    return FT_OK;
}

// Works from the list alone and leaves the adapter closed, so it also describes one whose name
// cannot be read.
FtStatus FtdiAdapterLibrary::DescribeDevice(std::uint32_t index, AdapterDeviceFacts& facts) {
    std::vector<UsbDeviceInfo> devices;
    if (const FtStatus status = Devices(devices); status != FT_OK)
        return status;
    if (index >= devices.size())
        return Fail(FT_DEVICE_NOT_FOUND, "no FTDI adapter at index " + std::to_string(index));
    facts = {devices[index].location, FtdiChipName(devices[index].chip),
             devices[index].kernelDriver};
    return FT_OK;
}

FtStatus FtdiAdapterLibrary::PinClose(AdapterHandle handle) {
    return m_pins.erase(handle) ? FT_OK : FT_INVALID_HANDLE;
}

}  // namespace vorlan
