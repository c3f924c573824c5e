// The toolkit for the commands that paint: no display needed, standard error kept clean.

#include "cli/gui_start.h"

#include <cstdio>

namespace vorlan::cli {

namespace {

// Qt's own notes (a missing runtime folder and the like) would break the rule that standard
// error carries only the command's failure.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vorlan-cli: %s\n", qPrintable(message));
}

}  // namespace

std::unique_ptr<QApplication> StartGui() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtNotes);
    static int argc = 1;
    static char name[] = "vorlan-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace vorlan::cli
