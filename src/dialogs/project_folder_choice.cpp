/*
 * Lets the user pick the folder for projects and stores it in the profile. A picked folder first
 * has to pass a write check; a refused one is explained and the browser opens again, while a
 * failure to store ends the attempt. The start-up offer leads into the same routine once the user
 * agrees.
 */
#include "dialogs/project_folder_choice.h"

#include <QFileDialog>

#include "dialogs/qt_user_port.h"
#include "resources/file_failure.h"
#include "resources/project_folder.h"
#include "resources/text_rules.h"

namespace vorlan {

bool ChooseProjectFolder(const CVermischtes& texts, UserProfile& profile,
                         std::string& projektOrdner, QWidget* parent) {
    // A window title has one line.
    const QString title =
        QString::fromStdString(ProjectFolderBrowserTitle(texts, profile, projektOrdner))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The first round opens at the current project folder; after a refusal the next one opens at
    // the refused folder, so the user goes on from there.
    QString start = QString::fromStdString(projektOrdner);
    for (;;) {
        QFileDialog browser(parent, title, start);
        browser.setFileMode(QFileDialog::Directory);
        browser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        // Cancelling is the way out of the loop without a choice; profile and projektOrdner stay
        // as they are.
        if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
            return false;
        const std::string folder = browser.selectedFiles().first().toStdString();
        // A folder projects cannot be saved in is no project folder.
        if (const std::optional<std::string> problem = FolderWriteProblem(folder)) {
            ShowMessageBox(parent,
                           WithArguments(texts.GetString("DATEI", "30"),
                                         {folder, FailureReason(*problem, texts)}),
                           MessageIcon::Warning);
            start = QString::fromStdString(folder);
            continue;
        }
        std::string error;
        // Unlike an unsuitable folder, a failed write to the profile is not retried: it is
        // reported and the result is false.
        if (!StoreProjectFolder(profile, folder, projektOrdner, &error)) {
            QtUserPort port(parent);
            ReportSettingsFailure(error, texts, port);
        }
        return true;
    }
}

void OfferProjectFolderAtStart(const CVermischtes& texts, UserProfile& profile,
                               std::string& projektOrdner, QWidget* parent) {
    // The profile entry decides, not projektOrdner, which may hold a folder although the user has
    // chosen none.
    if (!profile.ReadText(profile_key::ProjectFolder).empty())
        return;
    QtUserPort port(parent);
    if (OfferProjectFolderChoice(texts, port, profile))
        ChooseProjectFolder(texts, profile, projektOrdner, parent);
}

}  // namespace vorlan
