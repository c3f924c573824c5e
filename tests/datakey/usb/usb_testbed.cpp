/*
 * Turns adapter configurations into USB devices that a program under umockdev's preload library
 * can find and open. Plug creates an FtdiUsbDevice, describes it to the testbed as record text and
 * attaches an ioctl handler, whose signal leads through OnIoctl to the device's HandleIoctl. Clear
 * goes the other way and detaches the handlers before it destroys the devices they point to.
 * WithoutFileOverride stands apart: it makes file modes count for a thread running as root.
 */
#include "usb_testbed.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <umockdev.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace vorlan::emulator {

namespace {

// Hands the devices between the test's thread, which plugs and unplugs them, and the
// testbed's worker thread, which answers their ioctls. umockdev passes the requests through
// its own sockets, which ThreadSanitizer does not see.
std::mutex g_handoff;

// The device pointer is the user data Plug gave to g_signal_connect. Plug holds the same lock
// until it returns, so a request arriving right after the handler is attached waits until the
// unplug callback is set too.
gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer device) {
    std::lock_guard lock(g_handoff);
    return static_cast<FtdiUsbDevice*>(device)->HandleIoctl(client);
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += digits;
    }
    return text;
}

// Device nodes and DEVNUM use three digits, so address 2 gives "002"; the devnum attribute stays
// unpadded.
std::string Three(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// The device as umockdev's record format describes it. Attribute values end with a line
// break, as the kernel writes them; the descriptors hold the device descriptor and the whole
// configuration descriptor.
std::string Description(const FtdiUsbDevice& device, int address, const std::string& name) {
    char ids[32];
    // The kernel writes PRODUCT without leading zeros, so the vendor reads "403" here but "0403"
    // in the idVendor attribute below.
    std::snprintf(ids, sizeof ids, "%x/%x/0", 0x0403, device.ProductId());
    const std::string node = "bus/usb/001/" + Three(address);
    const UsbAdapterConfig& config = device.Config();
    std::string text = "P: /devices/" + name + "\n";
    text += "N: " + node + "\n";
    text += "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n";
    text += "E: DEVNAME=/dev/" + node + "\n";
    text += "E: BUSNUM=001\nE: DEVNUM=" + Three(address) + "\n";
    text += std::string("E: PRODUCT=") + ids + "\n";
    // The escaped \\n puts a backslash and an n into the record, which umockdev turns into the
    // value's line break; the plain \n after it ends the record line.
    text += "A: busnum=1\\n\nA: devnum=" + std::to_string(address) + "\\n\n";
    text += std::string("A: speed=") + device.Speed() + "\\n\n";
    text += "A: bConfigurationValue=1\\n\n";
    text += "A: idVendor=0403\\n\n";
    char product[16];
    std::snprintf(product, sizeof product, "%04x", device.ProductId());
    text += std::string("A: idProduct=") + product + "\\n\n";
    text += "A: manufacturer=" + config.manufacturer + "\\n\n";
    text += "A: product=" + config.adapter.description + "\\n\n";
    text += "A: serial=" + config.serial + "\\n\n";
    text += "H: descriptors=" + Hex(device.Descriptors()) + "\n";
    return text;
}

// Version 3 of the capability interface passes 64 bits as two 32-bit blocks, so the kernel fills
// both array elements. The 0 in the header means the calling thread.
struct CapabilityData {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

// Both capability numbers are below 32, so the mask applies to data[0] alone.
constexpr unsigned kFileOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

UsbTestbed& UsbTestbed::Instance() {
    static UsbTestbed testbed;
    return testbed;
}

bool UsbTestbed::Mocked() {
    // Called for its side effect: the testbed exists from here on, whatever the answer.
    Instance();
    return umockdev_in_mock_environment();
}

UsbTestbed::UsbTestbed() : m_testbed(umockdev_testbed_new()) {}

UsbTestbed::~UsbTestbed() {
    // Has to come before the unref, as Remove still uses the testbed.
    Clear();
    g_object_unref(m_testbed);
}

FtdiUsbDevice& UsbTestbed::Plug(UsbAdapterConfig config) {
    std::lock_guard lock(g_handoff);
    // Addresses are not reused, even after Clear. The first adapter gets 2, hence
    // /sys/devices/vorlan-usb-2 and /dev/bus/usb/001/002.
    const int address = m_nextAddress++;
    // A deque keeps references to its elements valid when it grows at the end, and the device has
    // its own allocation, so the handler's pointer and the returned reference hold until Clear.
    Plugged& plugged = m_plugged.emplace_back();
    plugged.device = std::make_unique<FtdiUsbDevice>(std::move(config));
    const std::string name = "vorlan-usb-" + std::to_string(address);
    g_autoptr(GError) error = nullptr;
    if (!umockdev_testbed_add_from_string(
            m_testbed, Description(*plugged.device, address, name).c_str(), &error))
        throw std::runtime_error(std::string("umockdev: ") + error->message);
    plugged.syspath = "/sys/devices/" + name;
    plugged.node = "/dev/bus/usb/001/" + Three(address);
    if (!plugged.device->Config().nodeAccessible) {
        // The node path exists only below the testbed's root folder, so chmod gets the full path
        // there.
        g_autofree gchar* root = umockdev_testbed_get_root_dir(m_testbed);
        chmod((std::string(root) + plugged.node).c_str(), 0);
    }
    plugged.handler = umockdev_ioctl_base_new();
    // Connected before the handler is attached, so no request can arrive without a receiver.
    g_signal_connect(plugged.handler, "handle-ioctl", G_CALLBACK(OnIoctl), plugged.device.get());
    if (!umockdev_testbed_attach_ioctl(m_testbed, plugged.node.c_str(), plugged.handler, &error))
        throw std::runtime_error(std::string("umockdev: ") + error->message);
    // An adapter that unplugs itself leaves sysfs at once, as the kernel removes it.
    plugged.device->SetOnUnplug([this, syspath = plugged.syspath] {
        // The event goes out while the sysfs entry still exists, since umockdev looks the device
        // up there.
        if (umockdev_in_mock_environment())
            umockdev_testbed_uevent(m_testbed, syspath.c_str(), "remove");
        umockdev_testbed_remove_device(m_testbed, syspath.c_str());
    });
    return *plugged.device;
}

// Clear calls this without holding g_handoff, so a request that is inside or waiting for OnIoctl
// can still finish.
void UsbTestbed::Remove(Plugged& plugged) {
    umockdev_testbed_detach_ioctl(m_testbed, plugged.node.c_str(), nullptr);
    g_clear_object(&plugged.handler);
    // The unplug callback has already removed the sysfs entry; only the handler was left to
    // release.
    if (plugged.device->Unplugged())
        return;
    if (umockdev_in_mock_environment())
        umockdev_testbed_uevent(m_testbed, plugged.syspath.c_str(), "remove");
    umockdev_testbed_remove_device(m_testbed, plugged.syspath.c_str());
}

void UsbTestbed::Clear() {
    for (Plugged& plugged : m_plugged)
        Remove(plugged);
    std::lock_guard lock(g_handoff);
    m_plugged.clear();
}

WithoutFileOverride::WithoutFileOverride() {
    CapabilityData caps;
    syscall(SYS_capget, &caps.header, caps.data);
    // Keeps just those of the two bits that were set, so the destructor never adds a right the
    // thread lacked before.
    m_saved = caps.data[0].effective & kFileOverride;
    // Only the effective set shrinks. The permitted set keeps the bits, without which the
    // destructor could not raise them again.
    caps.data[0].effective &= ~kFileOverride;
    syscall(SYS_capset, &caps.header, caps.data);
}

WithoutFileOverride::~WithoutFileOverride() {
    // Reads the current sets afresh, so other changes made meanwhile survive. The raw system calls
    // affect one thread only, so the object must be destroyed on the thread that made it.
    CapabilityData caps;
    syscall(SYS_capget, &caps.header, caps.data);
    caps.data[0].effective |= m_saved;
    syscall(SYS_capset, &caps.header, caps.data);
}

}  // namespace vorlan::emulator
