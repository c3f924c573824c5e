// The transfer dialog writing a full key: from the start button to OK enabled, for a project
// of 301 places written and verified on the simulated adapter, without bus time and with the
// bus time of a 100 kHz bus. The second run reports the bus floor of the image (every byte
// nine clocks, written and read back, and the key's write cycle after every page) and how far
// the dialog stays above it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "datakey/image_layout.h"
#include "datakey/sim/sim_adapter_library.h"
#include "dialogs/transfer_dialog.h"
#include "resources/configuration.h"

namespace vorlan {
namespace {

constexpr int kPlaces = 301;
const std::string kDeviceName = "Vorlan Bench Adapter";

// A clock of 301 places in the standard layout, its places spread over the four channels.
ProjectState FullProject() {
    ProjectState state;
    state.StartUp(2024);
    state.uhrTypCode = 0x9700;
    for (int i = 0; i < kPlaces; ++i) {
        _SCData entry;
        entry.uhrzeit = DateTime::TimeOnDayZero(i / 60 % 24, i % 60, 0);
        entry.tage[static_cast<std::size_t>(i % 7)] = 1;
        state.kanalListen[static_cast<std::size_t>(i % kChannels)].AddEntry(entry);
    }
    return state;
}

// The time the bus itself needs for the write and its read-back at `khz`.
double BusFloorSeconds(std::uint32_t khz) {
    const double pages = (kTransferBytes + kTransferPageSize - 1) / kTransferPageSize;
    const double clocks = 2.0 * kTransferBytes * 9;
    return clocks / (khz * 1000.0) + pages * kSimWriteCycleMicroseconds / 1e6;
}

void BM_WriteAndVerifyFullKey(benchmark::State& bench) {
    const auto khz = static_cast<std::uint32_t>(bench.range(0));
    QTemporaryDir folder;
    CVermischtes texts(VORLAN_DATA_DIR "/INI/");
    Configuration configuration;
    configuration.deviceName = kDeviceName;
    SimOptions options;
    options.eepromPath = folder.filePath("key.bin").toStdString();
    if (khz > 0)
        options.busKhz = khz;
    SimAdapterLibrary library(options, kDeviceName);
    ProjectState state = FullProject();
    const WriteChannels all = {true, true, true, true};
    for (auto _ : bench) {
        CDubser dialog({TransferMode::Write, all}, state, texts, configuration, library);
        if (!dialog.Initialise())
            std::abort();
        dialog.show();
        auto* ok = dialog.findChild<QPushButton*>("okButton");
        const auto start = std::chrono::steady_clock::now();
        dialog.findChild<QPushButton*>("startButton")->click();
        while (!ok->isEnabled())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        bench.SetIterationTime(took.count());
    }
    if (khz > 0)
        bench.counters["bus_floor_s"] = BusFloorSeconds(khz);
}
BENCHMARK(BM_WriteAndVerifyFullKey)
    ->Arg(0)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
