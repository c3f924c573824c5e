/*
 * Keeps a full date behind a day-and-month text: SetDate stores it and shows two parts, Date puts
 * the typed parts back into it.
 */
#include "dialogs/day_month_edit.h"

#include <QDateTimeEdit>

#include "dialogs/picker_values.h"
#include "models/entry_dates.h"

namespace vorlan {

DayMonthEdit::DayMonthEdit(QWidget* parent) : QLineEdit(parent) {
    // In the mask, 0 permits a digit without requiring it, so half-typed text can reach Date.
    setInputMask(QStringLiteral("00.00"));
    setAlignment(Qt::AlignCenter);
}

void DayMonthEdit::SetDate(const DateTime& date) {
    m_shown = date;
    setText(QString::fromStdString(date.Format("%d.%m")));
}

DateTime DayMonthEdit::Date() const {
    const DateTime day = ParseDayMonth(text().toStdString(), m_shown.Year());
    if (!day.IsValid())
        return day;
    // A field set to 5 March 2024 14:30 and retyped as 07.04 gives 7 April 2024 14:30.
    return DateTime::FromComponents(day.Year(), day.Month(), day.Day(), m_shown.Hour(),
                                    m_shown.Minute(), m_shown.Second());
}

void DayMonthEdit::Follow(const QDateTimeEdit& picker) {
    SetDate(FromPickerValue(picker.dateTime()));
    connect(&picker, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime& value) { SetDate(FromPickerValue(value)); });
}

}  // namespace vorlan
