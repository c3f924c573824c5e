#include "dialogs/day_month_edit.h"

#include <QDateTimeEdit>

#include "dialogs/picker_values.h"
#include "models/entry_dates.h"

namespace vorlan {

DayMonthEdit::DayMonthEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("00.00"));
    setAlignment(Qt::AlignCenter);
}

void DayMonthEdit::SetDate(const DateTime& date) {
    m_year = date.Year();
    setText(QString::fromStdString(date.Format("%d.%m")));
}

DateTime DayMonthEdit::Date() const {
    return ParseDayMonth(text().toStdString(), m_year);
}

void DayMonthEdit::Follow(const QDateTimeEdit& picker) {
    SetDate(FromPickerValue(picker.dateTime()));
    connect(&picker, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime& value) { SetDate(FromPickerValue(value)); });
}

}  // namespace vorlan
