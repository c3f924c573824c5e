/*
 * Plays an FTDI chip to libusb by answering its usbdevfs ioctls. HandleIoctl takes the lock,
 * brings the emulated clock level with real time and lets Answer dispatch the request. Submit runs
 * control and bulk OUT transfers at once but leaves bulk IN waiting; Reap then tries to fill the
 * waiting ones and gives back one finished URB per call. A submitted URB stays in m_urbs, with its
 * two references, until it is reaped, even when Discard has cancelled it. After the emulated
 * unplug every request fails with ENODEV.
 */
#include "ftdi_usb_device.h"

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>

namespace vorlan::emulator {

namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kVendor = 0x0403;
// Bit 7 of an endpoint address means device to host. These two belong to channel A; Descriptors
// adds 2 for each further interface.
constexpr std::uint8_t kOutEndpoint = 0x02;
constexpr std::uint8_t kInEndpoint = 0x81;
constexpr std::size_t kSetupSize = 8;
// The modem status the chip puts in front of every bulk IN packet.
constexpr std::uint8_t kModemStatus[2] = {0x01, 0x60};
constexpr const char* kKernelDriver = "ftdi_sio";

// Vendor requests of the FTDI chips (bRequest), channel A is wIndex 1.
constexpr std::uint8_t kSioReset = 0x00;
constexpr std::uint8_t kSioSetLatency = 0x09;
constexpr std::uint8_t kSioGetLatency = 0x0A;
constexpr std::uint8_t kSioSetBitMode = 0x0B;
constexpr std::uint8_t kSioReadPins = 0x0C;
constexpr std::uint8_t kSioPollModemStatus = 0x05;
constexpr std::uint8_t kSioReadEeprom = 0x90;
constexpr std::uint16_t kChannelA = 1;
constexpr std::uint8_t kGetDescriptor = 0x06;
constexpr std::uint8_t kStringDescriptor = 0x03;

// Decides the sysfs speed, the packet size in the descriptors and the packet size in FillBulkIn.
// The three must agree, because the host expects status bytes at the start of each packet of the
// announced size.
bool HighSpeed(FtdiChip chip) {
    return chip != FtdiChip::FT2232D;
}

int Interfaces(FtdiChip chip) {
    switch (chip) {
        case FtdiChip::FT2232D:
        case FtdiChip::FT2232H:
            return 2;
        case FtdiChip::FT4232H:
            return 4;
        default:
            return 1;
    }
}

// libftdi tells the chip types apart by bcdDevice, so this value decides which chip it believes it
// has opened.
std::uint16_t BcdDevice(FtdiChip chip) {
    switch (chip) {
        case FtdiChip::FT2232D:
            return 0x0500;
        case FtdiChip::FT2232H:
            return 0x0700;
        case FtdiChip::FT4232H:
            return 0x0800;
        case FtdiChip::FT232H:
            return 0x0900;
        case FtdiChip::NoMpsse:
            break;
    }
    return 0x0600;  // an FT232R
}

// USB sends words low byte first: 0x0403 is appended as 03 04.
void PutWord(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t Word(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Copies with memcpy because the offset may not be aligned for T. There is no bounds check: the
// caller must have resolved at least offset + sizeof(T) bytes.
template <typename T>
T Field(UMockdevIoctlData* data, std::size_t offset) {
    T value;
    std::memcpy(&value, data->data + offset, sizeof value);
    return value;
}

// The size of T decides how many bytes are overwritten, so it has to match the field of the kernel
// structure.
template <typename T>
void SetField(UMockdevIoctlData* data, std::size_t offset, T value) {
    std::memcpy(data->data + offset, &value, sizeof value);
}

}  // namespace

// Members are initialised in the order of their declaration: m_config and m_clock have to stay
// ahead of m_chip, and m_start ahead of m_lastInPacket.
FtdiUsbDevice::FtdiUsbDevice(UsbAdapterConfig config)
    : m_config(std::move(config)),
      m_chip(m_config.adapter, m_clock),
      m_start(std::chrono::steady_clock::now()),
      m_lastInPacket(m_start),
      m_driverBound(m_config.kernelDriverBound) {}

// The callback later runs with m_mutex held, so it must not call Inspect, Counts or Unplugged on
// this device: the mutex is not recursive.
void FtdiUsbDevice::SetOnUnplug(std::function<void()> onUnplug) {
    std::lock_guard lock(m_mutex);
    m_onUnplug = std::move(onUnplug);
}

// FT2232D and FT2232H share one product id; only BcdDevice separates them.
std::uint16_t FtdiUsbDevice::ProductId() const {
    switch (m_config.adapter.chip) {
        case FtdiChip::FT2232D:
        case FtdiChip::FT2232H:
            return 0x6010;
        case FtdiChip::FT4232H:
            return 0x6011;
        case FtdiChip::FT232H:
            return 0x6014;
        case FtdiChip::NoMpsse:
            break;
    }
    return 0x6001;
}

const char* FtdiUsbDevice::Speed() const {
    return HighSpeed(m_config.adapter.chip) ? "480" : "12";
}

// The 18 bytes of the device descriptor come first and the configuration follows directly; Control
// relies on that offset. Reads only the constant configuration, so it needs no lock.
std::vector<std::uint8_t> FtdiUsbDevice::Descriptors() const {
    const FtdiChip chip = m_config.adapter.chip;
    const std::uint16_t packet = HighSpeed(chip) ? 512 : 64;
    std::vector<std::uint8_t> bytes = {18, 1};
    PutWord(bytes, 0x0200);
    bytes.insert(bytes.end(), {0x00, 0x00, 0x00, 64});
    PutWord(bytes, kVendor);
    PutWord(bytes, ProductId());
    PutWord(bytes, BcdDevice(chip));
    // String indexes for manufacturer, product and serial number, in the order StringDescriptor
    // resolves them, then the number of configurations.
    bytes.insert(bytes.end(), {1, 2, 3, 1});

    const int interfaces = Interfaces(chip);
    bytes.insert(bytes.end(), {9, 2});
    // Total length of the configuration: its own 9 bytes, then 9 for each interface and 7 for each
    // of its two endpoints. Two interfaces give 9 + 2 * 23 = 55.
    PutWord(bytes, static_cast<std::uint16_t>(9 + interfaces * (9 + 2 * 7)));
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(interfaces), 1, 0, 0x80, 0x2D});
    for (int i = 0; i < interfaces; ++i) {
        bytes.insert(bytes.end(), {9, 4, static_cast<std::uint8_t>(i), 0, 2, 0xFF, 0xFF, 0xFF, 2});
        // Interface 1 gets 0x83 and 0x04, interface 2 gets 0x85 and 0x06.
        for (const std::uint8_t endpoint : {static_cast<std::uint8_t>(kInEndpoint + 2 * i),
                                            static_cast<std::uint8_t>(kOutEndpoint + 2 * i)}) {
            bytes.insert(bytes.end(), {7, 5, endpoint, 0x02});
            PutWord(bytes, packet);
            bytes.push_back(0);
        }
    }
    return bytes;
}

