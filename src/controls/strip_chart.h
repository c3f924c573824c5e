#pragma once

#include <QWidget>

#include <functional>

#include "controls/strip_painter.h"
#include "models/comparison_marks.h"

namespace vorlan {

// What a screen reader is told of the chart: the name of a row (channel), of a column, and of a
// cell with what the view shows there. The owner knows what its grid means.
struct ChartTexts {
    std::function<QString(int row)> row;
    std::function<QString(int column)> column;
    std::function<QString(int row, int column)> cell;
};

// The strip chart on screen: paints its content through the shared chart painting and tells
// its view what the pointer is over. It keeps no content of its own; the view owns the grid,
// changes it and calls update() (or RedrawRow) afterwards.
//
//   chart.Configure(ChartMode::Week, StripGeometry::ForMode(ChartMode::Week, 96));
//   chart.SetContent({ChartMode::Week, &colours, nullptr, 0, &weekGrid});
//   chart.SetRowShown(1, false);                   // channel 2 drawn blank
//   connect(&chart, &StripChart::hovered, ...);   // row, cell column or grid step; -1 when none
//   chart.SetChoosable(true);
//   connect(&chart, &StripChart::columnChosen, ...);  // a column clicked or chosen by a key
//
// A chart whose columns can be chosen takes the focus and has a current column, framed while
// it has the focus: Left, Right, Home and End move it, Return, Enter and Space choose it. Up and
// Down move the current row (channel), which only a screen reader tells: with the current
// column it makes the current cell, announced whenever a key or the focus moves it. The
// left button released over a cell chooses its column and makes it current; the pointer is a
// hand over such a chart.
class StripChart : public QWidget {
    Q_OBJECT

  public:
    explicit StripChart(QWidget* parent = nullptr);

    // Sets the mode and the geometry; the widget takes the chart's size.
    void Configure(ChartMode mode, const StripGeometry& geometry);
    // Fits the chart into `room` pixels of width: where the chart is wider, the widget shows it
    // squeezed sideways (HorizontalScale::ToFit); the mouse, the focus frame and the cells a
    // screen reader is told of follow the squeezed picture.
    void FitWidth(int room);
    const HorizontalScale& Scale() const { return m_scale; }
    // A cell (or the whole chart for (-1, -1)) in the widget's coordinates.
    QRect ShownCellRect(int row, int column) const;
    // A point of the widget in the chart's own coordinates.
    QPoint ToChart(const QPoint& shown) const;
    void SetContent(const ChartContent& content);
    void SetCellTexts(ChartTexts texts);
    const ChartTexts& CellTexts() const { return m_texts; }

    ChartMode Mode() const { return m_mode; }
    const StripGeometry& Geometry() const { return m_geometry; }
    const ChartContent& Content() const { return m_content; }

    // The layer of a compared key over the chart, drawn until it is set to nullptr; the marks
    // belong to the view and are read on every paint.
    void SetComparisonMarks(const ComparisonMarks* marks);
    bool ShowsComparison() const { return m_marks != nullptr; }

    void RedrawRow(int row);
    // Shows or hides a channel's row and redraws it.
    void SetRowShown(int row, bool shown);

    // Whether a click or a key chooses a column (the year, week and day strips).
    void SetChoosable(bool choosable);
    int CurrentColumn() const { return m_currentColumn; }
    // Makes `column` current, kept inside the chart's columns.
    void SetCurrentColumn(int column);
    int CurrentRow() const { return m_currentRow; }

  Q_SIGNALS:
    // The pointer moved over a cell (year: its column) or step (traces: the step of the view's
    // grid); index -1 when it left every cell.
    void hovered(int row, int index);
    // A column was chosen by a click or a key.
    void columnChosen(int column);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void PaintContent(QPainter& painter) const;

    ChartMode m_mode = ChartMode::Year;
    StripGeometry m_geometry;
    HorizontalScale m_scale;
    ChartContent m_content;
    const ComparisonMarks* m_marks = nullptr;
    int m_hoverRow = -1;
    int m_hoverIndex = -1;
    int m_currentColumn = 0;
    int m_currentRow = 0;
    ChartTexts m_texts;
    bool m_choosable = false;
};

}  // namespace vorlan
