#pragma once

#include <memory>

#include "dialogs/wizard_page_dialog.h"

namespace Ui {
class ListPageDialog;
}

namespace vorlan {

// The list page: a drop-down list with the focus; next answers the selected position.
class ListPageDialog : public WizardPageDialog {
    Q_OBJECT

  public:
    // `request` must hold a ListPage.
    ListPageDialog(const PageRequest& request, QWidget* parent = nullptr);
    ~ListPageDialog() override;

    const ListPage& Page() const { return m_page; }

  private:
    void TakeValues() override;

    std::unique_ptr<Ui::ListPageDialog> m_ui;
    ListPage m_page;
};

}  // namespace vorlan
