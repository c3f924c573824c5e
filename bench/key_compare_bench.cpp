// Comparing a full data key with its project: the project compiled and encoded, both images
// read back, both programs evaluated over the year and every minute compared. The installer's
// project fills 300 places of a Quin clock; the key holds it with one record moved, so that the
// minutes of a whole channel have to be told apart.

#include <benchmark/benchmark.h>

#include "installer_project.h"
#include "models/key_comparison.h"
#include "project/channel_lists.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

constexpr WriteChannels kAllChannels = {true, true, true, true};

void BM_CompareFullKey(benchmark::State& bench) {
    ProjectState state = test::QuinState();
    state.uhrTypCode = (300 << 7) | 0x10;
    state.location = {52, 31, 'N', 13, 24, 'E', 1};
    const std::vector<m_felder> entries = test::InstallerProject();
    std::vector<m_felder> onKey = entries;
    onKey[0].uhrzeit = DateTime::TimeOnDayZero(5, 50, 0);
    ProjectState written = state;
    BuildChannelLists(onKey, written);
    const BuiltImage key = BuildImage(written, kAllChannels);
    const ComparedProject project{state, entries, kAllChannels,
                                  DateTime::FromDate(test::kYear, 6, 1)};
    test::ScriptedUser port;
    int differences = 0;
    for (auto _ : bench) {
        const auto comparison = CompareKeyWithProject(key.image, project, port);
        differences = comparison ? comparison->Differences() : -1;
        benchmark::DoNotOptimize(differences);
    }
    bench.counters["records"] = key.records;
    bench.counters["differences"] = differences;
}

BENCHMARK(BM_CompareFullKey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan

BENCHMARK_MAIN();
