// The README's screenshots of the real windows: the clock type choice and the main window with
// an example project, evaluated. Run under Xvfb by scripts/readme-screenshots.sh.
//   vorlan_readme_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <filesystem>

#include "dialogs/clock_type_dialog.h"
#include "shell_fixture.h"

namespace {

// Without a window manager the X server applies a new size a little later; waits up to a second.
void ResizeAndSettle(QWidget& window, const QSize& size) {
    window.resize(size);
    QElapsedTimer timer;
    timer.start();
    while (window.size() != size && timer.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    vorlan::test::Program program("Tala A2");
    std::filesystem::copy(VORLAN_DATA_DIR "/examples/Tala_A2_Beleuchtung.cld",
                          program.sandbox.projects);
    if (!program.Start())
        return 1;

    vorlan::ClockTypeDialog choice(program.State(), program.app->Config(), program.app->Texts());
    choice.show();
    QApplication::processEvents();
    const bool choiceSaved = choice.grab().save(output + QStringLiteral("/clock_type_choice.png"));
    choice.hide();

    vorlan::CMainFrame& frame = program.Frame();
    program.dialogs.editor.fileChoices = {std::string("Tala_A2_Beleuchtung")};
    frame.OnCommand(vorlan::command::kOpen);
    frame.OnCommand(vorlan::command::kRecalculate);
    // The commands maximise the window; without a window manager that leaves it at its
    // smallest, so the screenshot sets the reference size itself.
    frame.showNormal();
    ResizeAndSettle(frame, QSize(1280, 1000));
    const bool mainSaved = frame.grab().save(output + QStringLiteral("/main_window.png"));
    return choiceSaved && mainSaved ? 0 : 1;
}
