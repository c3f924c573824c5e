#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "controls/strip_chart.h"
#include "models/comparison_marks.h"
#include "models/view_grid.h"
#include "project/project_state.h"
#include "resources/texts.h"

class QAbstractButton;
class QPushButton;

namespace vorlan {

class ChartToolTip;

// What the year, week and day strips share: the chart on the view's background with the column
// headings above it, a row and a channel switch for each channel of the clock, the legend below
// it, the hover texts and the clicks. The strips differ in their grid and their texts.
//
// Public API for the window that places a strip:
//   - ChannelShown(k) / SetChannelShown(k, on): the channel switches (push-like; those of
//     channels the clock does not have are released and disabled).
//   - signal hoverText(text): the text of the cell or step under the pointer, empty when none;
//     the strip also shows it in its own pop-up.
//   - signal channelSwitched(k, shown) after a switch has changed its row.
class CalendarStrip : public QWidget {
    Q_OBJECT

  public:
    // Pixels of the layout, in the strip's own coordinates.
    static constexpr int kChartLeft = 68;
    static constexpr int kChartHeight = 96;
    static constexpr int kLabelPoints = 8;
    static constexpr int kSmallPoints = 6;

    CalendarStrip(ChartMode mode, ProjectState& state, ViewSelection& selection,
                  const CVermischtes& texts, QWidget* parent = nullptr);
    ~CalendarStrip() override;

    // Lays the strip out `width` pixels wide: the chart keeps its own layout where it fits and
    // is shown squeezed sideways where it does not (StripChart::FitWidth).
    void FitWidth(int width);

    StripChart& Chart() { return *m_chart; }
    const StripChart& Chart() const { return *m_chart; }
    QAbstractButton& ChannelSwitch(int channel);
    bool ChannelShown(int channel) const;
    void SetChannelShown(int channel, bool shown);
    // The switches anew from the clock's channel count: available channels pressed, the others
    // released, disabled and hidden with their rows.
    void ResetChannelSwitches();
    // The minutes in which a compared data key differs from the project, as a layer over the
    // chart with its own legend box; nullptr takes the layer away. `comparison` must stay
    // valid until it is replaced.
    void ShowComparison(const KeyComparison* comparison);
    const ComparisonMarks& Marks() const { return m_marks; }

  Q_SIGNALS:
    void hoverText(const QString& text);
    void channelSwitched(int channel, bool shown);

  protected:
    // The text of a cell (year) or grid step (traces).
    virtual QString TipText(int row, int index) const = 0;
    // A column was chosen: the left button was released over it, or a key chose it.
    virtual void ColumnReleased(int column) = 0;
    // What a screen reader hears of a column and of a channel's cell in it
    // (models/strip_cell_texts.h).
    virtual std::string ColumnName(int column) const = 0;
    virtual std::string CellContent(int row, int column) const = 0;

    // The layer anew for the selection shown; after the selection or the comparison changed.
    void UpdateComparisonLayer();

    // Whether each channel's row is shown, as the switches say.
    std::array<bool, kChannels> ShownChannels() const;
    void SetHeadings(const std::vector<std::string>& headings, int pointSize);
    void SetMonths(const std::array<MonthSpan, 12>& months);
    void SetRowLabel(const QString& label) { m_rowLabel = label; }
    void SetLegend(const std::vector<LegendBox>& legend) { m_legend = legend; }
    // The title as a static text (week, day) or as the year view's button.
    void SetTitleText(const QString& title);
    void UseTitleButton();
    QColor ColourOf(ColourKey key) const;
    int ChartTop() const;
    // Where the title is drawn, in the strip's coordinates.
    QRect TitleRect() const;

    ProjectState& m_state;
    ViewSelection& m_selection;
    const CVermischtes& m_texts;

    void paintEvent(QPaintEvent* event) override;

  private:
    void PlaceControls();
    void ShowHover(int row, int index);
    void PaintHeadings(QPainter& painter) const;
    void PaintLegend(QPainter& painter) const;

    StripChart* m_chart = nullptr;
    std::array<QPushButton*, kChannels> m_switches{};
    QPushButton* m_titleButton = nullptr;
    QString m_title;
    std::vector<QString> m_headings;
    int m_headingPoints = 8;
    std::vector<MonthSpan> m_months;
    QString m_rowLabel;
    std::vector<LegendBox> m_legend;
    ChartToolTip* m_toolTip = nullptr;
    const KeyComparison* m_comparison = nullptr;
    ComparisonMarks m_marks;
};

}  // namespace vorlan
