/*
 * Asks for a project name, starting from an offered one. The constructor fills and wires the
 * widgets; the caller then runs the dialog and reads Name(), which depends on the result code left
 * by accept or reject.
 */
#include "dialogs/project_name_dialog.h"

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "resources/texts.h"
#include "ui_project_name_dialog.h"

namespace vorlan {

ProjectNameDialog::ProjectNameDialog(const CVermischtes& texts, const std::string& offered,
                                     QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ProjectNameDialog>()) {
    m_ui->setupUi(this);
    setWindowTitle(UiText(texts, "SLD", "1"));
    m_ui->nameLabel->setText(UiText(texts, "SLD", "2"));
    m_ui->okButton->setText(UiText(texts, "ALL", "1"));
    m_ui->cancelButton->setText(UiText(texts, "ALL", "2"));
    // Set before the text, so an offered name longer than the limit is cut to it.
    m_ui->nameEdit->setMaxLength(kMaxLength);
    m_ui->nameEdit->setText(QString::fromStdString(offered));
    m_ui->nameEdit->selectAll();
    m_ui->nameEdit->setFocus();
    m_ui->nameLabel->setBuddy(m_ui->nameEdit);
    NameFromBuddies(*this);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ProjectNameDialog::~ProjectNameDialog() = default;

// Before the dialog has run, result() is 0, the same as Rejected, so there is no name then either.
// OK on an emptied edit gives an empty string, which differs from nullopt.
std::optional<std::string> ProjectNameDialog::Name() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return m_ui->nameEdit->text().toStdString();
}

}  // namespace vorlan