// `look` must not call a locking method of this device, or it deadlocks. A reference to the chip
// kept after the call is no longer protected.
void FtdiUsbDevice::Inspect(const std::function<void(MpsseChip&)>& look) {
    std::lock_guard lock(m_mutex);
    look(m_chip);
}

UsbCounts FtdiUsbDevice::Counts() {
    std::lock_guard lock(m_mutex);
    return m_counts;
}

bool FtdiUsbDevice::Unplugged() {
    std::lock_guard lock(m_mutex);
    return m_unplugged;
}

bool FtdiUsbDevice::HandleIoctl(UMockdevIoctlClient* client) {
    std::lock_guard lock(m_mutex);
    Pace();
    return Answer(client);
}

// Keeps the two clocks together from both sides. With 5 ms emulated and 3 ms real it sleeps 2 ms;
// with 3 ms emulated and 5 ms real it advances the emulated clock by 2 ms. The sleep happens under
// the lock, so Inspect waits for it.
void FtdiUsbDevice::Pace() {
    const auto real = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now() - m_start);
    if (m_clock.Now() > real)
        std::this_thread::sleep_for(m_clock.Now() - real);
    else
        m_clock.Advance(real - m_clock.Now());
}

// Each path completes the client exactly once and returns true; failures travel as errno values. A
// new case must either break to the common success at the end or complete the client itself and
// return.
bool FtdiUsbDevice::Answer(UMockdevIoctlClient* client) {
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    // Comes before everything else, so URBs still in the queue can no longer be reaped either.
    if (m_unplugged) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return true;
    }
    // The argument is the address of the URB itself, used only as an identifier, so it is handled
    // before the argument is resolved as a structure.
    if (request == USBDEVFS_DISCARDURB) {
        Discard(client, Field<unsigned long>(arg, 0));
        return true;
    }
    // The request code carries the size of its argument structure. Requests without one, such as
    // USBDEVFS_RESET, leave `data` null, and their cases must not touch it.
    const std::size_t size = _IOC_SIZE(request);
    g_autoptr(GError) error = nullptr;
    g_autoptr(UMockdevIoctlData) data =
        size > 0 ? umockdev_ioctl_data_resolve(arg, 0, size, &error) : nullptr;
    if (size > 0 && data == nullptr) {
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return true;
    }
    switch (request) {
        // USBDEVFS_CAP_DISCONNECT_CLAIM is not announced, although the combined request is
        // answered below.
        case USBDEVFS_GET_CAPABILITIES:
            SetField<std::uint32_t>(data, 0,
                                    USBDEVFS_CAP_ZERO_PACKET | USBDEVFS_CAP_BULK_CONTINUATION |
                                        USBDEVFS_CAP_NO_PACKET_SIZE_LIM);
            break;
        // A bound kernel driver has to be detached first. Only successful claims count as opens.
        case USBDEVFS_CLAIMINTERFACE:
            if (m_driverBound) {
                umockdev_ioctl_client_complete(client, -1, EBUSY);
                return true;
            }
            ++m_counts.opens;
            break;
        case USBDEVFS_DISCONNECT_CLAIM:
            m_driverBound = false;
            ++m_counts.opens;
            break;
        // ENODATA is how usbdevfs says that no kernel driver is bound.
        case USBDEVFS_GETDRIVER:
            if (!m_driverBound) {
                umockdev_ioctl_client_complete(client, -1, ENODATA);
                return true;
            }
            std::strncpy(reinterpret_cast<char*>(data->data) + offsetof(usbdevfs_getdriver, driver),
                         kKernelDriver, USBDEVFS_MAXDRIVERNAME);
            break;
        // A wrapper that carries a second request code for the interface's driver. One flag stands
        // for all interfaces. Connecting binds the driver again only if the configuration started
        // with it bound; otherwise it succeeds and changes nothing.
        case USBDEVFS_IOCTL: {
            const int code = Field<int>(data, offsetof(usbdevfs_ioctl, ioctl_code));
            if (code == static_cast<int>(USBDEVFS_DISCONNECT)) {
                if (!m_driverBound) {
                    umockdev_ioctl_client_complete(client, -1, ENODATA);
                    return true;
                }
                m_driverBound = false;
            } else if (code == static_cast<int>(USBDEVFS_CONNECT)) {
                m_driverBound = m_config.kernelDriverBound;
            } else {
                umockdev_ioctl_client_complete(client, -1, ENOTTY);
                return true;
            }
            break;
        }
        case USBDEVFS_SUBMITURB:
            Submit(client, data);
            return true;
        // EAGAIN means that no URB is finished yet. No timer runs in the background: the latency
        // time is checked only when the next reap arrives.
        case USBDEVFS_REAPURB:
        case USBDEVFS_REAPURBNDELAY:
            if (!Reap(client, data))
                umockdev_ioctl_client_complete(client, -1, EAGAIN);
            return true;
        // Accepted without any effect on the queue, the chip or the driver flag.
        case USBDEVFS_RELEASEINTERFACE:
        case USBDEVFS_SETCONFIGURATION:
        case USBDEVFS_SETINTERFACE:
        case USBDEVFS_CLEAR_HALT:
        case USBDEVFS_RESETEP:
        case USBDEVFS_RESET:
            break;
        default:
            umockdev_ioctl_client_complete(client, -1, ENOTTY);
            return true;
    }
    umockdev_ioctl_client_complete(client, 0, 0);
    return true;
}

