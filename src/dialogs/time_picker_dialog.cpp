/*
 * Asks for a time, a day and month, or minutes and seconds, depending on the request's mode. The
 * constructor derives a start value, sets format and range for the mode and only then loads the
 * value. In day-and-month mode a separate field takes the typing and the picker stays hidden. The
 * caller runs the dialog and reads Value() afterwards; PlaceAt is called before, once the dialog
 * has its size.
 */
#include "dialogs/time_picker_dialog.h"

#include <QScreen>

#include "controls/qt_bridge.h"
#include "dialogs/day_month_edit.h"
#include "ui_time_picker_dialog.h"

namespace vorlan {

namespace {

constexpr int kPickerPointSize = 10;

// The result is in Qt's local time, unlike ToPickerValue, and an invalid value is not replaced
// here; StartValue does that first.
QDateTime ToQt(const DateTime& value) {
    return QDateTime(QDate(value.Year(), value.Month(), value.Day()),
                     QTime(value.Hour(), value.Minute(), value.Second()));
}

// The value the picker starts with: the request's, on 1970-01-01 for minutes and seconds.
QDateTime StartValue(const DateTimeRequest& request) {
    DateTime start = request.start;
    // An invalid start becomes 1 January 2000 for a day and month, otherwise midnight on day zero.
    if (!start.IsValid())
        start = request.mode == PickerMode::DayMonth ? DateTime::FromDate(2000, 1, 1)
                                                     : DateTime::TimeOnDayZero(0, 0, 0);
    // Drops the hour, so 05:12:30 starts as 00:12:30. With its hour kept, the value would lie
    // above the range and be pulled to 00:59:59.
    if (request.mode == PickerMode::MinuteSecond)
        start = DateTime::TimeOn1970(0, start.Minute(), start.Second());
    return ToQt(start);
}

}  // namespace

TimePickerDialog::TimePickerDialog(const DateTimeRequest& request, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TimePickerDialog>()) {
    m_ui->setupUi(this);
    const QFont pickerFont = InterfaceFont(kPickerPointSize);
    m_ui->picker->setFont(pickerFont);
    m_ui->textLabel->setText(QString::fromStdString(request.text));
    m_ui->textLabel->setVisible(!request.text.empty());

    const QDateTime start = StartValue(request);
    switch (request.mode) {
        case PickerMode::Time:
            m_ui->picker->setDisplayFormat("HH:mm");
            break;
        case PickerMode::DayMonth:
            // The picker keeps the value; the user types into a field that takes it whole.
            m_ui->picker->setDisplayFormat("dd.MM");
            // The dialog owns the field; `m_dayMonth` stays null in the other modes, and focus and
            // Value() depend on that.
            m_dayMonth = new DayMonthEdit(this);
            m_dayMonth->setObjectName(QStringLiteral("dayMonthField"));
            m_dayMonth->setFont(pickerFont);
            m_dayMonth->Follow(*m_ui->picker);
            m_ui->pickerLayout->insertWidget(0, m_dayMonth);
            m_ui->picker->hide();
            break;
        case PickerMode::MinuteSecond:
            m_ui->picker->setDisplayFormat("mm:ss");
            // The range compares whole date-times, so both ends use the start's own date. Zero is
            // left out: a start of 00:00 shows as 00:01.
            m_ui->picker->setDateTimeRange(QDateTime(start.date(), QTime(0, 0, 1)),
                                           QDateTime(start.date(), QTime(0, 59, 59)));
            break;
        case PickerMode::ShortTime:
            m_ui->picker->setDisplayFormat("HH:mm");
            // At most one and a half hours can be set: a start of 05:00 is pulled down to 01:30.
            m_ui->picker->setDateTimeRange(QDateTime(start.date(), QTime(0, 0, 0)),
                                           QDateTime(start.date(), QTime(1, 30, 0)));
            break;
    }
    // Comes after the range so that Qt fits the value into it.
    m_ui->picker->setDateTime(start);
    if (m_dayMonth != nullptr) {
        m_dayMonth->setFocus();
        m_dayMonth->selectAll();
    } else {
        m_ui->picker->setFocus();
    }
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Fits the size to the parts actually shown. PlaceAt relies on width() and height(), which
    // would not be settled before the first showing otherwise.
    adjustSize();
}

TimePickerDialog::~TimePickerDialog() = default;

void TimePickerDialog::SetOkText(const QString& text) {
    m_ui->okButton->setText(text);
}

void TimePickerDialog::PlaceAt(const QPoint& screenPoint) {
    QPoint point = screenPoint;
    // A point on no screen gives null, and the dialog then moves there unadjusted.
    if (const QScreen* screen = QGuiApplication::screenAt(screenPoint)) {
        const QRect area = screen->availableGeometry();
        // Keeps the dialog inside the usable area: with the area from 0 to 1919 and a width of
        // 300, x = 1800 becomes 1619. The inner max keeps the upper bound from falling below the
        // lower one, which std::clamp does not allow; a dialog wider than the screen then starts
        // at the left edge.
        point.setX(
            std::clamp(point.x(), area.left(), std::max(area.left(), area.right() - width())));
        point.setY(
            std::clamp(point.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(point);
}

DateTime TimePickerDialog::Value() const {
    // Without OK the result is midnight on 1970-01-01, which is also a valid time, so callers tell
    // a cancel by the exec code, as QtEditorPort does.
    if (result() != QDialog::Accepted)
        return DateTime::TimeOn1970(0, 0, 0);
    if (m_dayMonth != nullptr)
        return m_dayMonth->Date();
    // The date part is the start value's in the time modes, so minutes and seconds come back on
    // 1970-01-01.
    const QDateTime value = m_ui->picker->dateTime();
    return DateTime::FromComponents(value.date().year(), value.date().month(), value.date().day(),
                                    value.time().hour(), value.time().minute(),
                                    value.time().second());
}

}  // namespace vorlan
