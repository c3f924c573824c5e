/*
 * Carries date-times to and from Qt pickers one calendar component at a time, with UTC as a
 * neutral frame that has no daylight-saving gaps.
 */
#include "dialogs/picker_values.h"

#include <QTimeZone>

namespace vorlan {

QDateTime ToPickerValue(const DateTime& value) {
    if (!value.IsValid()) {
        const QDateTime now = QDateTime::currentDateTime();
        // Local wall-clock time is relabelled as UTC, not converted: 14:30 here shows as 14:30.
        // Milliseconds are dropped.
        return QDateTime(now.date(),
                         QTime(now.time().hour(), now.time().minute(), now.time().second()),
                         Qt::UTC);
    }
    return QDateTime(QDate(value.Year(), value.Month(), value.Day()),
                     QTime(value.Hour(), value.Minute(), value.Second()), Qt::UTC);
}

DateTime FromPickerValue(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    return DateTime::FromComponents(date.year(), date.month(), date.day(), time.hour(),
                                    time.minute(), time.second());
}

}  // namespace vorlan