// Counts bulk transfers in both directions, but not control transfers. With a limit of 30,
// transfers 1 to 30 go through and the 31st unplugs the device. The callback runs once, under the
// lock.
void FtdiUsbDevice::CountTransfer() {
    ++m_bulkTransfers;
    if (m_config.unplugAfterTransfers && m_bulkTransfers > *m_config.unplugAfterTransfers &&
        !m_unplugged) {
        m_unplugged = true;
        if (m_onUnplug)
            m_onUnplug();
    }
}

// The ioctl itself succeeds even when the transfer fails: the error stands in the URB's status,
// which the host sees on reaping.
void FtdiUsbDevice::Submit(UMockdevIoctlClient* client, UMockdevIoctlData* data) {
    const auto type = Field<std::uint8_t>(data, offsetof(usbdevfs_urb, type));
    const auto endpoint = Field<std::uint8_t>(data, offsetof(usbdevfs_urb, endpoint));
    const int length = Field<int>(data, offsetof(usbdevfs_urb, buffer_length));
    g_autoptr(GError) error = nullptr;
    // Answer drops its own reference to `data` on return, so the queued URB needs another one.
    Urb urb{static_cast<UMockdevIoctlData*>(g_object_ref(data)),
            length > 0 ? umockdev_ioctl_data_resolve(data, offsetof(usbdevfs_urb, buffer),
                                                     static_cast<std::size_t>(length), &error)
                       : nullptr};
    // Counted before the chip sees any data, so the transfer that unplugs the device has no effect
    // on it. This URB never enters the queue, so both references are released here.
    if (type == USBDEVFS_URB_TYPE_BULK) {
        CountTransfer();
        if (m_unplugged) {
            g_clear_object(&urb.urb);
            g_clear_object(&urb.buffer);
            umockdev_ioctl_client_complete(client, -1, ENODEV);
            return;
        }
    }
    if (type == USBDEVFS_URB_TYPE_CONTROL) {
        ++m_counts.control;
        const int answered = urb.buffer ? Control(urb.buffer->data, length) : -EINVAL;
        // A stall of -EPIPE becomes that status with length 0; an answer of 18 bytes becomes
        // status 0 with length 18. The 8 setup bytes are not counted.
        Complete(urb, answered < 0 ? answered : 0, std::max(answered, 0));
    } else if (type == USBDEVFS_URB_TYPE_BULK && endpoint == kOutEndpoint) {
        ++m_counts.bulkOut;
        if (urb.buffer)
            m_chip.Write({urb.buffer->data, static_cast<std::size_t>(length)});
        Complete(urb, 0, length);
    } else if (type == USBDEVFS_URB_TYPE_BULK && endpoint == kInEndpoint) {
        // Left unfinished on purpose: the data may not exist yet, and Reap fills it later.
        ++m_counts.bulkIn;
    } else {
        Complete(urb, -EINVAL, 0);
    }
    m_urbs.push_back(urb);
    umockdev_ioctl_client_complete(client, 0, 0);
}

