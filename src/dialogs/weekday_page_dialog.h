#pragma once

#include <QCheckBox>
#include <array>
#include <memory>

#include "dialogs/wizard_page_dialog.h"

namespace Ui {
class WeekdayPageDialog;
}

namespace vorlan {

// The weekday page: the all-days box and one box per weekday, Monday first, each under its
// label. Next is enabled while a box is checked.
class WeekdayPageDialog : public WizardPageDialog {
    Q_OBJECT

  public:
    // `request` must hold a WeekdayPage.
    WeekdayPageDialog(const PageRequest& request, QWidget* parent = nullptr);
    ~WeekdayPageDialog() override;

    const WeekdayPage& Page() const { return m_page; }

  private:
    void Refresh();

    std::unique_ptr<Ui::WeekdayPageDialog> m_ui;
    WeekdayPage m_page;
    std::array<QCheckBox*, WeekdayPage::kDays> m_dayBoxes{};
};

}  // namespace vorlan
