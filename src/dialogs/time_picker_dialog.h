#pragma once

#include <QDialog>

#include <memory>

#include "models/editor_port.h"

namespace Ui {
class TimePickerDialog;
}

namespace vorlan {

class DayMonthEdit;

// The pop-up time picker (CMyDateTime, dialog 139) that the table opens beside a cell: one
// date-and-time picker in the request's mode (format and range below) with the request's text
// centred under it. OK (or Return) accepts; Escape cancels.
//
// | mode         | format  | range                                     |
// | Time         | "HH:mm" | none                                      |
// | DayMonth     | "dd.MM" | typed whole; an impossible day is invalid |
// | MinuteSecond | "mm:ss" | 00:00:01 .. 00:59:59, carried on 1970-01-01 |
// | ShortTime    | "HH:mm" | 00:00 .. 01:30                            |
class TimePickerDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TimePickerDialog(const DateTimeRequest& request, QWidget* parent = nullptr);
    ~TimePickerDialog() override;

    void SetOkText(const QString& text);
    // Puts the dialog's top left corner at `screenPoint`, kept on the screen.
    void PlaceAt(const QPoint& screenPoint);

    // The picked value after OK (invalid for an impossible day and month); 1970-01-01 00:00:00
    // after Cancel.
    DateTime Value() const;

  private:
    std::unique_ptr<Ui::TimePickerDialog> m_ui;
    DayMonthEdit* m_dayMonth = nullptr;  // the field of the DayMonth mode
};

}  // namespace vorlan
