#pragma once

#include <memory>

#include "dialogs/wizard_page_dialog.h"

namespace Ui {
class SwitchStatePageDialog;
}

namespace vorlan {

// The switching-state page: two boxes that act as a pair in two-choice mode, or one box
// without a way back.
class SwitchStatePageDialog : public WizardPageDialog {
    Q_OBJECT

  public:
    // `request` must hold a SwitchStatePage.
    SwitchStatePageDialog(const PageRequest& request, QWidget* parent = nullptr);
    ~SwitchStatePageDialog() override;

    const SwitchStatePage& Page() const { return m_page; }

  private:
    void Refresh();

    std::unique_ptr<Ui::SwitchStatePageDialog> m_ui;
    SwitchStatePage m_page;
};

}  // namespace vorlan
