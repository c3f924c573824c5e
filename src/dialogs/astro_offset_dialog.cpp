/*
 * Lets the user type or step a minute offset and closes with a wizard page code. The page object
 * m_page holds the accepted value, while the edit field holds whatever is typed. Stepping, by
 * button or key, changes only the field; the OK button alone passes the text to m_page, so value()
 * keeps the old number until a text is accepted.
 */
#include "dialogs/astro_offset_dialog.h"

#include <QKeyEvent>

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "dialogs/qt_user_port.h"
#include "models/wizard_page.h"
#include "ui_astro_offset_dialog.h"

namespace vorlan {

AstroOffsetDialog::AstroOffsetDialog(const AstroOffsetRequest& request, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::AstroOffsetDialog>()),
      m_page(request.line, request.start, request.showBack) {
    m_ui->setupUi(this);
    setWindowTitle(ToQString(request.caption));
    m_ui->lineLabel->setText(ToQString(request.line));
    m_ui->blockLabel->setText(ToQString(request.block));
    m_ui->blockLabel->setVisible(!request.block.empty());
    m_ui->okButton->setText(ToQString(request.okText));
    m_ui->cancelButton->setText(ToQString(request.cancelText));
    m_ui->backButton->setText(ToQString(request.backText));
    m_ui->backButton->setVisible(request.showBack);
    m_ui->offsetEdit->setText(QString::number(m_page.Value()));
    m_ui->offsetEdit->selectAll();
    // The filter sees the field's key presses before the field does, which lets Up and Down be
    // taken over.
    m_ui->offsetEdit->installEventFilter(this);
    m_ui->lineLabel->setBuddy(m_ui->offsetEdit);
    NameFromBuddies(*this);
    // The arrows step the value as Up and Down in the field do.
    m_ui->upButton->setAccessibleName(QStringLiteral("+"));
    m_ui->downButton->setAccessibleName(QStringLiteral("-"));
    m_ui->okButton->setDefault(true);

    connect(m_ui->upButton, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_ui->downButton, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &AstroOffsetDialog::AcceptText);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &AstroOffsetDialog::reject);
    connect(m_ui->backButton, &QPushButton::clicked, this, [this] { done(page_code::kBack); });
}

AstroOffsetDialog::~AstroOffsetDialog() = default;

// QDialog::reject would end with Rejected, which is 0; the callers expect the page code instead.
// Escape and the close box arrive here too.
void AstroOffsetDialog::reject() {
    done(page_code::kCancel);
}

// The arrows start from the typed number when there is one, as a buddy up-down control does,
// and never leave the range.
void AstroOffsetDialog::Step(int direction) {
    // Works on a copy so that m_page stays untouched. With 10 accepted and 25 typed the step
    // starts from 25; with a refused text the copy is reset and the step starts from 10.
    AstroOffsetPage typed = m_page;
    if (typed.Accept(m_ui->offsetEdit->text().toStdString()))
        typed = m_page;
    if (direction > 0)
        typed.StepUp();
    else
        typed.StepDown();
    m_ui->offsetEdit->setText(QString::number(typed.Value()));
}

void AstroOffsetDialog::AcceptText() {
    // Accept returns a message only on refusal. The dialog then stays open with the text selected,
    // so the next typing replaces it.
    if (const auto refusal = m_page.Accept(m_ui->offsetEdit->text().toStdString())) {
        ShowMessageBox(this, *refusal, MessageIcon::Warning);
        m_ui->offsetEdit->setFocus();
        m_ui->offsetEdit->selectAll();
        return;
    }
    done(page_code::kOk);
}

bool AstroOffsetDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->offsetEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Reports the key as handled, so the edit field does not process it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorlan
