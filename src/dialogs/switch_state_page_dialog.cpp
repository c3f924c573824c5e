#include "dialogs/switch_state_page_dialog.h"

#include <array>

#include "ui_switch_state_page_dialog.h"

namespace vorlan {

SwitchStatePageDialog::SwitchStatePageDialog(const PageRequest& request, QWidget* parent)
    : WizardPageDialog(parent),
      m_ui(std::make_unique<Ui::SwitchStatePageDialog>()),
      m_page(std::get<SwitchStatePage>(request.page)) {
    m_ui->setupUi(this);
    SetUpPage(request, {m_ui->promptLabel, m_ui->nextButton, m_ui->backButton, m_ui->cancelButton},
              m_page.BackShown());
    const std::array<QAbstractButton*, 2> boxes = {m_ui->firstBox, m_ui->secondBox};
    // Two states are one choice, read as radio buttons; a single state is a box to tick.
    const bool oneOfTwo = m_page.IsShown(SwitchStatePage::kSecond);
    for (int box : {SwitchStatePage::kFirst, SwitchStatePage::kSecond}) {
        boxes[box]->setText(QString::fromStdString(m_page.Label(box)));
        boxes[box]->setVisible(m_page.IsShown(box));
        boxes[box]->setAutoExclusive(oneOfTwo);
        connect(boxes[box], &QAbstractButton::clicked, this, [this, box](bool checked) {
            m_page.SetChecked(box, checked);
            Refresh();
        });
    }
    Refresh();
}

SwitchStatePageDialog::~SwitchStatePageDialog() = default;

void SwitchStatePageDialog::Refresh() {
    // The checked one of an exclusive pair cannot be cleared, only replaced: set it first.
    const bool second = m_page.IsChecked(SwitchStatePage::kSecond);
    QAbstractButton* on = second ? m_ui->secondBox : m_ui->firstBox;
    QAbstractButton* other = second ? m_ui->firstBox : m_ui->secondBox;
    on->setChecked(m_page.IsChecked(second ? SwitchStatePage::kSecond : SwitchStatePage::kFirst));
    other->setChecked(
        m_page.IsChecked(second ? SwitchStatePage::kFirst : SwitchStatePage::kSecond));
}

}  // namespace vorlan
