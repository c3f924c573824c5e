/*
 * Shows a strip chart in a widget and turns pointer and key input into cells of the chart.
 * Geometry and painting work in the chart's own pixels, while Qt's events and rectangles use the
 * possibly squeezed widget: ToChart converts points coming in, ShownCellRect converts cells going
 * out. Configure sets the mode and geometry that painting, hit tests and the current cell all rest
 * on, so it comes before the other calls. Moves of the current cell are passed to screen readers
 * through AnnounceCurrentCell.
 */
#include "controls/strip_chart.h"

#include <QAccessible>
#include <QImage>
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

// Qt asks with the class name, namespace included, and goes on to the base classes' names while
// the answer is null, so a class derived from StripChart ends up here too.
QAccessibleInterface* ChartInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("vorlan::StripChart") && object->isWidgetType())
        return new StripChartAccessible(static_cast<StripChart*>(object));
    return nullptr;
}

}  // namespace

StripChart::StripChart(QWidget* parent) : QWidget(parent) {
    // The static runs its initialiser once per process, with the first chart, so the factory is in
    // place before a reader can ask about any chart.
    static const bool installed = [] {
        QAccessible::installFactory(ChartInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Without tracking, Qt sends move events only while a button is held, and hovered would stay
    // silent for a plain pointer move.
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so the chart painting has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StripChart::Configure(ChartMode mode, const StripGeometry& geometry) {
    m_mode = mode;
    m_geometry = geometry;
    m_content.mode = mode;
    // A row beyond the new geometry moves to its last one: row 3 becomes 1 when two rows remain.
    // The inner max keeps the upper bound from falling below 0 when there are no rows, which
    // std::clamp does not allow.
    m_currentRow = std::clamp(m_currentRow, 0, std::max(0, geometry.Rows() - 1));
    // Room equal to the chart's own width means no squeeze, so a view that needs one calls
    // FitWidth again after each Configure.
    FitWidth(geometry.Width());
}

void StripChart::FitWidth(int room) {
    m_scale = HorizontalScale::ToFit(m_geometry.Width(), room);
    setFixedSize(m_scale.ShownWidth(), m_geometry.Height());
    update();
}

QRect StripChart::ShownCellRect(int row, int column) const {
    const PixelRect cell = m_scale.ToShown(m_geometry.CellRect(row, column));
    return QRect(cell.left, cell.top, cell.Width(), cell.Height());
}

QPoint StripChart::ToChart(const QPoint& shown) const {
    // The squeeze is sideways only, so y is the same in both systems.
    return QPoint(m_scale.ToChart(shown.x()), shown.y());
}

void StripChart::SetContent(const ChartContent& content) {
    m_content = content;
    // The mode given to Configure wins over the one in the content, so that painting and hit tests
    // agree.
    m_content.mode = m_mode;
    update();
}

void StripChart::SetCellTexts(ChartTexts texts) {
    m_texts = std::move(texts);
}

void StripChart::RedrawRow(int row) {
    const PixelRect rect = m_scale.ToShown(m_geometry.RowRect(row));
    update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void StripChart::SetRowShown(int row, bool shown) {
    // The row must lie within the shown flags of the content; it is not checked here.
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
    // The keys pass their target unchecked: Left in column 0 asks for -1, is held at 0 and then
    // returns below without a repaint or an announcement.
    const int current = std::clamp(column, 0, std::max(0, m_geometry.Columns() - 1));
    if (current == m_currentColumn)
        return;
    m_currentColumn = current;
    update();
    // A chart without the focus stays quiet, so a view can move the column without drawing a
    // reader away from where the user is.
    if (hasFocus())
        AnnounceCurrentCell(*this);
}

void StripChart::SetComparisonMarks(const ComparisonMarks* marks) {
    m_marks = marks;
    update();
}

void StripChart::PaintContent(QPainter& painter) const {
    PaintChart(painter, m_geometry, m_content);
    if (m_marks != nullptr && m_content.colours != nullptr) {
        PaintComparisonLayer(painter, m_geometry, m_mode, *m_marks, m_content.shown,
                             *m_content.colours);
    }
}

void StripChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_scale.Squeezed()) {
        // Drawn at the chart's own size and squeezed by averaging, so that no one-pixel line
        // drops out between two screen pixels.
        QImage chart(m_geometry.Width(), m_geometry.Height(), QImage::Format_RGB32);
        QPainter chartPainter(&chart);
        PaintContent(chartPainter);
        // Painting on the image has to be finished before scaled reads it.
        chartPainter.end();
        painter.drawImage(0, 0,
                          chart.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        PaintContent(painter);
    }
    if (hasFocus()) {
        // The first and last cells of the column, united, frame its full height. The frame is
        // drawn after the squeeze, in widget coordinates, so its dashes are not averaged away.
        const QRect top = ShownCellRect(0, m_currentColumn);
        const QRect bottom = ShownCellRect(m_geometry.Rows() - 1, m_currentColumn);
        PaintFocusFrame(painter, top.united(bottom));
    }
}

void StripChart::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored so that keypad arrows and Enter work like the others. Any other
    // modifier leaves the key to QWidget, which passes it on to the parent.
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
            // No repaint is needed: the frame spans the whole column, so a new row changes nothing
            // on screen.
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
        // The focus may have moved on before the timer fires. Giving the chart as the timer's
        // context drops the call if the chart is destroyed first.
        if (hasFocus())
            AnnounceCurrentCell(*this);
    });
}

void StripChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void StripChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = ToChart(event->position().toPoint());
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
    // Moves within one cell or step send nothing; leaving all cells sends -1 once.
    if (row != m_hoverRow || index != m_hoverIndex) {
        m_hoverRow = row;
        m_hoverIndex = index;
        Q_EMIT hovered(row, index);
    }
}

void StripChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = ToChart(event->position().toPoint());
    if (const auto hit = m_geometry.HitCell(at.x(), at.y()); hit && m_choosable) {
        // The column becomes current before the signal, so a receiver reading CurrentColumn
        // already gets the new one. The current row stays as it was.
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
