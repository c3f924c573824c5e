/*
 * Keeps the text of a masked line edit and a number of seconds in step. The text is the only
 * state: Seconds() reads it and SetSeconds() rewrites it, and both the arrow keys and leaving the
 * field pass through this pair.
 */
#include "dialogs/cycle_time_edit.h"

#include <QKeyEvent>

#include "models/cycle_time_text.h"

namespace vorlan {

CycleTimeEdit::CycleTimeEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("00:00:00"));
    setAlignment(Qt::AlignCenter);
    SetSeconds(kShortestCycleSeconds);
    connect(this, &QLineEdit::editingFinished, this, [this] { SetSeconds(Seconds()); });
}

int CycleTimeEdit::Seconds() const {
    return CycleSecondsFromText(text().toStdString());
}

void CycleTimeEdit::SetSeconds(int seconds) {
    // setText moves the cursor to the end; putting it back keeps repeated arrow presses on the
    // same section.
    const int cursor = cursorPosition();
    setText(QString::fromStdString(CycleTimeText(seconds)));
    setCursorPosition(cursor);
}

void CycleTimeEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // Two digits and a colon make three characters per section: cursor 4 gives 4 / 3 = 1, the
        // middle one.
        const int section = std::min(cursorPosition() / 3, 2);
        SetSeconds(StepCycleSeconds(Seconds(), section, event->key() == Qt::Key_Up ? 1 : -1));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CycleTimeEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    SetSeconds(Seconds());
}

}  // namespace vorlan
