/*
 * Turns mouse, wheel and key input on a table view into signals that carry a row and a column, and
 * runs one combo laid over a cell. The column sets filled by SetCheckBoxColumn and SetComboColumn
 * decide whether input toggles a box, reports a cell click or may open the combo. Nothing here
 * writes to the model: the receiver of a signal changes the data and may answer with OpenCombo.
 * Plain left clicks, wheel steps and scrolling first go through CommitCombo, so an edit ends
 * before the cells move or another one is chosen.
 */
#include "controls/combo_list_ctrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "controls/cell_delegate.h"
#include "controls/entry_table_model.h"
#include "controls/header_ctrl_ex.h"
#include "controls/in_place_button.h"
#include "controls/in_place_combo.h"

namespace vorlan {

namespace {

constexpr int kMinComboWidth = 10;
constexpr int kWheelNotch = 120;

void SetRole(QSet<int>& columns, int column, bool on) {
    if (on)
        columns.insert(column);
    else
        columns.remove(column);
}

// The keys that open a cell's editor as a click into the current row does.
bool OpensEditor(const QKeyEvent& event) {
    // The Enter key of the number pad carries KeypadModifier; left in, it would fail the
    // comparison with NoModifier below.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return modifiers == Qt::NoModifier;
        case Qt::Key_Down:
            return modifiers == Qt::AltModifier;
        default:
            return false;
    }
}

// Exactly one of the left, right or middle button, Shift or Ctrl.
bool OneKeyHeld(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // The sum tells one held key from a combination: Shift alone gives 1 and stops the wheel,
    // Shift with the left button gives 2 and lets it scroll. Alt is not counted.
    const int held = (buttons.testFlag(Qt::LeftButton) ? 1 : 0) +
                     (buttons.testFlag(Qt::RightButton) ? 1 : 0) +
                     (buttons.testFlag(Qt::MiddleButton) ? 1 : 0) +
                     (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
                     (modifiers.testFlag(Qt::ControlModifier) ? 1 : 0);
    return held == 1;
}

}  // namespace

ComboListCtrl::ComboListCtrl(QWidget* parent) : QTableView(parent) {
    setObjectName("entryTable");
    setHorizontalHeader(new HeaderCtrlEx(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt's own cell editors stay off; editing starts from the cellClicked signal instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setShowGrid(true);
    setWordWrap(false);
    // Makes one unit of the vertical scroll bar one row, which wheelEvent relies on when it
    // changes the value by 1.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setItemDelegate(new CellDelegate(this));
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &ComboListCtrl::RefusePageSteps);
}

void ComboListCtrl::SetCheckBoxColumn(int column, bool on) {
    SetRole(m_checkBoxColumns, column, on);
}

void ComboListCtrl::SetComboColumn(int column, bool on) {
    SetRole(m_comboColumns, column, on);
}

void ComboListCtrl::ClearColumnRoles() {
    m_checkBoxColumns.clear();
    m_comboColumns.clear();
}

QRect ComboListCtrl::CellRect(int row, int column) const {
    // Without a model, or for a cell outside it, the index is invalid and the rectangle empty.
    return visualRect(model() ? model()->index(row, column) : QModelIndex());
}

bool ComboListCtrl::OpenCombo(int row, int column, const std::vector<std::string>& items) {
    if (!model() || !IsComboColumn(column) || columnWidth(column) < kMinComboWidth)
        return false;
    const QModelIndex index = model()->index(row, column);
    if (!index.isValid())
        return false;
    // Scrolling has to come before the rectangle is read, since it moves the cell. It also passes
    // through scrollContentsBy, which ends an edit still open elsewhere.
    scrollTo(index);
    const QRect cell = visualRect(index);
    // A cell cut off at the edge still counts as visible as long as its centre lies inside the
    // viewport.
    if (!viewport()->rect().contains(cell.center()))
        return false;
    // Created at the first edit and reused afterwards. As a child of the viewport it shares the
    // coordinates of visualRect and is deleted along with it.
    if (!m_combo) {
        m_combo = new InPlaceCombo(viewport());
        connect(m_combo, &InPlaceCombo::choiceChanged, this, &ComboListCtrl::comboSelected);
        // The edit is done: the keys go to the table again.
        connect(m_combo, &InPlaceCombo::closed, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    m_combo->Open(row, column, items, index.data(Qt::DisplayRole).toString(), cell);
    return true;
}

InPlaceCombo* ComboListCtrl::OpenComboBox() const {
    // m_combo stays set after an edit has ended, so the pointer alone does not tell whether one is
    // open.
    return m_combo && m_combo->IsOpen() ? m_combo : nullptr;
}

void ComboListCtrl::CommitCombo() {
    if (InPlaceCombo* combo = OpenComboBox()) {
        combo->hidePopup();
        combo->Finish();
    }
}

bool ComboListCtrl::ClickCheckBox(const QModelIndex& index, const QPoint& position) {
    // Only the box itself counts, not the whole cell. When this returns false, mousePressEvent
    // goes on and handles the click as one into the row.
    if (!CellCheckBoxRect(visualRect(index)).contains(position) ||
        !index.data(EntryTableModel::CheckBoxShownRole).toBool() ||
        !index.data(EntryTableModel::CheckBoxEnabledRole).toBool()) {
        return false;
    }
    // The row whose box the user ticks is the row he works on, as a click beside the box says.
    setCurrentIndex(index);
    return ToggleCheckBox(index);
}

bool ComboListCtrl::ToggleCheckBox(const QModelIndex& index) {
    if (!index.data(EntryTableModel::CheckBoxShownRole).toBool() ||
        !index.data(EntryTableModel::CheckBoxEnabledRole).toBool()) {
        return false;
    }
    // Sends the opposite of the model's present state, true for an unchecked box; the box looks
    // unchanged until the receiver updates the model.
    Q_EMIT checkBoxClicked(index.row(), index.column(),
                           !index.data(EntryTableModel::CheckBoxCheckedRole).toBool());
    return true;
}

void ComboListCtrl::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    // Returning before CommitCombo and the base class leaves both the current row and an open
    // combo as they were.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    CommitCombo();
    if (IsCheckBoxColumn(index.column()) && ClickCheckBox(index, event->position().toPoint()))
        return;
    // Has to be read before the base class handles the press, which moves the current cell. With
    // row 3 current, a click into row 5 only makes 5 current; the next click there emits
    // cellClicked.
    const bool rowWasCurrent = currentIndex().isValid() && currentIndex().row() == index.row();
    QTableView::mousePressEvent(event);
    if (rowWasCurrent && !IsCheckBoxColumn(index.column()))
        Q_EMIT cellClicked(index.row(), index.column());
}

void ComboListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // Any spot without a cell qualifies.
    if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid()) {
        Q_EMIT emptyAreaDoubleClicked();
        return;
    }
    // Qt delivers the second press of a double click as this event, so it is passed on as an
    // ordinary press. Two quick clicks into a new row thus select it and then report the cell.
    mousePressEvent(event);
}

void ComboListCtrl::wheelEvent(QWheelEvent* event) {
    // Accepted even when nothing scrolls, so that the turn does not travel on to a parent widget.
    event->accept();
    if (OneKeyHeld(event->buttons(), event->modifiers()))
        return;
    // Integer division drops the remainder: an angle of 120 gives 1 and scrolls, 60 gives 0 and
    // 240 gives 2, and both of these are ignored.
    const int notches = event->angleDelta().y() / kWheelNotch;
    if (notches != 1 && notches != -1)
        return;
    setFocus(Qt::OtherFocusReason);
    // Needed besides the call in scrollContentsBy, because at either end of the list the value
    // stays put and no scrolling happens.
    CommitCombo();
    verticalScrollBar()->setValue(verticalScrollBar()->value() - notches);
}

// Qt makes the first cell current when the view takes the focus; the first click into a row
// must find it not yet current, so that it only focuses the row. Reached by Tab, the table
// keeps that cell, so that the keys have a cell to work on.
void ComboListCtrl::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(event);
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // The setFocus calls in this class pass OtherFocusReason, so they count as not by Tab.
    if (!hadCurrent && !byTab)
        selectionModel()->clearCurrentIndex();
}

