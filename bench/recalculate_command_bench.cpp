// "Listen neu berechnen" in the main window, end to end, for the installer's project of about
// 300 places: the evaluation, the table and the three strips rebuilt, the window painted.
//
//   build/bin/bench_recalculate_command --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true   (one command line)

#include <benchmark/benchmark.h>

#include "installer_project.h"
#include "shell_fixture.h"

namespace vorlan {
namespace {

void BM_RecalculateCommand(benchmark::State& bench) {
    test::Program program("Quin 4", {}, test::kYear);
    if (!program.Start()) {
        bench.SkipWithError("the program did not start");
        return;
    }
    program.State().zyklen.CopyFrom(test::QuinState().zyklen);
    for (const m_felder& entry : test::InstallerProject())
        program.Editor().AddEntryRow(entry);
    program.View().EditorRowsChanged();
    CMainFrame& frame = program.Frame();
    frame.showNormal();
    frame.resize(1280, 1024);
    for (auto _ : bench) {
        frame.OnCommand(command::kRecalculate);
        frame.repaint();
    }
    bench.counters["places"] = program.State().belegtePlaetze;
}

BENCHMARK(BM_RecalculateCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
