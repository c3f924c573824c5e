#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "mpsse_chip.h"
#include "virtual_clock.h"

typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

namespace vorlan::emulator {

// An FTDI adapter as the USB device file /dev/bus/usb/BBB/DDD shows it to libusb: what is
// plugged in and how it fails.
struct UsbAdapterConfig {
    EmulatedAdapter adapter;
    std::string manufacturer = "FTDI";
    std::string serial = "VL0001";
    // The string descriptors stall, as a device with broken firmware does.
    bool stringsReadable = true;
    // The device file's permissions leave the user out (no udev rule).
    bool nodeAccessible = true;
    // The kernel's ftdi_sio driver is bound to the interfaces.
    bool kernelDriverBound = false;
    // The device is unplugged once this many bulk transfers have been submitted.
    std::optional<int> unplugAfterTransfers{};
};

// What the device saw.
struct UsbCounts {
    int bulkOut = 0;
    int bulkIn = 0;
    int control = 0;
    int opens = 0;  // interface claims
};

// The usbdevfs side of one emulated FTDI chip: the ioctls libusb sends (claiming, kernel
// driver, URBs), the chip's vendor requests and the bulk endpoints of channel A. Bulk OUT goes
// into the MPSSE emulator; bulk IN packets start with the chip's two modem status bytes, and
// with nothing to send the chip answers with the status bytes alone once its latency timer has
// run out. The emulated bus time is paced against real time, so that the key's write cycle
// and the bus clocks take as long as on real hardware.
//
// The handler runs on the testbed's worker thread; the test reads the chip through Inspect,
// under the same lock.
class FtdiUsbDevice {
  public:
    explicit FtdiUsbDevice(UsbAdapterConfig config);

    const UsbAdapterConfig& Config() const { return m_config; }
    // The sysfs attributes: the device and configuration descriptors, ids, speed.
    std::vector<std::uint8_t> Descriptors() const;
    std::uint16_t ProductId() const;
    const char* Speed() const;

    // The testbed's ioctl handler. True when the request was answered.
    bool HandleIoctl(UMockdevIoctlClient* client);

    // Runs `look` on the chip under the device's lock.
    void Inspect(const std::function<void(MpsseChip&)>& look);
    UsbCounts Counts();
    bool Unplugged();
    // What to do (on the worker thread) when the device unplugs itself.
    void SetOnUnplug(std::function<void()> onUnplug);

  private:
    struct Urb {
        UMockdevIoctlData* urb;     // owned reference
        UMockdevIoctlData* buffer;  // owned reference, may be null
        bool done = false;
    };

    bool Answer(UMockdevIoctlClient* client);
    void Submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg);
    bool Reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg);
    void Discard(UMockdevIoctlClient* client, unsigned long address);
    // Control transfer: the setup packet and data stage in `buffer`; the data length answered.
    int Control(std::uint8_t* buffer, int length);
    int StringDescriptor(std::uint8_t index, std::uint8_t* out, int room) const;
    // Fills a bulk IN transfer when the chip has something to send or its latency timer ran
    // out; false when the transfer has to wait.
    bool FillBulkIn(Urb& urb);
    void Complete(Urb& urb, int status, int actualLength);
    void CountTransfer();
    void Pace();

    const UsbAdapterConfig m_config;
    std::mutex m_mutex;
    VirtualClock m_clock;
    MpsseChip m_chip;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastInPacket;
    std::chrono::milliseconds m_latency{16};
    bool m_driverBound;
    bool m_unplugged = false;
    int m_bulkTransfers = 0;
    std::function<void()> m_onUnplug;
    UsbCounts m_counts;
    std::deque<Urb> m_urbs;
};

}  // namespace vorlan::emulator
