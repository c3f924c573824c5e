#include "dialogs/language_dialog.h"

#include <QDialog>

#include "controls/qt_bridge.h"
#include "dialogs/qt_user_port.h"
#include "resources/language_switch.h"
#include "ui_language_dialog.h"

namespace vorlan {

bool ChooseLanguage(const ProgramFolders& folders, const CVermischtes& texts,
                    const std::string& appName, QWidget* parent) {
    QDialog dialog(parent);
    Ui::LanguageDialog ui;
    ui.setupUi(&dialog);
    dialog.setWindowTitle(QString::fromStdString(appName));
    ui.languageLabel->setText(UiText(texts, "LANG", "1"));
    ui.okButton->setText(UiText(texts, "ALL", "1"));
    ui.cancelButton->setText(UiText(texts, "ALL", "2"));
    for (const std::string& name : ReadLanguageNames(folders.IniFolder()))
        ui.languageBox->addItem(QString::fromStdString(name));
    ui.languageBox->setFocus();
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(ui.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    ui.okButton->setDefault(true);
    if (dialog.exec() != QDialog::Accepted || ui.languageBox->currentIndex() < 0)
        return false;

    std::string error;
    if (!SwitchLanguage(folders, ui.languageBox->currentText().toStdString(), &error)) {
        ShowMessageBox(parent, error, MessageIcon::Error);
        return false;
    }
    ShowMessageBox(parent, texts.GetString("LANG", "2"), MessageIcon::None);
    return true;
}

}  // namespace vorlan
