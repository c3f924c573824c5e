#pragma once

#include <deque>
#include <memory>
#include <string>

#include "ftdi_usb_device.h"

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;

namespace vorlan::emulator {

// The emulated USB bus of the test process: umockdev's testbed, in which libudev, libusb and
// libftdi see sysfs entries and device files of emulated FTDI adapters whose ioctls the
// adapters' FtdiUsbDevice answers. The process has to run with
// LD_PRELOAD=libumockdev-preload.so.0; umockdev allows one testbed per process, made by the
// first call and removed (with its temporary folder) at exit.
class UsbTestbed {
  public:
    static UsbTestbed& Instance();
    ~UsbTestbed();
    UsbTestbed(const UsbTestbed&) = delete;
    UsbTestbed& operator=(const UsbTestbed&) = delete;

    // False when the process runs without umockdev's preload library.
    static bool Mocked();

    // Plugs an adapter in at the next address of bus 1.
    FtdiUsbDevice& Plug(UsbAdapterConfig config);
    // Unplugs every adapter.
    void Clear();

  private:
    UsbTestbed();
    struct Plugged {
        std::unique_ptr<FtdiUsbDevice> device;
        std::string syspath;
        std::string node;
        UMockdevIoctlBase* handler = nullptr;
    };
    void Remove(Plugged& plugged);

    UMockdevTestbed* m_testbed;
    std::deque<Plugged> m_plugged;
    int m_nextAddress = 2;
};

// Opening a device file the user has no rights to fails with EACCES even when the tests run as
// root: while this lives, the calling thread runs without root's right to ignore file modes.
class WithoutFileOverride {
  public:
    WithoutFileOverride();
    ~WithoutFileOverride();
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

  private:
    unsigned m_saved = 0;
};

}  // namespace vorlan::emulator
