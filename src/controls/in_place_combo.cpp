/*
 * Runs one edit at a time from Open to Finish. Return, the closing list and a lost focus can each
 * lead to Finish for the same edit, so m_open lets the first one through and turns the others
 * away. Escape merely sets m_cancel on the way there, and Finish then decides which text the
 * closed signal carries.
 */
#include "controls/in_place_combo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

#include "controls/in_place_button.h"

namespace vorlan {

namespace {

constexpr int kVisibleItems = 12;

}  // namespace

InPlaceCombo::InPlaceCombo(QWidget* parent) : QComboBox(parent) {
    setObjectName("inPlaceCombo");
    setMaxVisibleItems(kVisibleItems);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setFocusPolicy(Qt::StrongFocus);
    hide();
    view()->installEventFilter(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing and filling the list also move the current index, and m_filling keeps those
        // moves from being reported as the user's choice.
        if (m_open && !m_filling && index >= 0)
            Q_EMIT choiceChanged(m_row, m_column, index);
    });
}

void InPlaceCombo::Open(int row, int column, const std::vector<std::string>& items,
                        const QString& cellText, const QRect& cell) {
    m_row = row;
    m_column = column;
    m_openText = cellText;
    m_cancel = false;
    m_filling = true;
    clear();
    for (const std::string& item : items)
        addItem(QString::fromStdString(item));
    // When no item equals the cell's text this is -1: nothing is selected, and a cancel can bring
    // back only the text.
    m_openIndex = findText(cellText, Qt::MatchExactly);
    setCurrentIndex(m_openIndex);
    m_filling = false;
    setProperty("controlId", CellControlId(kComboIdBase, row, column));
    setFont(parentWidget()->font());
    setGeometry(cell);
    m_open = true;
    show();
    raise();
    setFocus(Qt::MouseFocusReason);
    showPopup();
}

void InPlaceCombo::Finish() {
    if (!m_open)
        return;
    // Must run while m_open is still true, or the handler in the constructor would not report the
    // restored item.
    if (m_cancel && m_openIndex >= 0 && currentIndex() != m_openIndex)
        setCurrentIndex(m_openIndex);  // reported as a choice: the entry gets its old value
    // Cleared before hide(), which can take the focus away and so call Finish again.
    m_open = false;
    const QString text = m_cancel ? m_openText : currentText();
    hide();
    Q_EMIT closed(m_row, m_column, text, m_cancel);
}

void InPlaceCombo::Cancel() {
    m_cancel = true;
    Finish();
}

void InPlaceCombo::hidePopup() {
    QComboBox::hidePopup();
    // Closing the list ends the edit once the list has set its choice.
    QTimer::singleShot(0, this, &InPlaceCombo::Finish);
}

void InPlaceCombo::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Finish();
            return;
        case Qt::Key_Escape:
            Cancel();
            return;
        default:
            QComboBox::keyPressEvent(event);
    }
}

void InPlaceCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The dropped list can take the focus from the combo itself, and that must not end the edit.
    if (!view()->isVisible())
        Finish();
}

bool InPlaceCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Only noted here: the key goes on to close the list, and the Finish that hidePopup()
        // schedules then finds the mark.
        m_cancel = true;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace vorlan