// Only records the result. The client gets the URB when Reap finds it marked done.
void FtdiUsbDevice::Complete(Urb& urb, int status, int actualLength) {
    SetField<int>(urb.urb, offsetof(usbdevfs_urb, status), status);
    SetField<int>(urb.urb, offsetof(usbdevfs_urb, actual_length), actualLength);
    urb.done = true;
}

// With 512-byte packets and 600 bytes ready, the first packet carries 510 and the second 90, so
// 604 bytes are filled including the status bytes.
bool FtdiUsbDevice::FillBulkIn(Urb& urb) {
    const int room = Field<int>(urb.urb, offsetof(usbdevfs_urb, buffer_length));
    const int packet = HighSpeed(m_config.adapter.chip) ? 512 : 64;
    std::uint8_t* out = urb.buffer ? urb.buffer->data : nullptr;
    int filled = 0;
    // Whole packets while there is data and room; a short packet ends the transfer.
    while (out && room - filled >= packet) {
        std::uint8_t* at = out + filled;
        // Reads behind the space for the status bytes, which are written only once there is data.
        // An empty read therefore adds no packet.
        const int count = m_chip.Read({at + 2, static_cast<std::size_t>(packet - 2)});
        if (count <= 0)
            break;
        std::memcpy(at, kModemStatus, 2);
        filled += 2 + count;
        if (count < packet - 2)
            break;
    }
    const auto now = std::chrono::steady_clock::now();
    if (filled == 0) {
        // Data goes out at once; only an empty answer waits for the timer. At the initial 16 ms, a
        // reap 10 ms after the last IN packet gets nothing and one after 16 ms gets the two status
        // bytes.
        if (now - m_lastInPacket < m_latency || !out || room < 2)
            return false;
        std::memcpy(out, kModemStatus, 2);
        filled = 2;
    }
    m_lastInPacket = now;
    Complete(urb, 0, filled);
    return true;
}

