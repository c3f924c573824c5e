// Opening a project of 301 entries into the entry table (rows built and the first paint), and
// a click on a day check box that changes one entry (the editor's rule, the row's repaint).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

#include "controls/combo_list_ctrl.h"
#include "controls/editor_panel.h"
#include "dialogs/qt_editor_port.h"
#include "models/clock_editor.h"
#include "project/project_file_save.h"
#include "resources/colour_file.h"
#include "resources/texts.h"
#include "support/entry_builder.h"

namespace vorlan {
namespace {

// Both benchmarks work on one project file, which is written on the first use of the shared
// project and then only read. OpenInto makes an editor, loads the file through it and binds it to
// a panel, which gets a bare pointer to it. The first benchmark repeats that with a new panel and
// editor in every pass, the second opens once and then sends presses to a single cell. In both,
// the editor is declared after the panel and so destroyed first, which is why the panel is
// detached from it beforehand.
constexpr int kEntries = 301;

struct Project {
    Project() : texts(VORLAN_DATA_DIR "/INI/"), port(texts) {
        state.StartUp(2011);
        state.modellFamilie = familie::kTalaList;
        state.uhrTypName = "Tala L2";
        state.kanalAnzahl = 4;
        state.maxPlaetze = 400;
        state.farben = ReadColourTable(texts);
        state.projektOrdner = (folder.path() + "/").toStdString();
        std::vector<m_felder> entries;
        // Entry 125 gets channel value 1, day value 6 and the time 2:05; the last, 300, gets 5:00,
        // so no two entries share a time.
        for (int i = 0; i < kEntries; ++i) {
            entries.push_back(
                test::Weekly(modus::kSwitch, {i % 4}, {i % 7}, i / 60 % 24, i % 60, i % 2 == 1)
                    .Length(0, 5));
        }
        path = state.projektOrdner + "gross.cld";
        if (!WriteProjectFile(path, state, entries, texts, port))
            std::abort();
    }

    QTemporaryDir folder;
    ProjectState state;
    // Members are built in this order, so the texts exist before the port that takes them.
    CVermischtes texts;
    QtEditorPort port;
    std::string path;
};

Project& SharedProject() {
    static Project project;
    return project;
}

// The caller must keep the returned editor alive as long as the panel shows it. A failed load or a
// wrong row count aborts, so a partly filled table is never timed.
std::unique_ptr<CClockEditor> OpenInto(Project& project, EditorPanel& panel) {
    auto editor = MakeEditor(familie::kTalaList, project.state, project.texts, project.port,
                             DateTime::FromDate(2011, 6, 21));
    YearGrid grid;
    if (!editor->OpenProject(grid, project.path) || editor->RowCount() != kEntries)
        std::abort();
    panel.SetEditor(editor.get());
    return editor;
}

void BM_OpenProjectIntoTable(benchmark::State& bench) {
    Project& project = SharedProject();
    QImage image(1240, 260, QImage::Format_ARGB32);
    for (auto _ : bench) {
        EditorPanel panel;
        panel.resize(image.size());
        auto editor = OpenInto(project, panel);
        panel.render(&image);
        benchmark::DoNotOptimize(image.bits());
        panel.SetEditor(nullptr);
    }
}
BENCHMARK(BM_OpenProjectIntoTable)->Unit(benchmark::kMillisecond);

void BM_DayBoxClick(benchmark::State& bench) {
    Project& project = SharedProject();
    EditorPanel panel;
    panel.resize(1240, 260);
    panel.show();
    auto editor = OpenInto(project, panel);
    ComboListCtrl& table = *panel.Table();
    // The cell centre is in viewport coordinates, hence the event goes to the viewport.
    const QPoint box = table.CellRect(2, 10).center();
    for (auto _ : bench) {
        QMouseEvent press(QEvent::MouseButtonPress, box, table.viewport()->mapToGlobal(box),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table.viewport(), &press);
        QApplication::processEvents();  // the repaint of the changed row
    }
    panel.SetEditor(nullptr);
}
BENCHMARK(BM_DayBoxClick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorlan
