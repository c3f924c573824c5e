#pragma once

#include <array>
#include <memory>

#include "dialogs/wizard_page_dialog.h"

namespace Ui {
class PickersPageDialog;
}

namespace vorlan {

class DayMonthEdit;

// The date and time page: one or two pickers with their labels, in the form and range of the
// page's mode.
class PickersPageDialog : public WizardPageDialog {
    Q_OBJECT

  public:
    // `request` must hold a DateTimePage.
    PickersPageDialog(const PageRequest& request, QWidget* parent = nullptr);
    ~PickersPageDialog() override;

    const DateTimePage& Page() const { return m_page; }

  private:
    void TakeValues() override;

    std::unique_ptr<Ui::PickersPageDialog> m_ui;
    DateTimePage m_page;
    // The day-and-month fields that stand in for the pickers on pages of dates.
    std::array<DayMonthEdit*, 2> m_dayMonth{};
};

}  // namespace vorlan
