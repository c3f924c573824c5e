/*
 * Builds the date and time page from a copy of the request's DateTimePage and later writes the
 * entered values back into that copy. The constructor loads both pickers with pattern, range and
 * value; on pages typed whole it also makes a DayMonthEdit for each, follows the picker with it
 * and hides the picker. m_dayMonth records that choice: its entries stay null on the other pages,
 * and TakeValues goes by them to decide which control to read.
 */
#include "dialogs/pickers_page_dialog.h"

#include <array>

#include "controls/accessible_names.h"
#include "dialogs/day_month_edit.h"
#include "dialogs/picker_values.h"
#include "ui_pickers_page_dialog.h"

namespace vorlan {

PickersPageDialog::PickersPageDialog(const PageRequest& request, QWidget* parent)
    : WizardPageDialog(parent),
      m_ui(std::make_unique<Ui::PickersPageDialog>()),
      m_page(std::get<DateTimePage>(request.page)) {
    m_ui->setupUi(this);
    SetUpPage(request, {m_ui->promptLabel, m_ui->nextButton, m_ui->backButton, m_ui->cancelButton},
              true);
    // The page's picker constants index these two-element arrays and m_dayMonth, so they have to
    // stay 0 and 1.
    const std::array<QDateTimeEdit*, 2> pickers = {m_ui->firstPicker, m_ui->secondPicker};
    const std::array<QLabel*, 2> labels = {m_ui->firstLabel, m_ui->secondLabel};
    const QString pattern = QString::fromStdString(m_page.Pattern());
    for (int picker : {DateTimePage::kFirst, DateTimePage::kSecond}) {
        QDateTimeEdit* edit = pickers[picker];
        // UTC has no daylight-saving jumps, so a time that a local zone would skip in spring can
        // still be shown and read back unchanged.
        edit->setTimeSpec(Qt::UTC);
        if (!pattern.isEmpty())
            edit->setDisplayFormat(pattern);
        // A missing limit leaves the widget's own bound in place. setDateTime below moves a value
        // outside the range to the nearest limit.
        if (const auto minimum = m_page.Minimum())
            edit->setMinimumDateTime(ToPickerValue(*minimum));
        if (const auto maximum = m_page.Maximum())
            edit->setMaximumDateTime(ToPickerValue(*maximum));
        edit->setDateTime(ToPickerValue(m_page.Value(picker)));
        // Pages of dates keep the value in the picker and take the typing in a field of its own.
        edit->setVisible(m_page.IsShown(picker) && !m_page.TypedWhole());
        if (m_page.TypedWhole()) {
            auto* dayMonth = new DayMonthEdit(this);
            dayMonth->setObjectName(edit->objectName() + QStringLiteral("Date"));
            dayMonth->Follow(*edit);
            dayMonth->setVisible(m_page.IsShown(picker));
            m_ui->pickerGrid->addWidget(dayMonth, 1, picker);
            m_dayMonth[static_cast<std::size_t>(picker)] = dayMonth;
        }
        labels[picker]->setText(QString::fromStdString(m_page.Label(picker)));
        labels[picker]->setVisible(m_page.IsShown(picker));
        // The buddy has to be the control on show, since a hidden picker cannot take the focus
        // from the label's shortcut.
        if (QWidget* typed = m_dayMonth[static_cast<std::size_t>(picker)])
            labels[picker]->setBuddy(typed);
        else
            labels[picker]->setBuddy(edit);
    }
    // Runs after the loop because it works from the buddies set there.
    NameFromBuddies(*this);
    if (m_dayMonth[0] != nullptr)
        m_dayMonth[0]->setFocus();
    else
        m_ui->firstPicker->setFocus();
}

PickersPageDialog::~PickersPageDialog() = default;

// Writes back both values, including that of a picker the page does not show.
void PickersPageDialog::TakeValues() {
    const std::array<QDateTimeEdit*, 2> pickers = {m_ui->firstPicker, m_ui->secondPicker};
    for (int picker : {DateTimePage::kFirst, DateTimePage::kSecond}) {
        const DayMonthEdit* dayMonth = m_dayMonth[static_cast<std::size_t>(picker)];
        m_page.SetValue(picker, dayMonth != nullptr ? dayMonth->Date()
                                                    : FromPickerValue(pickers[picker]->dateTime()));
    }
}

}  // namespace vorlan
