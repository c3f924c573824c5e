#pragma once

#include <QRect>

class QPainter;

namespace vorlan {

// Where the keys work in a table or a chart: a frame just inside `rect`, black dashes on white,
// so that it shows on every cell colour.
void PaintFocusFrame(QPainter& painter, const QRect& rect);

}  // namespace vorlan
