#pragma once

#include <QStyledItemDelegate>

namespace vorlan {

// Paints a table cell: its background colour, its centred text and, where the model shows one,
// its check box (in_place_button.h). The selected row keeps its colours between two lines of the
// highlight colour. The current cell of a focused table is framed.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The table takes clicks and keys on the boxes itself (combo_list_ctrl.h).
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }
};

}  // namespace vorlan
