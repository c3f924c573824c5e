/*
 * Finds and opens FTDI adapters through libftdi, with one context that is created on first use and
 * shared by the searches and the open link. Enumerate and Open both go through Refresh, which
 * keeps a list of known devices and searches USB again only when a hotplug event, an unreadable
 * name or an earlier failure calls for it. The list holds a libusb reference to each device. Open
 * hands out a link that marks the bus as occupied until it is destroyed, so the bus has to outlive
 * its link.
 */
#include "datakey/ftdi/libftdi_bus.h"

#include <ftdi.h>
#include <libusb.h>

#include <sys/time.h>
#include <algorithm>
#include <array>
#include <functional>

#include <thread>

namespace vorlan {

namespace {

constexpr std::size_t kDescriptionSize = 512;
constexpr std::uint32_t kBusShift = 8;

// Frees the libftdi list on every way out of the search. That also drops the list's references to
// its devices, so a device kept for longer needs a reference of its own.
struct DeviceList {
    ftdi_device_list* head = nullptr;
    ~DeviceList() { ftdi_list_free(&head); }
};

// Bus number above, device address in the low eight bits: bus 3, device 12 gives 0x030C, or 780.
// The system assigns a new address on replugging, so a location is good only while the adapter
// stays plugged in.
std::uint32_t LocationOf(libusb_device* device) {
    return static_cast<std::uint32_t>(libusb_get_bus_number(device)) << kBusShift |
           libusb_get_device_address(device);
}

// Takes a location apart again for messages: 780 becomes "USB bus 3 device 12".
std::string Where(std::uint32_t location) {
    return "USB bus " + std::to_string(location >> kBusShift) + " device " +
           std::to_string(location & 0xFF);
}

// For a device that is open, where libftdi has already determined the type. The overload below
// works from the descriptor, before anything is opened.
FtdiChip ChipOf(ftdi_chip_type type) {
    switch (type) {
        case TYPE_2232C:
            return FtdiChip::FT2232D;
        case TYPE_2232H:
            return FtdiChip::FT2232H;
        case TYPE_4232H:
            return FtdiChip::FT4232H;
        case TYPE_232H:
            return FtdiChip::FT232H;
        default:
            return FtdiChip::NoMpsse;
    }
}

// The chip kind by the device descriptor, as libftdi tells them apart when it opens one.
FtdiChip ChipOf(const libusb_device_descriptor& descriptor) {
    switch (descriptor.bcdDevice) {
        case 0x0500:
            return FtdiChip::FT2232D;
        case 0x0700:
            return FtdiChip::FT2232H;
        case 0x0800:
            return FtdiChip::FT4232H;
        case 0x0900:
            return FtdiChip::FT232H;
        default:
            return FtdiChip::NoMpsse;
    }
}

// Checks the product id only; the vendor is already settled by the search in ListDevices.
bool IsMpsseProduct(const libusb_device_descriptor& descriptor) {
    return std::find(kMpsseProducts.begin(), kMpsseProducts.end(), descriptor.idProduct) !=
           kMpsseProducts.end();
}

// The description, and whether a kernel driver holds channel A, through one open of the
// device; false with `error` when it cannot be opened or its name not read.
bool ReadDetails(ftdi_context* context, libusb_device* device, UsbDeviceInfo& info,
                 std::string& error) {
    libusb_device_handle* handle = nullptr;
    if (const int opened = libusb_open(device, &handle); opened != 0) {
        error = std::string("cannot open the device: ") + libusb_strerror(opened);
        return false;
    }
    // Interface 0 is channel A. A negative result means that libusb cannot tell, and then the
    // field keeps its initial value.
    if (const int active = libusb_kernel_driver_active(handle, 0); active >= 0)
        info.kernelDriver = active == 1;
    // With a handle in the context, libftdi reads the strings through it and leaves it open.
    context->usb_dev = handle;
    std::array<char, kDescriptionSize> description{};
    // Only the description is requested; the null pointers with length 0 skip the manufacturer and
    // the serial number.
    const bool read = ftdi_usb_get_strings2(context, device, nullptr, 0, description.data(),
                                            static_cast<int>(description.size()), nullptr, 0) == 0;
    if (read)
        info.description = description.data();
    else
        error = ftdi_get_error_string(context);
    // A failed read has closed the handle already.
    if (context->usb_dev != nullptr)
        libusb_close(handle);
    // The handle is closed by now, so the shared context must not keep pointing to it; libftdi
    // would otherwise use or close it again.
    context->usb_dev = nullptr;
    return read;
}

// The MPSSE-capable FTDI devices in one device list, each with its descriptor. False with
// `error` when USB cannot be searched.
bool ListDevices(
    ftdi_context* context, std::string& error,
    const std::function<void(libusb_device*, const libusb_device_descriptor&)>& visit) {
    // Lives until the last visit has returned. A visitor that keeps a device pointer has to take
    // its own reference.
    DeviceList list;
    // Vendor and product 0: every FTDI chip with its factory ids, in one device list.
    if (ftdi_usb_find_all(context, &list.head, 0, 0) < 0) {
        // Only a negative result is an error; zero means that no adapter is plugged in, and the
        // search still succeeds.
        error = std::string("cannot search the USB devices: ") + ftdi_get_error_string(context);
        return false;
    }
    for (ftdi_device_list* node = list.head; node; node = node->next) {
        libusb_device_descriptor descriptor{};
        // A device whose descriptor cannot be read is passed over without failing the search.
        if (libusb_get_device_descriptor(node->dev, &descriptor) == 0 && IsMpsseProduct(descriptor))
            visit(node->dev, descriptor);
    }
    return true;
}

// Marks the bus's device list as changed.
int LIBUSB_CALL NoteHotplug(libusb_context*, libusb_device*, libusb_hotplug_event, void* changed) {
    *static_cast<bool*>(changed) = true;
    // A nonzero result would deregister the callback.
    return 0;  // stay registered
}

// Channel A of the device open in the bus's context; closing it leaves the context to the bus.
class LibftdiLink : public UsbLink {
  public:
    LibftdiLink(ftdi_context* context, bool& open) : m_context(context), m_open(open) {
        // `open` is the bus's own m_linkOpen, so the bus refuses a second Open from here until the
        // destructor clears it.
        m_open = true;
    }
    ~LibftdiLink() override {
        ftdi_usb_close(m_context);
        m_open = false;
    }

