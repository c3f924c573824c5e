#include "views/view_painting.h"

#include <QPainter>

namespace vorlan {

namespace {

constexpr int kLegendBox = 14;
constexpr int kLegendTextGap = 6;
constexpr int kLegendSpacing = 24;
constexpr int kLegendPoints = 8;

}  // namespace

QFont ViewFont(int points) {
    return QFont("Liberation Sans", points);
}

QColor ToQColour(const ColourTable& colours, ColourKey key) {
    const Colour& c = colours[key];
    return QColor(c.r, c.g, c.b);
}

void PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                 const ColourTable& colours) {
    PaintLegend(painter, left, top, legend, colours, ViewFont(kLegendPoints));
}

void PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                 const ColourTable& colours, const QFont& font) {
    const QColor text = ToQColour(colours, ColourKey::LEGTEXT);
    painter.setFont(font);
    painter.setPen(text);
    const QFontMetrics metrics(painter.font());
    int x = left;
    for (const LegendBox& box : legend) {
        painter.fillRect(QRect(x, top, kLegendBox, kLegendBox), text);
        painter.fillRect(QRect(x + 1, top + 1, kLegendBox - 2, kLegendBox - 2),
                         ToQColour(colours, box.colour));
        x += kLegendBox + kLegendTextGap;
        const QString label = QString::fromStdString(box.text);
        const int width = metrics.horizontalAdvance(label);
        painter.drawText(QRect(x, top, width + 2, kLegendBox), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
        x += width + kLegendSpacing;
    }
}

}  // namespace vorlan
