#pragma once

#include <array>
#include <string>

#include "datakey/ftdi/usb_link.h"

namespace vorlan {

inline constexpr int kFtdiVendor = 0x0403;
// Product ids of the FTDI chips with an MPSSE engine: FT2232C/D/H, FT4232H, FT232H. The udev
// rule in packaging/udev opens the same ones to the plugdev group.
inline constexpr std::array<int, 3> kMpsseProducts = {0x6010, 0x6011, 0x6014};

// The USB side on libftdi1: FTDI chips with an MPSSE engine (FT2232C/D/H, FT4232H, FT232H),
// channel A.
class LibftdiBus : public UsbBus {
  public:
    FtStatus Enumerate(std::vector<UsbDeviceInfo>& devices) override;
    FtStatus Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) override;
    std::string ErrorText() const override { return m_error; }
    std::chrono::microseconds Now() override;
    void SleepFor(std::chrono::microseconds duration) override;

  private:
    std::string m_error;
};

}  // namespace vorlan
