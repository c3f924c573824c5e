#include "controls/cell_delegate.h"

#include <QPainter>

#include "controls/entry_table_model.h"
#include "controls/in_place_button.h"

namespace vorlan {

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(option.rect, background);
    if (selected) {
        QColor tint = option.palette.color(QPalette::Highlight);
        tint.setAlpha(70);
        painter->fillRect(option.rect, tint);
    }
    if (index.data(EntryTableModel::CheckBoxShownRole).toBool()) {
        PaintCellCheckBox(painter, option.rect,
                          index.data(EntryTableModel::CheckBoxCheckedRole).toBool(),
                          index.data(EntryTableModel::CheckBoxEnabledRole).toBool(), option.widget);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, text);
    painter->restore();
}

}  // namespace vorlan
