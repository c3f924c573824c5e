/*
 * Draws legends as a row of framed colour boxes with labels, and supplies the hatching for clock
 * changes. Each box returns the x where the next one starts, which PaintLegend() carries along the
 * row.
 */
#include "views/view_painting.h"

#include <QPainter>

#include "controls/qt_bridge.h"

namespace vorlan {

namespace {

constexpr int kLegendBox = 14;
constexpr int kLegendTextGap = 6;
constexpr int kLegendSpacing = 24;
constexpr int kLegendPoints = 8;

}  // namespace

int PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                const ColourTable& colours) {
    return PaintLegend(painter, left, top, legend, colours, InterfaceFont(kLegendPoints));
}

int PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                const ColourTable& colours, const QFont& font) {
    // Set before the loop because PaintLegendBox() measures and draws with the painter's current
    // font.
    painter.setFont(font);
    int x = left;
    for (const LegendBox& box : legend)
        x = PaintLegendBox(painter, x, top, ToQColor(colours, box.colour),
                           QString::fromStdString(box.text), colours);
    return x;
}

int PaintLegendBox(QPainter& painter, int left, int top, const QBrush& fill, const QString& label,
                   const ColourTable& colours) {
    const QColor text = ToQColor(colours, ColourKey::LEGTEXT);
    painter.setPen(text);
    painter.fillRect(QRect(left, top, kLegendBox, kLegendBox), text);
    const QRect inside(left + 1, top + 1, kLegendBox - 2, kLegendBox - 2);
    // White goes under the fill because a hatched or translucent brush would let the
    // frame-coloured square below show through.
    painter.fillRect(inside, Qt::white);
    painter.fillRect(inside, fill);
    const int x = left + kLegendBox + kLegendTextGap;
    const int width = QFontMetrics(painter.font()).horizontalAdvance(label);
    painter.drawText(QRect(x, top, width + 2, kLegendBox), Qt::AlignLeft | Qt::AlignVCenter, label);
    // A label 50 wide in a box at 0 puts the next box at 14 + 6 + 50 + 24 = 94.
    return x + width + kLegendSpacing;
}

QBrush ClockChangeBrush(ClockChange change) {
    switch (change) {
        case ClockChange::Skipped:
            return QBrush(QColor(0, 0, 0, 150), Qt::BDiagPattern);
        case ClockChange::RunTwice:
            return QBrush(QColor(0, 0, 0, 150), Qt::DiagCrossPattern);
        case ClockChange::None:
            break;
    }
    return Qt::NoBrush;
}

}  // namespace vorlan
