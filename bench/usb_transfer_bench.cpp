// Writing and verifying a full key over the whole USB stack (libftdi1, libusb, the usbdevfs
// ioctls) against emulated adapters whose bus time passes in real time, and the USB transfers
// each page costs. On real hardware every round trip costs 0.1 to 1 ms, so the count per page
// matters more than the time here. Run it with umockdev's preload library:
//
//   LD_PRELOAD=libumockdev-preload.so.0 build/bin/bench_usb_transfer

#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/datakey/test_images.h"
#include "datakey/ftdi/ftdi_adapter_library.h"
#include "datakey/ftdi/libftdi_bus.h"
#include "datakey/i2c_memory.h"
#include "resources/user_port.h"
#include "usb_testbed.h"

namespace vorlan {
namespace {

using emulator::FtdiUsbDevice;
using emulator::UsbAdapterConfig;
using emulator::UsbTestbed;

const std::string kName = "Vorlan Bench Adapter";
constexpr double kPages = (kTransferBytes + kTransferPageSize - 1) / kTransferPageSize;

class QuietPort : public UserPort {
  public:
    void ShowMessage(const std::string&, MessageIcon) override {}
    bool AskYesNo(const std::string&, MessageIcon) override { return false; }
    void Beep() override {}
};

void BM_WriteAndVerifyOverUsb(benchmark::State& bench) {
    if (!UsbTestbed::Mocked()) {
        bench.SkipWithError("run with LD_PRELOAD=libumockdev-preload.so.0");
        return;
    }
    UsbAdapterConfig config;
    config.adapter.description = kName;
    config.adapter.chip = static_cast<FtdiChip>(bench.range(0));
    FtdiUsbDevice& device = UsbTestbed::Instance().Plug(config);
    const DataKeyImage image = test::RealImage();
    QuietPort port;
    emulator::UsbCounts written{}, verified{};
    for (auto _ : bench) {
        FtdiAdapterLibrary library(std::make_unique<LibftdiBus>());
        CI2c i2c(library, port);
        i2c.SetAckTimeout(kTransferAckTimeoutMs);
        std::string name;
        if (i2c.FindDevice(kName) != 0 || i2c.Open(0, name) != FT_OK) {
            bench.SkipWithError("the adapter does not open");
            break;
        }
        const emulator::UsbCounts before = device.Counts();
        std::vector<std::uint8_t> readBack(kTransferBytes);
        if (i2c.PageWrite(test::Transferred(image), kTransferPageSize) != FT_OK) {
            bench.SkipWithError("the write failed");
            break;
        }
        const emulator::UsbCounts afterWrite = device.Counts();
        if (i2c.BlockRead(readBack) != FT_OK ||
            !std::equal(readBack.begin(), readBack.end(), image.begin())) {
            bench.SkipWithError("the verify failed");
            break;
        }
        const emulator::UsbCounts afterRead = device.Counts();
        i2c.Close();
        written = {afterWrite.bulkOut - before.bulkOut, afterWrite.bulkIn - before.bulkIn,
                   afterWrite.control - before.control, 0};
        verified = {afterRead.bulkOut - afterWrite.bulkOut, afterRead.bulkIn - afterWrite.bulkIn,
                    afterRead.control - afterWrite.control, 0};
    }
    bench.counters["bulk_out_per_page"] = written.bulkOut / kPages;
    bench.counters["bulk_in_per_page"] = written.bulkIn / kPages;
    bench.counters["control_in_write"] = written.control;
    bench.counters["bulk_out_verify"] = verified.bulkOut;
    bench.counters["bulk_in_verify"] = verified.bulkIn;
    UsbTestbed::Instance().Clear();
}
BENCHMARK(BM_WriteAndVerifyOverUsb)
    ->ArgName("chip")
    ->Arg(static_cast<int>(FtdiChip::FT232H))
    ->Arg(static_cast<int>(FtdiChip::FT2232D))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace vorlan

BENCHMARK_MAIN();
