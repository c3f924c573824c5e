#include "controls/strip_chart.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "controls/comparison_layer.h"
#include "controls/focus_frame.h"
#include "controls/strip_chart_accessible.h"

namespace vorlan {

namespace {

QAccessibleInterface* ChartInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("vorlan::StripChart") && object->isWidgetType())
        return new StripChartAccessible(static_cast<StripChart*>(object));
    return nullptr;
}

}  // namespace

StripChart::StripChart(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(ChartInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StripChart::Configure(ChartMode mode, const StripGeometry& geometry) {
    m_mode = mode;
    m_geometry = geometry;
    m_content.mode = mode;
    m_currentRow = std::clamp(m_currentRow, 0, std::max(0, geometry.Rows() - 1));
    setFixedSize(geometry.Width(), geometry.Height());
    update();
}

void StripChart::SetContent(const ChartContent& content) {
    m_content = content;
    m_content.mode = m_mode;
    update();
}

void StripChart::SetCellTexts(ChartTexts texts) {
    m_texts = std::move(texts);
}

void StripChart::RedrawRow(int row) {
    const PixelRect rect = m_geometry.RowRect(row);
    update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void StripChart::SetRowShown(int row, bool shown) {
    m_content.shown[static_cast<std::size_t>(row)] = shown;
    RedrawRow(row);
}

void StripChart::SetChoosable(bool choosable) {
    m_choosable = choosable;
    setFocusPolicy(choosable ? Qt::StrongFocus : Qt::NoFocus);
    if (choosable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void StripChart::SetCurrentColumn(int column) {
    const int current = std::clamp(column, 0, std::max(0, m_geometry.Columns() - 1));
    if (current == m_currentColumn)
        return;
    m_currentColumn = current;
    update();
    if (hasFocus())
        AnnounceCurrentCell(*this);
}

void StripChart::SetComparisonMarks(const ComparisonMarks* marks) {
    m_marks = marks;
    update();
}

void StripChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, m_geometry, m_content);
    if (m_marks != nullptr && m_content.colours != nullptr) {
        PaintComparisonLayer(painter, m_geometry, m_mode, *m_marks, m_content.shown,
                             *m_content.colours);
    }
    if (hasFocus()) {
        const PixelRect top = m_geometry.CellRect(0, m_currentColumn);
        const PixelRect bottom = m_geometry.CellRect(m_geometry.Rows() - 1, m_currentColumn);
        PaintFocusFrame(
            painter, QRect(QPoint(top.left, top.top), QPoint(bottom.right - 1, bottom.bottom - 1)));
    }
}

void StripChart::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            SetCurrentColumn(m_currentColumn - 1);
            return;
        case Qt::Key_Right:
            SetCurrentColumn(m_currentColumn + 1);
            return;
        case Qt::Key_Home:
            SetCurrentColumn(0);
            return;
        case Qt::Key_End:
            SetCurrentColumn(m_geometry.Columns() - 1);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int row = m_currentRow + (event->key() == Qt::Key_Up ? -1 : 1);
            // Past the first or the last channel the key scrolls the view as before.
            if (row < 0 || row >= m_geometry.Rows()) {
                QWidget::keyPressEvent(event);
                return;
            }
            m_currentRow = row;
            AnnounceCurrentCell(*this);
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Q_EMIT columnChosen(m_currentColumn);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void StripChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // After Qt has told that the chart has the focus: then which of its cells.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            AnnounceCurrentCell(*this);
    });
}

void StripChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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
    if (const auto hit = m_geometry.HitCell(at.x(), at.y()); hit && m_choosable) {
        SetCurrentColumn(hit->index);
        Q_EMIT columnChosen(hit->index);
    }
}

void StripChart::leaveEvent(QEvent*) {
    if (m_hoverIndex != -1) {
        m_hoverRow = -1;
        m_hoverIndex = -1;
        Q_EMIT hovered(-1, -1);
    }
}

}  // namespace vorlan
