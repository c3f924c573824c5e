#pragma once

#include <QLineEdit>

namespace vorlan {

// A cycle's pulse or pause, typed as "hh:mm:ss": digits overwrite the field from the cursor and
// skip the colons, Backspace blanks the digit before it, Tab moves on to the next control, and the
// up and down arrows step the section under the cursor. On leaving, the field shows what it will
// give (00:00:01 .. 09:59:59).
class CycleTimeEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit CycleTimeEdit(QWidget* parent = nullptr);

    int Seconds() const;
    void SetSeconds(int seconds);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace vorlan
