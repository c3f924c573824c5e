// The undo history on the installer's project of about 300 places: 1,000 single-cell edits,
// each recorded as a step, then all undone and all redone. Reports the time per step of each
// phase and the memory the history holds.
//
//   build/bin/bench_undo --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "installer_project.h"
#include "models/cancelling_editor_port.h"
#include "models/clock_editor.h"
#include "models/undo_history.h"

namespace vorlan {
namespace {

// Stands in for the user: messages and beeps are dropped and each question is answered with no, so
// no prompt can stall the timed loops.
class QuietPort : public CancellingEditorPort {
  public:
    void ShowMessage(const std::string&, MessageIcon) override {}
    bool AskYesNo(const std::string&, MessageIcon) override { return false; }
    void Beep() override {}
};

// Serves as loop count, as divisor of the averages and as the step count expected at the end.
constexpr int kEdits = 1000;

using Clock = std::chrono::steady_clock;

// Divides by kEdits whatever the caller's loop did, so 5 ms since the start gives 5 µs per step.
double MicrosecondsPerStep(Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count() / kEdits;
}

void BM_UndoHistory(benchmark::State& bench) {
    ProjectState state = test::QuinState();
    const CVermischtes texts;
    QuietPort port;
    CClockEditor editor(familie::kQuin, state, texts, port, DateTime::FromDate(test::kYear, 6, 21));
    for (const m_felder& entry : test::InstallerProject())
        editor.AddEntryRow(entry);
    int active = 0;
    // The search has no upper bound: it relies on the editor having an Active column.
    while (editor.Column(active).kind != ColumnKind::Active)
        ++active;
    // Only rows whose Active cell is in the mask are edited. The list must not be empty, since its
    // size is the divisor when a row is picked.
    std::vector<int> rows;
    for (int row = 0; row < editor.RowCount(); ++row) {
        if (editor.InMask(row, active))
            rows.push_back(row);
    }
    double edit = 0, undo = 0, redo = 0;
    std::size_t bytes = 0;
    for (auto _ : bench) {
        UndoHistory history;
        const auto snapshot = [&] { return ProjectSnapshot{editor.Entries(), state.Data()}; };
        // The unedited state is the baseline, set before the editor reports changes, so filling
        // the project adds no step.
        history.Reset(snapshot());
        ProjectChanges changes;
        changes.Follow(
            [&](const ProjectChange& change) { history.Record(change.stepName, snapshot()); });
        editor.NotifyChangesTo(&changes);
        Clock::time_point begin = Clock::now();
        for (int i = 0; i < kEdits; ++i) {
            // Strides through the list by seven and wraps: with 100 rows, i = 15 picks index 105 %
            // 100 = 5.
            const int row = rows[static_cast<std::size_t>(i * 7) % rows.size()];
            // Passes the opposite of the current state, so a row that comes round again is toggled
            // back rather than set to the value it has.
            editor.OnCheckBox(row, active,
                              editor.Entries()[static_cast<std::size_t>(row)].belegt == 0);
        }
        edit = MicrosecondsPerStep(begin);
        // Read before the undo phase, while the history holds the edits just made.
        bytes = history.MemoryBytes();
        begin = Clock::now();
        // A null pointer ends the walk. The time includes putting the entries back into the
        // editor, not just moving through the history.
        while (const ProjectSnapshot* target = history.Undo())
            editor.RestoreEntries(target->entries);
        undo = MicrosecondsPerStep(begin);
        begin = Clock::now();
        while (const ProjectSnapshot* target = history.Redo())
            editor.RestoreEntries(target->entries);
        redo = MicrosecondsPerStep(begin);
        // The averages hold only if each edit became exactly one step.
        if (history.StepCount() != kEdits) {
            bench.SkipWithError(("edits recorded: " + std::to_string(history.StepCount())).c_str());
            break;
        }
        // The editor outlives this pass, while the change object and history do not.
        editor.NotifyChangesTo(nullptr);
    }
    // The timings and the memory figure are overwritten on each pass, so the last one is reported.
    bench.counters["rows"] = editor.RowCount();
    bench.counters["edited_rows"] = static_cast<double>(rows.size());
    bench.counters["places"] = state.belegtePlaetze;
    bench.counters["edit_us_per_step"] = edit;
    bench.counters["undo_us_per_step"] = undo;
    bench.counters["redo_us_per_step"] = redo;
    bench.counters["history_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_UndoHistory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan

BENCHMARK_MAIN();
