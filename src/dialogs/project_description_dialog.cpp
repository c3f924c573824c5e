/*
 * Lets the user edit four project texts in a modal dialog built on the stack. The texts travel
 * from the state into a ProjectDescription copy, from there into the widgets, and after OK back
 * through the copy into the state. Until ApplyTo runs the state is untouched, so leaving the
 * dialog in another way needs no undoing.
 */
#include "dialogs/project_description_dialog.h"

#include <QDialog>

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "dialogs/limited_edit.h"
#include "project/settings_copies.h"
#include "ui_project_description_dialog.h"

namespace vorlan {

namespace {

// Binds the person limit to the two-text form GuardEdit is given, so one function serves both the
// customer and the author field.
bool WithinPersonLimit(const std::string& previous, const std::string& next) {
    return WithinTypingLimit(previous, next, kDescriptionPersonMax);
}

}  // namespace

bool EditProjectDescription(ProjectState& state, const CVermischtes& texts, QWidget* parent) {
    QDialog dialog(parent);
    Ui::ProjectDescriptionDialog ui;
    ui.setupUi(&dialog);
    const auto pjd = [&texts](const char* key) { return UiText(texts, "PJD", key); };
    dialog.setWindowTitle(pjd("1"));
    ui.nameLabel->setText(pjd("2"));
    ui.customerLabel->setText(pjd("3"));
    ui.descriptionLabel->setText(pjd("4"));
    ui.authorLabel->setText(pjd("5"));
    ui.okButton->setText(UiText(texts, "ALL", "1"));
    ui.cancelButton->setText(UiText(texts, "ALL", "2"));

    ProjectDescription copy = ProjectDescription::FromState(state);
    ui.nameEdit->setReadOnly(false);
    // QLineEdit applies this limit to text set by code as well as to typing. Customer and author
    // use a guard instead, because their longer stored texts are to be kept.
    ui.nameEdit->setMaxLength(kProjectNameMax);
    ui.nameEdit->setText(ToQString(copy.projektName));
    ui.descriptionEdit->setPlainText(ToQString(copy.projektBeschreibung));
    ui.customerEdit->setText(ToQString(copy.kundenName));
    ui.authorEdit->setText(ToQString(copy.autor));
    // The guards are attached after setText, so the stored texts are in place before typing is
    // limited.
    GuardEdit(ui.customerEdit, WithinPersonLimit);
    GuardEdit(ui.authorEdit, WithinPersonLimit);
    ui.descriptionEdit->setFocus();
    // Tab moves on to the next field, as in every other field; a description has no columns.
    ui.descriptionEdit->setTabChangesFocus(true);
    ui.nameLabel->setBuddy(ui.nameEdit);
    ui.customerLabel->setBuddy(ui.customerEdit);
    ui.descriptionLabel->setBuddy(ui.descriptionEdit);
    ui.authorLabel->setBuddy(ui.authorEdit);
    // Needs the four buddies set just above.
    NameFromBuddies(dialog);

    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(ui.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Return in one of the single-line fields presses OK; in the description it starts a new line.
    ui.okButton->setDefault(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    copy.projektName = ui.nameEdit->text().toStdString();
    copy.projektBeschreibung = ui.descriptionEdit->toPlainText().toStdString();
    copy.kundenName = ui.customerEdit->text().toStdString();
    copy.autor = ui.authorEdit->text().toStdString();
    // Runs after every OK, even when no text was altered, so true means accepted, not changed.
    copy.ApplyTo(state);
    return true;
}

}  // namespace vorlan
