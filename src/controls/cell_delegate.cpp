/*
 * Paints one table cell in layers: the background, the two lines of a selected row, then a check
 * box or else the text, and last the focus frame. What is shown comes from the model's roles, so
 * the delegate keeps no state. Later layers lie over earlier ones, so their order matters.
 */
#include "controls/cell_delegate.h"

#include <QPainter>

#include "controls/entry_table_model.h"
#include "controls/focus_frame.h"
#include "controls/in_place_button.h"

namespace vorlan {

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    if (option.state.testFlag(QStyle::State_Selected)) {
        const QColor line = option.palette.color(QPalette::Highlight);
        painter->fillRect(QRect(option.rect.topLeft(), QSize(option.rect.width(), 2)), line);
        // QRect::bottom() is the last row inside the rectangle: in a cell with rows 0 to 19 this
        // fills 18 and 19.
        painter->fillRect(
            QRect(option.rect.left(), option.rect.bottom() - 1, option.rect.width(), 2), line);
    }
    if (index.data(EntryTableModel::CheckBoxShownRole).toBool()) {
        PaintCellCheckBox(painter, option.rect,
                          index.data(EntryTableModel::CheckBoxCheckedRole).toBool(),
                          index.data(EntryTableModel::CheckBoxEnabledRole).toBool(), option.widget);
    } else if (const QString text = index.data(Qt::DisplayRole).toString(); !text.isEmpty()) {
        // The view uses the same painter for other cells, so font and pen are restored.
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, text);
        painter->restore();
    }
    if (option.state.testFlag(QStyle::State_HasFocus))
        PaintFocusFrame(*painter, option.rect);
}

}  // namespace vorlan