    FtdiChip Chip() const override { return ChipOf(m_context->type); }
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override {
        return ftdi_set_bitmode(m_context, mask, mode) == 0;
    }
    bool Purge() override { return ftdi_tcioflush(m_context) == 0; }
    // Gives the number of bytes written, or a negative libftdi error code.
    int Write(std::span<const std::uint8_t> bytes) override {
        return ftdi_write_data(m_context, bytes.data(), static_cast<int>(bytes.size()));
    }
    // Can return fewer bytes than asked for, even 0 when nothing has arrived yet, so the caller
    // has to repeat the call until it has them all. Errors are negative.
    int Read(std::span<std::uint8_t> bytes) override {
        return ftdi_read_data(m_context, bytes.data(), static_cast<int>(bytes.size()));
    }
    std::string ErrorText() const override { return ftdi_get_error_string(m_context); }

  private:
    ftdi_context* m_context;
    bool& m_open;
};

}  // namespace

// ftdi_free also closes the libusb context inside, and the hotplug callback goes with it.
void LibftdiBus::ContextDeleter::operator()(ftdi_context* context) const {
    ftdi_free(context);
}

LibftdiBus::LibftdiBus() = default;

// The references are given back here because m_context is destroyed after this body, and libusb
// devices must be released before their context is closed.
LibftdiBus::~LibftdiBus() {
    for (const Known& known : m_known)
        libusb_unref_device(known.device);
}

ftdi_context* LibftdiBus::Context() {
    if (m_context)
        return m_context.get();
    // Held locally until the channel is selected, so after a failure m_context is still empty and
    // the next call tries again.
    std::unique_ptr<ftdi_context, ContextDeleter> context(ftdi_new());
    if (!context) {
        m_error = "USB is not available";
        return nullptr;
    }
    // Has to come before any device is opened, as libftdi does not change the interface of an open
    // one.
    if (ftdi_set_interface(context.get(), INTERFACE_A) != 0) {
        m_error = ftdi_get_error_string(context.get());
        return nullptr;
    }
    m_context = std::move(context);
    // If the platform has no hotplug support or the registration fails, this is false and each
    // Refresh searches USB anew. The callback gets the address of m_changed, so the bus must stay
    // where it is in memory.
    m_followsHotplug =
        libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) &&
        libusb_hotplug_register_callback(
            m_context->usb_ctx,
            static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED |
                                              LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
            static_cast<libusb_hotplug_flag>(0), kFtdiVendor, LIBUSB_HOTPLUG_MATCH_ANY,
            LIBUSB_HOTPLUG_MATCH_ANY, &NoteHotplug, &m_changed, nullptr) == LIBUSB_SUCCESS;
    return m_context.get();
}

