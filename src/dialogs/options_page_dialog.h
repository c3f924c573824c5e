#pragma once

#include <QCheckBox>
#include <array>
#include <memory>

#include "dialogs/wizard_page_dialog.h"

namespace Ui {
class OptionsPageDialog;
}

namespace vorlan {

// The additional-options page: three boxes of which at most one is checked, some disabled by
// the entry's kind. Its OK button answers the next code.
class OptionsPageDialog : public WizardPageDialog {
    Q_OBJECT

  public:
    // `request` must hold an OptionsPage.
    OptionsPageDialog(const PageRequest& request, QWidget* parent = nullptr);
    ~OptionsPageDialog() override;

    const OptionsPage& Page() const { return m_page; }

  private:
    void Refresh();

    std::unique_ptr<Ui::OptionsPageDialog> m_ui;
    OptionsPage m_page;
    std::array<QCheckBox*, OptionsPage::kBoxes> m_boxes{};
};

}  // namespace vorlan
