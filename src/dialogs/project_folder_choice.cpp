/*
 * Lets the user pick the project folder and has it stored in the profile. The start-up offer asks
 * first and then runs the same choice, so both ways store the folder through one path.
 */
#include "dialogs/project_folder_choice.h"

#include <QFileDialog>

#include "dialogs/qt_user_port.h"
#include "resources/project_folder.h"

namespace vorlan {

bool ChooseProjectFolder(const CVermischtes& texts, UserProfile& profile,
                         std::string& projektOrdner, QWidget* parent) {
    // A window title has one line.
    const QString title = QString::fromStdString(ProjectFolderBrowserTitle(texts, profile))
                              .replace(QLatin1Char('\n'), QLatin1Char(' '));
    QFileDialog browser(parent, title, QString::fromStdString(projektOrdner));
    browser.setFileMode(QFileDialog::Directory);
    // Qt's own browser is used instead of the system's. ShowDirsOnly takes effect only together
    // with the Directory file mode set above.
    browser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
        return false;
    std::string error;
    // The reason for a failure arrives in `error` and is shown to the user.
    if (!StoreProjectFolder(profile, browser.selectedFiles().first().toStdString(), projektOrdner,
                            &error)) {
        ShowMessageBox(parent, error, MessageIcon::Warning);
        return false;
    }
    return true;
}

void OfferProjectFolderAtStart(const CVermischtes& texts, UserProfile& profile,
                               std::string& projektOrdner, QWidget* parent) {
    // Answering No stores nothing here, so the question comes back on a later call while the entry
    // is still empty.
    if (!profile.ReadText(profile_key::ProjectFolder).empty())
        return;
    QtUserPort port(parent);
    if (OfferProjectFolderChoice(texts, port))
        ChooseProjectFolder(texts, profile, projektOrdner, parent);
}

}  // namespace vorlan
