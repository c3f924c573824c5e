/*
 * Draws the same rectangle twice, solid white and then dashed black, so that white fills the gaps,
 * and restores the painter's state.
 */
#include "controls/focus_frame.h"

#include <QPainter>

namespace vorlan {

namespace {

constexpr int kLineWidth = 2;

}  // namespace

void PaintFocusFrame(QPainter& painter, const QRect& rect) {
    // The pen straddles the outline: a rect 10 pixels wide at 0 gives a frame 7 wide at 1.
    const QRect frame = rect.adjusted(kLineWidth / 2, kLineWidth / 2, -kLineWidth, -kLineWidth);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, kLineWidth));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, kLineWidth, Qt::DashLine));
    painter.drawRect(frame);
    painter.restore();
}

}  // namespace vorlan
