#pragma once

#include <QRect>

class QPainter;
class QStyle;
class QWidget;

namespace vorlan {

// The cell check box (CInPlaceButton) as the table draws it: inset 2 pixels from the top and
// bottom of its cell, about as wide as it is high, centred horizontally.
QRect CellCheckBoxRect(const QRect& cell);

// Draws the box into `cell` in the style of `widget`.
void PaintCellCheckBox(QPainter* painter, const QRect& cell, bool checked, bool enabled,
                       const QWidget* widget);

// The control id of a cell check box and of an in-cell combo (the table has at most 50
// columns), and the cell an id stands for.
inline constexpr int kCheckBoxIdBase = 15000;
inline constexpr int kComboIdBase = 16000;
inline constexpr int kMaxColumns = 50;
constexpr int CellControlId(int base, int row, int column) {
    return base + kMaxColumns * row + column;
}
struct CellOfId {
    int row;
    int column;
};
constexpr CellOfId CellOfControlId(int base, int id) {
    return {(id - base) / kMaxColumns, (id - base) % kMaxColumns};
}

}  // namespace vorlan
