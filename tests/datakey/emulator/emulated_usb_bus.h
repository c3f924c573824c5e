#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "datakey/ftdi/usb_link.h"
#include "mpsse_chip.h"
#include "virtual_clock.h"

namespace vorlan::emulator {

// A USB bus with emulated FTDI adapters and a virtual clock, for the ftdi backend in the
// tests. The backend takes ownership of its bus, so it is handed a forwarding handle
// (Connect) while the test keeps the bus to look at the adapters.
class EmulatedUsbBus : public UsbBus {
  public:
    // Adds an adapter; locations count up from 0x0105 in the order adapters are added.
    MpsseChip& Plug(EmulatedAdapter adapter);
    MpsseChip& Adapter(std::size_t index) { return *m_adapters[index].chip; }
    // USB itself is unavailable, as on a machine without a USB stack.
    void BreakUsb() { m_broken = true; }
    std::unique_ptr<UsbBus> Connect();
    VirtualClock& Clock() { return m_clock; }

    FtStatus Enumerate(std::vector<UsbDeviceInfo>& devices) override;
    FtStatus Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) override;
    std::string ErrorText() const override { return m_error; }
    std::chrono::microseconds Now() override;
    void SleepFor(std::chrono::microseconds duration) override;

  private:
    struct Plugged {
        std::uint32_t location;
        std::unique_ptr<MpsseChip> chip;
        bool open = false;
    };

    VirtualClock m_clock;
    // A deque keeps the chips where they are while more are plugged in.
    std::deque<Plugged> m_adapters;
    bool m_broken = false;
    std::string m_error;
};

}  // namespace vorlan::emulator
