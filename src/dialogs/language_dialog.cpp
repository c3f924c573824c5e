/*
 * Builds the language dialog on the stack, runs it modally and turns its end into a language name
 * or nothing. The name returned is the text of the chosen entry, so it is spelled as in the list
 * passed in.
 */
#include "dialogs/language_dialog.h"

#include <QDialog>

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "ui_language_dialog.h"

namespace vorlan {

std::optional<std::string> ChooseLanguage(const std::vector<std::string>& languages,
                                          const std::string& active, const CVermischtes& texts,
                                          QWidget* parent) {
    QDialog dialog(parent);
    Ui::LanguageDialog ui;
    ui.setupUi(&dialog);
    dialog.setWindowTitle(UiText(texts, "LANG", "400"));
    ui.languageLabel->setBuddy(ui.languageBox);
    ui.languageBox->setAccessibleName(AccessibleText(ui.languageLabel->text()));
    ui.languageLabel->setText(UiText(texts, "LANG", "1"));
    ui.okButton->setText(UiText(texts, "ALL", "1"));
    ui.cancelButton->setText(UiText(texts, "ALL", "2"));
    for (const std::string& name : languages)
        ui.languageBox->addItem(QString::fromStdString(name));
    // This needs the filled list: the text is looked up among the entries, and a fixed list
    // without a match keeps its first entry chosen.
    ui.languageBox->setCurrentText(QString::fromStdString(active));
    ui.languageBox->setFocus();
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(ui.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    ui.okButton->setDefault(true);
    // With an empty list the index is -1, so even OK gives nothing.
    if (dialog.exec() != QDialog::Accepted || ui.languageBox->currentIndex() < 0)
        return std::nullopt;
    return ui.languageBox->currentText().toStdString();
}

}  // namespace vorlan
