/*
 * Sizes a small window to one line of text, moves it to a global point and paints it. ShowText
 * stores the text that paintEvent draws later, and both use the same font and margins.
 */
#include "controls/chart_tool_tip.h"

#include <QPainter>

#include "controls/qt_bridge.h"

namespace vorlan {

namespace {

constexpr int kTextLeft = 2;
constexpr int kTextTop = 1;

}  // namespace

ChartToolTip::ChartToolTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    // The pop-up leaves the activation with the current window, and mouse events pass through it
    // to what lies below.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(InterfaceFont(8));
}

void ChartToolTip::SetColours(const ColourTable& colours) {
    m_background = ToQColor(colours, ColourKey::TTCOL);
    update();
}

void ChartToolTip::ShowText(const QString& text, const QPoint& globalTopLeft) {
    m_text = text;
    if (text.isEmpty()) {
        hide();
        return;
    }
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text) + 2 * kTextLeft, metrics.height() + 2 * kTextTop);
    move(globalTopLeft);
    show();
    update();
}

void ChartToolTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(Qt::black);
    // Drawing at a point places the baseline there, so the ascent is added to bring the text's top
    // to the margin.
    painter.drawText(QPoint(kTextLeft, kTextTop + QFontMetrics(font()).ascent()), m_text);
}

}  // namespace vorlan
