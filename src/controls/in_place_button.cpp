/*
 * Computes a square inside a cell and has the widget's style draw a check box there, so no child
 * widget is needed.
 */
#include "controls/in_place_button.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

namespace vorlan {

QRect CellCheckBoxRect(const QRect& cell) {
    // A cell 60 wide and 20 high gives a side of 16 starting 22 pixels in; very low cells still
    // get a side of 1.
    const int side = std::max(1, cell.height() - 4);
    return QRect(cell.left() + (cell.width() - side) / 2, cell.top() + 2, side, side);
}

void PaintCellCheckBox(QPainter* painter, const QRect& cell, bool checked, bool enabled,
                       const QWidget* widget) {
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionButton option;
    option.rect = CellCheckBoxRect(cell);
    option.state = checked ? QStyle::State_On : QStyle::State_Off;
    if (enabled)
        option.state |= QStyle::State_Enabled;
    // The style's own indicator size, centred in the box's square.
    const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    // An indicator as large as the square or larger is drawn in the full square instead.
    if (indicator > 0 && indicator < option.rect.width()) {
        option.rect = QRect(0, 0, indicator, indicator);
        option.rect.moveCenter(CellCheckBoxRect(cell).center());
    }
    // Painted before the indicator, so that the cell's colour does not show through it.
    painter->fillRect(option.rect.adjusted(1, 1, -1, -1), Qt::white);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, widget);
}

}  // namespace vorlan