void ComboListCtrl::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && IsCheckBoxColumn(current.column()) && event->key() == Qt::Key_Space &&
        event->modifiers() == Qt::NoModifier) {
        // Space is used up here even when the box is hidden or disabled, so the base class does
        // not act on it.
        ToggleCheckBox(current);
        return;
    }
    if (current.isValid() && !IsCheckBoxColumn(current.column()) && OpensEditor(*event)) {
        Q_EMIT cellClicked(current.row(), current.column());
        return;
    }
    QTableView::keyPressEvent(event);
}

bool ComboListCtrl::focusNextPrevChild(bool next) {
    const QModelIndex current = currentIndex();
    // With no current cell column() is -1 and the sum may be 0, a column that exists; the isValid
    // test below rejects that case.
    const int column = current.column() + (next ? 1 : -1);
    if (hasFocus() && current.isValid() && column >= 0 && column < model()->columnCount()) {
        setCurrentIndex(current.siblingAtColumn(column));
        return true;
    }
    // Calls QWidget directly because the item view's own version would take Tab as a cell move and
    // wrap into the next row instead of leaving the table.
    return QWidget::focusNextPrevChild(next);
}

void ComboListCtrl::scrollContentsBy(int dx, int dy) {
    CommitCombo();
    QTableView::scrollContentsBy(dx, dy);
}

void ComboListCtrl::RefusePageSteps(int action) {
    // The signal comes after the slider position has moved but before the value follows. Putting
    // the position back, say from 18 to a value of 10, cancels the step.
    if (action == QAbstractSlider::SliderPageStepAdd ||
        action == QAbstractSlider::SliderPageStepSub) {
        verticalScrollBar()->setSliderPosition(verticalScrollBar()->value());
    }
}

}  // namespace vorlan
