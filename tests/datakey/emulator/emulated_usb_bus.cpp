/*
 * Plays a USB bus whose devices are emulated chips: a backend lists the adapters, opens one by
 * location, and the link it gets passes each transfer on to that adapter's chip. Bus and chips
 * share one virtual clock, so sleeping only moves that clock forward. Forwarders and links hold
 * references, so the bus must outlive both. The error text is set on failure and not cleared on
 * success, so it means something only after a failed call.
 */
#include "emulated_usb_bus.h"

namespace vorlan::emulator {

namespace {

constexpr std::uint32_t kFirstLocation = 0x0105;

// The link's lifetime is the adapter's busy state: the constructor sets the flag inside the bus's
// entry and the destructor clears it, after closing the chip.
class EmulatedLink : public UsbLink {
  public:
    EmulatedLink(MpsseChip& chip, bool& open) : m_chip(chip), m_open(open) { m_open = true; }
    ~EmulatedLink() override {
        m_chip.Close();
        m_open = false;
    }

    FtdiChip Chip() const override { return m_chip.Config().chip; }
    bool SetBitMode(std::uint8_t mask, std::uint8_t mode) override {
        return m_chip.SetBitMode(mask, mode);
    }
    bool Purge() override { return m_chip.Purge(); }
    int Write(std::span<const std::uint8_t> bytes) override { return m_chip.Write(bytes); }
    int Read(std::span<std::uint8_t> bytes) override { return m_chip.Read(bytes); }
    std::string ErrorText() const override { return "emulated USB transfer failed"; }

  private:
    MpsseChip& m_chip;
    bool& m_open;
};

class Forwarder : public UsbBus {
  public:
    explicit Forwarder(UsbBus& bus) : m_bus(bus) {}
    FtStatus Enumerate(std::vector<UsbDeviceInfo>& devices) override {
        return m_bus.Enumerate(devices);
    }
    FtStatus Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) override {
        return m_bus.Open(location, link);
    }
    std::string ErrorText() const override { return m_bus.ErrorText(); }
    std::chrono::microseconds Now() override { return m_bus.Now(); }
    void SleepFor(std::chrono::microseconds duration) override { m_bus.SleepFor(duration); }

  private:
    UsbBus& m_bus;
};

}  // namespace

MpsseChip& EmulatedUsbBus::Plug(EmulatedAdapter adapter) {
    // The count before insertion numbers the adapter: the first gets 0x0105, the second 0x0106.
    // Locations stay unique because entries are not removed.
    const auto location = kFirstLocation + static_cast<std::uint32_t>(m_adapters.size());
    m_adapters.push_back({location, std::make_unique<MpsseChip>(std::move(adapter), m_clock)});
    return *m_adapters.back().chip;
}

std::unique_ptr<UsbBus> EmulatedUsbBus::Connect() {
    return std::make_unique<Forwarder>(*this);
}

FtStatus EmulatedUsbBus::Enumerate(std::vector<UsbDeviceInfo>& devices) {
    devices.clear();
    if (m_broken) {
        m_error = "USB is not available";
        return FT_DEVICE_NOT_FOUND;
    }
    for (const Plugged& plugged : m_adapters) {
        const EmulatedAdapter& config = plugged.chip->Config();
        // An adapter without access rights is still listed, with its flag false, but Open refuses
        // it.
        devices.push_back({plugged.location,
                           config.descriptionReadable ? config.description : "permission denied",
                           config.descriptionReadable, config.chip, false});
    }
    return FT_OK;
}

FtStatus EmulatedUsbBus::Open(std::uint32_t location, std::unique_ptr<UsbLink>& link) {
    for (Plugged& plugged : m_adapters) {
        if (plugged.location != location)
            continue;
        // A caller that still holds a link to this adapter must drop it before opening again.
        if (plugged.open || !plugged.chip->Config().descriptionReadable) {
            m_error = "the device is busy or not accessible";
            return FT_DEVICE_NOT_OPENED;
        }
        link = std::make_unique<EmulatedLink>(*plugged.chip, plugged.open);
        return FT_OK;
    }
    m_error = "no such device";
    return FT_DEVICE_NOT_FOUND;
}

std::chrono::microseconds EmulatedUsbBus::Now() {
    // The cast cuts off part microseconds: 1500 ns reads as 1 us.
    return std::chrono::duration_cast<std::chrono::microseconds>(m_clock.Now());
}

void EmulatedUsbBus::SleepFor(std::chrono::microseconds duration) {
    m_clock.Advance(duration);
}

}  // namespace vorlan::emulator
