// Start-up times of the program in a real X server: from the start of the process to the
// clock type choice on screen, and from OK in the choice to the painted main window. Runs
// the program's own start-up with its own dialogs; the choice is answered from a timer with
// the first clock of the first group. Prints both times in milliseconds.
//
//   bench/startup_timing.sh build/bin/bench_startup_timing      (median of 5, under xvfb-run)

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <string>

#include "shell/qt_shell_dialogs.h"
#include "shell/vorlan_app.h"

namespace {

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Notes the first paint of the clock type choice and of the main window.
class PaintWatch : public QObject {
  public:
    std::int64_t choicePainted = 0;
    std::int64_t mainPainted = 0;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(object)->window();
        if (choicePainted == 0 && window->objectName() == QStringLiteral("ClockTypeDialog"))
            choicePainted = NowNs();
        if (mainPainted == 0 && window->objectName() == QStringLiteral("mainFrame"))
            mainPainted = NowNs();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t spawned = argc > 1 ? std::stoll(argv[1]) : NowNs();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VORLAN"));
    QApplication::setApplicationName(QStringLiteral("Vorlan"));
    PaintWatch watch;
    application.installEventFilter(&watch);

    std::int64_t chosen = 0;
    QTimer answer;
    answer.setInterval(1);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || watch.choicePainted == 0)
            return;
        answer.stop();
        dialog->findChild<QComboBox*>(QStringLiteral("clockList1"))->setCurrentIndex(1);
        chosen = NowNs();
        dialog->findChild<QPushButton*>(QStringLiteral("nextButton1"))->click();
    });
    answer.start();

    vorlan::CVorlanApp program({});
    vorlan::QtShellDialogs dialogs(program.State(), program.Texts(), program.Config(),
                                   [&program] { return program.Adapter(); });
    program.SetDialogs(dialogs);
    const bool started = program.Start();
    // The window is painted once the X server has mapped it.
    for (int wait = 0; started && watch.mainPainted == 0 && wait < 500; ++wait)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!started || watch.mainPainted == 0) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    std::printf("choice %.1f ms, main window %.1f ms\n", (watch.choicePainted - spawned) / 1e6,
                (watch.mainPainted - chosen) / 1e6);
    return 0;
}
