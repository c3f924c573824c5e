/*
 * Shows one list page of the wizard on its own copy of the page. The constructor fills the box
 * from that copy, and TakeValues writes the chosen position back, where Page() makes it readable;
 * the request itself stays unchanged.
 */
#include "dialogs/list_page_dialog.h"

#include "controls/accessible_names.h"
#include "ui_list_page_dialog.h"

namespace vorlan {

ListPageDialog::ListPageDialog(const PageRequest& request, QWidget* parent)
    : WizardPageDialog(parent),
      m_ui(std::make_unique<Ui::ListPageDialog>()),
      m_page(std::get<ListPage>(request.page)) {
    m_ui->setupUi(this);
    SetUpPage(request, {m_ui->promptLabel, m_ui->nextButton, m_ui->backButton, m_ui->cancelButton},
              true);
    for (const std::string& item : m_page.Items())
        m_ui->listBox->addItem(QString::fromStdString(item));
    // The entries must be in place first, since an index into an empty box selects nothing.
    m_ui->listBox->setCurrentIndex(m_page.Selection());
    m_ui->listBox->setFocus();
    // The question names the list (else a reader hears only the chosen item).
    m_ui->promptLabel->setBuddy(m_ui->listBox);
    NameFromBuddies(*this);
}

ListPageDialog::~ListPageDialog() = default;

void ListPageDialog::TakeValues() {
    m_page.Select(m_ui->listBox->currentIndex());
}

}  // namespace vorlan
