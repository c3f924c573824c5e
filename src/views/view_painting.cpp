/*
 * Draws the legend in one pass from left to right: x moves on by each box and its measured label,
 * so nothing wraps and the caller must leave enough width.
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

void PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                 const ColourTable& colours) {
    PaintLegend(painter, left, top, legend, colours, InterfaceFont(kLegendPoints));
}

void PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                 const ColourTable& colours, const QFont& font) {
    const QColor text = ToQColor(colours, ColourKey::LEGTEXT);
    painter.setFont(font);
    painter.setPen(text);
    // Taken from the painter after setFont, so the advances below belong to the font that is
    // really drawn.
    const QFontMetrics metrics(painter.font());
    int x = left;
    for (const LegendBox& box : legend) {
        // The full square in text colour goes first; the inner one, 12 of 14 wide, leaves a frame
        // one unit thick.
        painter.fillRect(QRect(x, top, kLegendBox, kLegendBox), text);
        painter.fillRect(QRect(x + 1, top + 1, kLegendBox - 2, kLegendBox - 2),
                         ToQColor(colours, box.colour));
        x += kLegendBox + kLegendTextGap;
        const QString label = QString::fromStdString(box.text);
        const int width = metrics.horizontalAdvance(label);
        painter.drawText(QRect(x, top, width + 2, kLegendBox), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
        // With a label 50 wide the next box starts 14 + 6 + 50 + 24 = 94 further right.
        x += width + kLegendSpacing;
    }
}

}  // namespace vorlan