// Waiting IN transfers are filled in the order of submission, so the oldest gets the chip's data
// first. The first finished URB is returned, which lets a later OUT transfer overtake an IN
// transfer that still waits.
bool FtdiUsbDevice::Reap(UMockdevIoctlClient* client, UMockdevIoctlData* data) {
    for (Urb& urb : m_urbs) {
        if (!urb.done &&
            Field<std::uint8_t>(urb.urb, offsetof(usbdevfs_urb, endpoint)) == kInEndpoint)
            FillBulkIn(urb);
    }
    const auto done =
        std::find_if(m_urbs.begin(), m_urbs.end(), [](const Urb& u) { return u.done; });
    if (done == m_urbs.end())
        return false;
    // Hands over the URB's address while the reference still exists. Urb has no destructor, so
    // both references are released before the entry is erased.
    umockdev_ioctl_data_set_ptr(data, 0, done->urb);
    g_clear_object(&done->urb);
    g_clear_object(&done->buffer);
    m_urbs.erase(done);
    umockdev_ioctl_client_complete(client, 0, 0);
    return true;
}

// The cancelled URB stays queued and is reaped with status -ENOENT. One that has already finished
// keeps its result, and the request fails with EINVAL.
void FtdiUsbDevice::Discard(UMockdevIoctlClient* client, unsigned long address) {
    for (Urb& urb : m_urbs) {
        if (urb.urb->client_addr == address && !urb.done) {
            Complete(urb, -ENOENT, 0);
            umockdev_ioctl_client_complete(client, 0, 0);
            return;
        }
    }
    umockdev_ioctl_client_complete(client, -1, EINVAL);
}

