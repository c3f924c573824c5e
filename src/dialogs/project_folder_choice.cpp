#include "dialogs/project_folder_choice.h"

#include <QFileDialog>

#include "dialogs/qt_user_port.h"
#include "resources/project_folder.h"

namespace vorlan {

bool ChooseProjectFolder(const CVermischtes& texts, const std::string& configIniPath,
                         std::string& projektOrdner, QWidget* parent) {
    // A window title has one line.
    const QString title = QString::fromStdString(ProjectFolderBrowserTitle(texts, configIniPath))
                              .replace(QLatin1Char('\n'), QLatin1Char(' '));
    QFileDialog browser(parent, title, QString::fromStdString(projektOrdner));
    browser.setFileMode(QFileDialog::Directory);
    browser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
        return false;
    std::string error;
    if (!StoreProjectFolder(configIniPath, browser.selectedFiles().first().toStdString(),
                            projektOrdner, &error)) {
        ShowMessageBox(parent, error, MessageIcon::Warning);
        return false;
    }
    return true;
}

void OfferProjectFolderAtStart(const CVermischtes& texts, const std::string& configIniPath,
                               std::string& projektOrdner, QWidget* parent) {
    if (!texts.GetIniText(configIniPath, "PATH", "SLPATH", true).empty())
        return;
    QtUserPort port(parent);
    if (OfferProjectFolderChoice(texts, port))
        ChooseProjectFolder(texts, configIniPath, projektOrdner, parent);
}

}  // namespace vorlan
