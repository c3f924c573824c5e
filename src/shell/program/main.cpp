// vorlan: the program a user starts.

#include <QApplication>
#include <QFileInfo>

#include "dialogs/file_dialog_language.h"
#include "shell/qt_shell_dialogs.h"
#include "shell/vorlan_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VORLAN"));
    QApplication::setApplicationName(QStringLiteral("Vorlan"));
    vorlan::FollowProgramLanguageInFileDialogs(application);

    // The one argument is a project file to open, as the file manager passes it.
    vorlan::CVorlanApp::Options options;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        options.projectFile = QFileInfo(arguments.at(1)).absoluteFilePath().toStdString();
    vorlan::CVorlanApp program(options);
    vorlan::QtShellDialogs dialogs(program.State(), program.Texts(), program.Config(),
                                   [&program] { return program.Adapter(); });
    program.SetDialogs(dialogs);
    if (!program.Start())
        return 0;
    const int status = QApplication::exec();
    program.Stop();
    return status;
}