// Index 0 lists the supported language, US English; indexes above 2 give the serial number. Each
// character becomes two bytes, so "FTDI" takes 2 + 8 = 10. The length field is one byte, which
// limits the text to 126 characters.
int FtdiUsbDevice::StringDescriptor(std::uint8_t index, std::uint8_t* out, int room) const {
    std::vector<std::uint8_t> bytes = {0, kStringDescriptor};
    if (index == 0) {
        PutWord(bytes, 0x0409);
    } else {
        const std::string& text = index == 1   ? m_config.manufacturer
                                  : index == 2 ? m_config.adapter.description
                                               : m_config.serial;
        for (const char c : text)
            PutWord(bytes, static_cast<std::uint8_t>(c));
    }
    bytes[0] = static_cast<std::uint8_t>(bytes.size());
    // A short buffer cuts the data but not the length byte, so the host can see the full size.
    const int count = std::min(room, static_cast<int>(bytes.size()));
    std::memcpy(out, bytes.data(), static_cast<std::size_t>(count));
    return count;
}

// Returns the number of data bytes, or a negative errno that Submit puts into the URB's status.
int FtdiUsbDevice::Control(std::uint8_t* buffer, int length) {
    if (length < static_cast<int>(kSetupSize))
        return -EINVAL;
    const std::uint8_t requestType = buffer[0];
    const std::uint8_t request = buffer[1];
    const std::uint16_t value = Word(buffer + 2);
    const std::uint16_t index = Word(buffer + 4);
    // Limited by both the requested length and the space behind the setup packet: a request for
    // 255 bytes with 18 bytes of space gives 18.
    const int wanted = std::min<int>(Word(buffer + 6), length - static_cast<int>(kSetupSize));
    std::uint8_t* out = buffer + kSetupSize;
    switch (requestType) {
        case 0x80:  // standard, device to host
            if (request != kGetDescriptor)
                return -EPIPE;
            // The high byte of wValue is the descriptor type, the low byte its index.
            if ((value >> 8) == kStringDescriptor) {
                if (!m_config.stringsReadable)
                    return -EPIPE;
                return StringDescriptor(static_cast<std::uint8_t>(value & 0xFF), out, wanted);
            } else {
                const std::vector<std::uint8_t> all = Descriptors();
                // Type 1 is the device descriptor; other types get the configuration behind it. A
                // request for 9 bytes returns just the configuration header, which holds the total
                // length.
                const std::size_t start = (value >> 8) == 1 ? 0 : 18;
                const int count = std::min<int>(wanted, static_cast<int>(all.size() - start));
                std::memcpy(out, all.data() + start, static_cast<std::size_t>(count));
                return count;
            }
        case 0x40:  // vendor, host to device
            // Requests for other channels succeed without reaching the chip, which models channel
            // A alone.
            if (index != kChannelA)
                return 0;
            // A reset purges the chip whatever its wValue. A latency of 0 is raised to 1 ms. For
            // the bit mode, the low byte is the pin mask and the high byte the mode.
            if (request == kSioReset)
                m_chip.Purge();
            else if (request == kSioSetLatency)
                m_latency = std::chrono::milliseconds(std::max<int>(1, value & 0xFF));
            else if (request == kSioSetBitMode)
                m_chip.SetBitMode(static_cast<std::uint8_t>(value & 0xFF),
                                  static_cast<std::uint8_t>(value >> 8));
            return 0;
        case 0xC0:  // vendor, device to host
            // Guards the single-byte answers below, which write out[0] without a further check.
            if (wanted < 1)
                return 0;
            // Fits one byte, because the setter accepts at most 255.
            if (request == kSioGetLatency) {
                out[0] = static_cast<std::uint8_t>(m_latency.count());
                return 1;
            }
            if (request == kSioReadPins) {
                out[0] = m_chip.CurrentOwnLines().lowValue;
                return 1;
            }
            // EEPROM reads get the same two fixed bytes at every address; no EEPROM contents are
            // emulated.
            if (request == kSioPollModemStatus || request == kSioReadEeprom) {
                const int count = std::min(wanted, 2);
                std::memcpy(out, kModemStatus, static_cast<std::size_t>(count));
                return count;
            }
            return -EPIPE;
        default:
            return 0;
    }
}

}  // namespace vorlan::emulator
