/*
 * Paints a section in two passes: the style draws an empty raised frame, then the model's text is
 * drawn over it.
 */
#include "controls/header_ctrl_ex.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace vorlan {

namespace {

constexpr int kMaxHeaderText = 256;

}  // namespace

HeaderCtrlEx::HeaderCtrlEx(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setSortIndicatorShown(false);
    setHighlightSections(false);
    setStretchLastSection(false);
    // Lets a column be set as narrow as one pixel instead of being held at the style's minimum.
    setMinimumSectionSize(1);
}

QSize HeaderCtrlEx::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // Two lines and 8 pixels of margin: a font height of 15 gives 38.
    size.setHeight(2 * fontMetrics().height() + 8);
    return size;
}

void HeaderCtrlEx::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.state |= QStyle::State_Raised;
    option.text.clear();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    // Without a model the frame stays empty; longer texts are cut at 256 characters.
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation()).toString().left(kMaxHeaderText)
                : QString();
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    // Qt::TextSingleLine is left out of the flags, so a '\n' starts a new line.
    painter->drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignCenter, text);
    painter->restore();
}

}  // namespace vorlan
