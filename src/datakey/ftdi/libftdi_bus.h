#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "datakey/ftdi/usb_link.h"

struct ftdi_context;
struct libusb_device;

namespace vorlan {

inline constexpr int kFtdiVendor = 0x0403;
// Product ids of the FTDI chips with an MPSSE engine: FT2232C/D/H, FT4232H, FT232H. The udev
// rule in packaging/udev opens the same ones to the plugdev group.
inline constexpr std::array<int, 3> kMpsseProducts = {0x6010, 0x6011, 0x6014};

// The USB side on libftdi1: FTDI chips with an MPSSE engine (FT2232C/D/H, FT4232H, FT232H),
// channel A.
//
// One libftdi context, and with it one libusb context, serves the bus's whole life: libusb
// scans the bus once when the context is made and follows the hotplug events from then on.
// The FTDI devices are listed again only when such an event says that one came or went (or
// a device's name could not be read), and what a device tells about itself (its name, chip,
// kernel driver) is read once, through one open, and kept while it stays plugged in; a device
// that is unplugged and plugged in again is read anew. Only one link is open at a time, as the
// program uses the adapter.
class LibftdiBus : public UsbBus {
  public:
    LibftdiBus();
    ~LibftdiBus() override;
    LibftdiBus(const LibftdiBus&) = delete;
    LibftdiBus& operator=(const LibftdiBus&) = delete;

    FtStatus Enumerate(std::vector<UsbDeviceInfo>& devices) override;
    FtStatus Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) override;
    std::string ErrorText() const override { return m_error; }
    std::chrono::microseconds Now() override;
    void SleepFor(std::chrono::microseconds duration) override;

  private:
    struct Known {
        libusb_device* device;  // referenced while known
        UsbDeviceInfo info;
    };

    // The context, made on first use; nullptr (with m_error) when USB is not available.
    ftdi_context* Context();
    // Lists the devices anew unless the hotplug events say nothing changed.
    bool Refresh(ftdi_context* context);

    struct ContextDeleter {
        void operator()(ftdi_context* context) const;
    };
    std::unique_ptr<ftdi_context, ContextDeleter> m_context;
    std::vector<Known> m_known;
    // The hotplug events are followed (where libusb can), and one came since the last list.
    bool m_followsHotplug = false;
    bool m_changed = true;
    bool m_linkOpen = false;
    std::string m_error;
};

}  // namespace vorlan
