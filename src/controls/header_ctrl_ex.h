#pragma once

#include <QHeaderView>

namespace vorlan {

// The table's header (CHeaderCtrlEx): every item a push-button frame with its text centred in
// the default interface font, a '\n' in the text breaking the line. Widths are fixed: dividers
// cannot be dragged and a click on an item does nothing (the table is never sorted).
class HeaderCtrlEx : public QHeaderView {
    Q_OBJECT

  public:
    explicit HeaderCtrlEx(QWidget* parent = nullptr);

    // Tall enough for two lines of text.
    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace vorlan
