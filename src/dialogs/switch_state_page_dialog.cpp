/*
 * Shows a switching state as one or two check boxes over a copy of the request's page. Clicks
 * change the page, and Refresh then copies its state to both boxes, which is how clicking one box
 * can also change the other.
 */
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
    const std::array<QCheckBox*, 2> boxes = {m_ui->firstBox, m_ui->secondBox};
    for (int box : {SwitchStatePage::kFirst, SwitchStatePage::kSecond}) {
        boxes[box]->setText(QString::fromStdString(m_page.Label(box)));
        boxes[box]->setVisible(m_page.IsShown(box));
        // clicked is not emitted by setChecked, so Refresh does not call back into this handler.
        connect(boxes[box], &QCheckBox::clicked, this, [this, box](bool checked) {
            m_page.SetChecked(box, checked);
            Refresh();
        });
    }
    Refresh();
}

SwitchStatePageDialog::~SwitchStatePageDialog() = default;

// Sets the clicked box as well, since the page may have settled on a state other than the one Qt
// toggled to.
void SwitchStatePageDialog::Refresh() {
    m_ui->firstBox->setChecked(m_page.IsChecked(SwitchStatePage::kFirst));
    m_ui->secondBox->setChecked(m_page.IsChecked(SwitchStatePage::kSecond));
}

}  // namespace vorlan
