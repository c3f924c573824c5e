/*
 * Shows the weekday boxes as a mirror of a page object copied from the request. A click changes
 * the page first, then Refresh sets every box from it, so how all-days and single days affect each
 * other is decided in the page alone.
 */
#include "dialogs/weekday_page_dialog.h"

#include "controls/accessible_names.h"
#include "ui_weekday_page_dialog.h"

namespace vorlan {

WeekdayPageDialog::WeekdayPageDialog(const PageRequest& request, QWidget* parent)
    : WizardPageDialog(parent),
      m_ui(std::make_unique<Ui::WeekdayPageDialog>()),
      m_page(std::get<WeekdayPage>(request.page)) {
    m_ui->setupUi(this);
    SetUpPage(request, {m_ui->promptLabel, m_ui->nextButton, m_ui->backButton, m_ui->cancelButton},
              true);
    m_dayBoxes = {m_ui->dayBox1, m_ui->dayBox2, m_ui->dayBox3, m_ui->dayBox4,
                  m_ui->dayBox5, m_ui->dayBox6, m_ui->dayBox7};
    const std::array<QLabel*, WeekdayPage::kDays> labels = {
        m_ui->dayLabel1, m_ui->dayLabel2, m_ui->dayLabel3, m_ui->dayLabel4,
        m_ui->dayLabel5, m_ui->dayLabel6, m_ui->dayLabel7};
    m_ui->allDaysLabel->setText(QString::fromStdString(m_page.AllDaysLabel()));
    m_ui->allDaysLabel->setBuddy(m_ui->allDaysBox);
    // Uses clicked, not toggled: setChecked in Refresh does not emit clicked, so refreshing cannot
    // trigger these handlers again.
    connect(m_ui->allDaysBox, &QCheckBox::clicked, this, [this](bool checked) {
        m_page.SetAllDays(checked);
        Refresh();
    });
    for (int day = 0; day < WeekdayPage::kDays; ++day) {
        labels[day]->setText(QString::fromStdString(m_page.DayLabel(day)));
        labels[day]->setBuddy(m_dayBoxes[day]);
        connect(m_dayBoxes[day], &QCheckBox::clicked, this, [this, day](bool checked) {
            m_page.SetDay(day, checked);
            Refresh();
        });
    }
    // Follows the loop because the buddies and label texts must be in place.
    NameFromBuddies(*this);
    Refresh();
}

WeekdayPageDialog::~WeekdayPageDialog() = default;

// Runs after each click, so the page is current when next is pressed and TakeValues needs no
// override.
void WeekdayPageDialog::Refresh() {
    m_ui->allDaysBox->setChecked(m_page.AllDays());
    for (int day = 0; day < WeekdayPage::kDays; ++day)
        m_dayBoxes[day]->setChecked(m_page.Day(day));
    m_ui->nextButton->setEnabled(m_page.NextEnabled());
}

}  // namespace vorlan
