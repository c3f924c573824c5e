/*
 * Runs a file dialog in save mode and returns the chosen path, or nothing when the user cancels.
 */
#include "dialogs/save_file_dialog.h"

#include <QDir>
#include <QFileDialog>

namespace vorlan {

std::optional<std::string> AskSaveFileDialog(QWidget* parent, const SaveFileRequest& request) {
    QFileDialog dialog(parent, QString::fromStdString(request.caption),
                       QString::fromStdString(request.folder),
                       QString::fromStdString(request.filter));
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Added to a name typed without a suffix: "plan" becomes "plan.cld", while "plan.txt" stays as
    // it is.
    dialog.setDefaultSuffix(QStringLiteral("cld"));
    if (!request.name.empty())
        dialog.selectFile(QString::fromStdString(request.name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Removes doubled separators and "..": "/a//b/../plan.cld" becomes "/a/plan.cld".
    return QDir::cleanPath(dialog.selectedFiles().front()).toStdString();
}

}  // namespace vorlan