// Brings m_known up to date. Devices already known with a readable name are carried over without
// being opened again; new ones and those unreadable so far are opened for their details.
bool LibftdiBus::Refresh(ftdi_context* context) {
    if (m_followsHotplug) {
        // Delivers the hotplug events that have come in, without waiting for more.
        timeval none{0, 0};
        libusb_handle_events_timeout_completed(context->usb_ctx, &none, nullptr);
    }
    // Access rights can change without a hotplug event, so one unreadable name is enough to force
    // a new search.
    const bool unreadable = std::any_of(m_known.begin(), m_known.end(), [](const Known& known) {
        return !known.info.descriptionReadable;
    });
    if (m_followsHotplug && !m_changed && !unreadable)
        return true;
    // Cleared before the search, so that an event delivered while it runs sets the flag again and
    // is not lost.
    m_changed = false;
    std::vector<Known> present;
    const bool listed = ListDevices(
        context, m_error, [&](libusb_device* device, const libusb_device_descriptor& descriptor) {
            // Comparing pointers is enough: the reference held in m_known keeps libusb from
            // freeing the device and reusing its address for another.
            const auto known = std::find_if(m_known.begin(), m_known.end(),
                                            [&](const Known& k) { return k.device == device; });
            if (known != m_known.end() && known->info.descriptionReadable) {
                // The reference moves along with the entry, so it is neither taken nor released
                // here. Erasing the entry keeps it out of the clean-up of unplugged devices below.
                present.push_back(*known);
                m_known.erase(known);
                return;
            }
            if (known != m_known.end()) {
                libusb_unref_device(known->device);
                m_known.erase(known);
            }
            // Takes the reference that outlasts the search's own list; it is released when the
            // device is gone, is read again or the bus is destroyed.
            Known fresh{libusb_ref_device(device), {}};
            fresh.info.location = LocationOf(device);
            fresh.info.chip = ChipOf(descriptor);
            std::string error;
            // The adapter stays in the list even if its name cannot be read, with the reason as
            // its description, so that the user learns why it cannot be used.
            if (!ReadDetails(context, device, fresh.info, error)) {
                fresh.info.descriptionReadable = false;
                fresh.info.description = "cannot read the name of the FTDI adapter on " +
                                         Where(fresh.info.location) + " (" + error +
                                         "); is the udev rule installed and the user in group "
                                         "plugdev?";
            }
            present.push_back(std::move(fresh));
        });
    // What is left has been unplugged.
    for (const Known& gone : m_known)
        libusb_unref_device(gone.device);
    m_known = std::move(present);
    // A failed search has visited no device and leaves m_known empty. Without the flag, the next
    // call would take that empty list as current and report success with no adapters.
    if (!listed)
        m_changed = true;
    return listed;
}

FtStatus LibftdiBus::Enumerate(std::vector<UsbDeviceInfo>& devices) {
    devices.clear();
    ftdi_context* context = Context();
    if (!context)
        return FT_DEVICE_NOT_FOUND;
    if (!Refresh(context))
        return FT_DEVICE_NOT_FOUND;
    for (const Known& known : m_known)
        devices.push_back(known.info);
    // Callers address adapters by index, so the order must not depend on the search. Bus 1 device
    // 9 (265) comes before bus 3 device 2 (770).
    std::sort(devices.begin(), devices.end(), [](const UsbDeviceInfo& a, const UsbDeviceInfo& b) {
        return a.location < b.location;
    });
    return FT_OK;
}

FtStatus LibftdiBus::Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) {
    // The link works on the shared context, which holds one open device, so a second one is
    // refused whichever adapter it is for.
    if (m_linkOpen) {
        m_error = "the adapter on " + Where(location) + " is open already";
        return FT_DEVICE_NOT_OPENED;
    }
    ftdi_context* context = Context();
    if (!context)
        return FT_INSUFFICIENT_RESOURCES;
    // Without this, a location from an earlier listing could lead to a device that has since been
    // unplugged.
    if (!Refresh(context))
        return FT_DEVICE_NOT_FOUND;
    const auto known = std::find_if(m_known.begin(), m_known.end(),
                                    [&](const Known& k) { return k.info.location == location; });
    if (known == m_known.end()) {
        m_error = "no FTDI adapter on " + Where(location);
        return FT_DEVICE_NOT_FOUND;
    }
    if (ftdi_usb_open_dev(context, known->device) != 0) {
        m_error = "cannot open the FTDI adapter on " + Where(location) + ": " +
                  ftdi_get_error_string(context);
        // A device that vanished leaves its hotplug event; until it is delivered, list anew.
        m_changed = true;
        return FT_DEVICE_NOT_OPENED;
    }
    // The link's constructor sets m_linkOpen. On the failing paths above, `link` and the flag are
    // left alone, so Open can be tried again.
    link = std::make_unique<LibftdiLink>(context, m_linkOpen);
    return FT_OK;
}

// Counts on the steady clock, so deadlines and write cycle ends are not shifted when the system
// time is set. The values are only good for comparison with each other.
std::chrono::microseconds LibftdiBus::Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// May sleep longer than asked, but not shorter, which is what waiting for a write cycle needs.
void LibftdiBus::SleepFor(std::chrono::microseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace vorlan
