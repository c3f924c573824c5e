/*
 * Shows three option boxes that mirror a copy of the page held in the request. The page holds the
 * real state: a click is passed to it first, then every box is set again from what the page
 * reports, so one click can change several boxes.
 */
#include "dialogs/options_page_dialog.h"

#include "ui_options_page_dialog.h"

namespace vorlan {

OptionsPageDialog::OptionsPageDialog(const PageRequest& request, QWidget* parent)
    : WizardPageDialog(parent),
      m_ui(std::make_unique<Ui::OptionsPageDialog>()),
      m_page(std::get<OptionsPage>(request.page)) {
    m_ui->setupUi(this);
    SetUpPage(request, {m_ui->promptLabel, m_ui->okButton, m_ui->backButton, m_ui->cancelButton},
              true);
    m_boxes = {m_ui->optionBox1, m_ui->optionBox2, m_ui->optionBox3};
    for (int box = 0; box < OptionsPage::kBoxes; ++box) {
        m_boxes[box]->setText(QString::fromStdString(m_page.Label(box)));
        m_boxes[box]->setEnabled(m_page.IsEnabled(box));
        // Qt emits clicked for user action and not for setChecked, so Refresh can set the boxes
        // without running this handler again.
        connect(m_boxes[box], &QCheckBox::clicked, this, [this, box](bool checked) {
            m_page.SetChecked(box, checked);
            Refresh();
        });
    }
    Refresh();
}

OptionsPageDialog::~OptionsPageDialog() = default;

void OptionsPageDialog::Refresh() {
    for (int box = 0; box < OptionsPage::kBoxes; ++box)
        m_boxes[box]->setChecked(m_page.IsChecked(box));
}

}  // namespace vorlan
