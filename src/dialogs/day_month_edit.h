#pragma once

#include <QLineEdit>

class QDateTimeEdit;

#include "timecalc/date_time.h"

namespace vorlan {

// A day and month typed as "dd.MM" and taken whole: the field never turns 31 into 30 while the
// month is still being typed, and a day the month does not have reads as an invalid value, which
// the editor and the wizard refuse with a message.
class DayMonthEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit DayMonthEdit(QWidget* parent = nullptr);

    // Shows the day and month of `date`; its year is the year the typed day is read in.
    void SetDate(const DateTime& date);
    // The typed day in the year and at the time of day of the last SetDate; invalid when there
    // is no such day.
    DateTime Date() const;
    // Shows the value of `picker` now and whenever it is set.
    void Follow(const QDateTimeEdit& picker);

  private:
    DateTime m_shown = DateTime::FromDate(2000, 1, 1);
};

}  // namespace vorlan
