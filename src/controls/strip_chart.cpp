#include "controls/strip_chart.h"

#include <QMouseEvent>
#include <QPainter>

namespace vorlan {

StripChart::StripChart(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StripChart::Configure(ChartMode mode, const StripGeometry& geometry) {
    m_mode = mode;
    m_geometry = geometry;
    m_content.mode = mode;
    setFixedSize(geometry.Width(), geometry.Height());
    update();
}

void StripChart::SetContent(const ChartContent& content) {
    m_content = content;
    m_content.mode = m_mode;
    update();
}

void StripChart::RedrawRow(int row) {
    const PixelRect rect = m_geometry.RowRect(row);
    update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void StripChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, m_geometry, m_content);
}

void StripChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    int row = -1;
    int index = -1;
    if (m_mode == ChartMode::Year) {
        if (const auto hit = m_geometry.HitCell(at.x(), at.y())) {
            row = hit->row;
            index = hit->index;
        }
    } else if (const auto hit = m_geometry.HitStep(at.x(), at.y())) {
        row = hit->row;
        index = GridStepOfChartStep(m_mode, m_geometry, hit->index);
    }
    if (row != m_hoverRow || index != m_hoverIndex) {
        m_hoverRow = row;
        m_hoverIndex = index;
        Q_EMIT hovered(row, index);
    }
}

void StripChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (const auto hit = m_geometry.HitCell(at.x(), at.y()))
        Q_EMIT released(hit->row, hit->index);
}

void StripChart::leaveEvent(QEvent*) {
    if (m_hoverIndex != -1) {
        m_hoverRow = -1;
        m_hoverIndex = -1;
        Q_EMIT hovered(-1, -1);
    }
}

}  // namespace vorlan
