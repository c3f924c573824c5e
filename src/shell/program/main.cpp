// vorlan: the program a user starts.

#include <QApplication>

#include "shell/qt_shell_dialogs.h"
#include "shell/vorlan_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VORLAN"));
    QApplication::setApplicationName(QStringLiteral("Vorlan"));

    vorlan::CVorlanApp program({});
    vorlan::QtShellDialogs dialogs(program.State(), program.Texts(), program.Config(),
                                   [&program] { return program.Adapter(); });
    program.SetDialogs(dialogs);
    if (!program.Start())
        return 0;
    const int status = QApplication::exec();
    program.Stop();
    return status;
}
