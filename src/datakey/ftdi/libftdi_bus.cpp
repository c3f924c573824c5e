#include "datakey/ftdi/libftdi_bus.h"

#include <ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <array>
#include <functional>
#include <thread>

namespace vorlan {

namespace {

constexpr std::size_t kDescriptionSize = 512;
constexpr std::uint32_t kBusShift = 8;

struct ContextDeleter {
    void operator()(ftdi_context* context) const { ftdi_free(context); }
};
using Context = std::unique_ptr<ftdi_context, ContextDeleter>;

struct DeviceList {
    ftdi_device_list* head = nullptr;
    ~DeviceList() { ftdi_list_free(&head); }
};

std::uint32_t LocationOf(libusb_device* device) {
    return static_cast<std::uint32_t>(libusb_get_bus_number(device)) << kBusShift |
           libusb_get_device_address(device);
}

std::string Where(std::uint32_t location) {
    return "USB bus " + std::to_string(location >> kBusShift) + " device " +
           std::to_string(location & 0xFF);
}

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

// The description, and whether a kernel driver holds channel A, through one open of the
// device; false with `error` when it cannot be opened.
bool ReadDetails(ftdi_context* context, libusb_device* device, UsbDeviceInfo& info,
                 std::string& error) {
    libusb_device_handle* handle = nullptr;
    if (const int opened = libusb_open(device, &handle); opened != 0) {
        error = std::string("cannot open the device: ") + libusb_strerror(opened);
        return false;
    }
    if (const int active = libusb_kernel_driver_active(handle, 0); active >= 0)
        info.kernelDriver = active == 1;
    // With a handle in the context, libftdi reads the strings through it and leaves it open.
    context->usb_dev = handle;
    std::array<char, kDescriptionSize> description{};
    const bool read = ftdi_usb_get_strings2(context, device, nullptr, 0, description.data(),
                                            static_cast<int>(description.size()), nullptr, 0) == 0;
    if (read)
        info.description = description.data();
    else
        error = ftdi_get_error_string(context);
    // A failed read has closed the handle already.
    if (context->usb_dev != nullptr)
        libusb_close(handle);
    context->usb_dev = nullptr;
    return read;
}

// Calls `visit` for every MPSSE-capable FTDI device. False with `error` when USB cannot be
// searched.
bool ForEachDevice(ftdi_context* context, std::string& error,
                   const std::function<void(libusb_device*)>& visit) {
    for (const int product : kMpsseProducts) {
        DeviceList list;
        const int found = ftdi_usb_find_all(context, &list.head, kFtdiVendor, product);
        if (found < 0) {
            error = std::string("cannot search the USB devices: ") + ftdi_get_error_string(context);
            return false;
        }
        for (ftdi_device_list* node = list.head; node; node = node->next)
            visit(node->dev);
    }
    return true;
}

class LibftdiLink : public UsbLink {
  public:
    explicit LibftdiLink(Context context) : m_context(std::move(context)) {}
    ~LibftdiLink() override { ftdi_usb_close(m_context.get()); }

    FtdiChip Chip() const override { return ChipOf(m_context->type); }
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override {
        return ftdi_set_bitmode(m_context.get(), mask, mode) == 0;
    }
    bool Purge() override { return ftdi_tcioflush(m_context.get()) == 0; }
    int Write(std::span<const std::uint8_t> bytes) override {
        return ftdi_write_data(m_context.get(), bytes.data(), static_cast<int>(bytes.size()));
    }
    int Read(std::span<std::uint8_t> bytes) override {
        return ftdi_read_data(m_context.get(), bytes.data(), static_cast<int>(bytes.size()));
    }
    std::string ErrorText() const override { return ftdi_get_error_string(m_context.get()); }

  private:
    Context m_context;
};

}  // namespace

FtStatus LibftdiBus::Enumerate(std::vector<UsbDeviceInfo>& devices) {
    devices.clear();
    Context context(ftdi_new());
    if (!context) {
        m_error = "USB is not available";
        return FT_DEVICE_NOT_FOUND;
    }
    const bool searched = ForEachDevice(context.get(), m_error, [&](libusb_device* device) {
        UsbDeviceInfo info;
        info.location = LocationOf(device);
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(device, &descriptor) == 0)
            info.chip = ChipOf(descriptor);
        std::string error;
        if (!ReadDetails(context.get(), device, info, error)) {
            info.descriptionReadable = false;
            info.description = "cannot read the name of the FTDI adapter on " +
                               Where(info.location) + " (" + error +
                               "); is the udev rule installed and the user in group plugdev?";
        }
        devices.push_back(std::move(info));
    });
    if (!searched)
        return FT_DEVICE_NOT_FOUND;
    std::sort(devices.begin(), devices.end(), [](const UsbDeviceInfo& a, const UsbDeviceInfo& b) {
        return a.location < b.location;
    });
    return FT_OK;
}

FtStatus LibftdiBus::Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) {
    Context context(ftdi_new());
    if (!context) {
        m_error = "cannot initialise libftdi";
        return FT_INSUFFICIENT_RESOURCES;
    }
    if (ftdi_set_interface(context.get(), INTERFACE_A) != 0) {
        m_error = ftdi_get_error_string(context.get());
        return FT_DEVICE_NOT_OPENED;
    }
    // The device lists are freed once the device is open (or not found); an open device keeps
    // its own reference.
    FtStatus status = FT_DEVICE_NOT_FOUND;
    m_error = "no FTDI adapter on " + Where(location);
    const bool searched = ForEachDevice(context.get(), m_error, [&](libusb_device* device) {
        if (status != FT_DEVICE_NOT_FOUND || LocationOf(device) != location)
            return;
        if (ftdi_usb_open_dev(context.get(), device) == 0) {
            status = FT_OK;
        } else {
            status = FT_DEVICE_NOT_OPENED;
            m_error = "cannot open the FTDI adapter on " + Where(location) + ": " +
                      ftdi_get_error_string(context.get());
        }
    });
    if (!searched)
        return FT_DEVICE_NOT_FOUND;
    if (status == FT_OK)
        link = std::make_unique<LibftdiLink>(std::move(context));
    return status;
}

std::chrono::microseconds LibftdiBus::Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void LibftdiBus::SleepFor(std::chrono::microseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace vorlan
