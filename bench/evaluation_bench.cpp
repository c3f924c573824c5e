// Evaluation of a full project, as an installer would fill a Quin clock of 4 channels and 300
// places in a leap year, beside the plain evaluation and beside the floor: taking what the
// engine must write (the four minute grids and the four source grids) and writing it once with
// a constant. The recalculation runs once more with the astro
// entries at each day's own sun time, which may take at most twice as long.
//
//   build/bin/bench_evaluation --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "evaluation/schalt_to_min.h"
#include "installer_project.h"
#include "plain_engine.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

using test::InstallerProject;
using test::QuinState;

constexpr WriteChannels kAllChannels{true, true, true, true};

template <class Engine>
void Recalculate(benchmark::State& bench, bool dailyAstro = false) {
    const std::vector<m_felder> entries = InstallerProject();
    ProjectState state = QuinState();
    state.location = {52, 31, 'N', 13, 24, 'E', 1};
    state.taeglicheAstrozeiten = dailyAstro;
    test::ScriptedUser port;
    for (auto _ : bench) {
        Engine(state, port).Evaluate(entries, kAllChannels, false);
        benchmark::DoNotOptimize(state.Minutenraster[3].data());
    }
    bench.counters["places"] = state.belegtePlaetze;
    bench.counters["entries"] = static_cast<double>(entries.size());
}

// Recalculating: the grids of the previous run are reused.
void BM_EngineRecalculate(benchmark::State& bench) {
    Recalculate<CSchaltToMin>(bench);
}
void BM_EngineRecalculateDailyAstro(benchmark::State& bench) {
    Recalculate<CSchaltToMin>(bench, true);
}
void BM_PlainRecalculate(benchmark::State& bench) {
    Recalculate<plain::PlainSchaltToMin>(bench);
}

// The first evaluation of a project: the grids are new pages.
void BM_EngineFreshGrids(benchmark::State& bench) {
    const std::vector<m_felder> entries = InstallerProject();
    test::ScriptedUser port;
    for (auto _ : bench) {
        ProjectState state = QuinState();
        CSchaltToMin(state, port).Evaluate(entries, kAllChannels, false);
        benchmark::DoNotOptimize(state.Minutenraster[3].data());
    }
}

// The floor: taking the four minute grids and the four source grids and writing each cell
// once, as every evaluation must.
void BM_FloorFreshGrids(benchmark::State& bench) {
    const auto cells = static_cast<std::size_t>(QuinState().minutenImJahr);
    for (auto _ : bench) {
        std::array<std::vector<std::uint32_t>, kChannels> grids;
        std::array<std::vector<std::uint16_t>, kChannels> sources;
        for (std::size_t k = 0; k < kChannels; ++k) {
            grids[k].assign(cells, 0x21);
            sources[k].assign(cells, 1);
        }
        benchmark::DoNotOptimize(grids[3].data());
        benchmark::DoNotOptimize(sources[3].data());
    }
}

BENCHMARK(BM_FloorFreshGrids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFreshGrids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineRecalculate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineRecalculateDailyAstro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRecalculate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan

BENCHMARK_MAIN();
