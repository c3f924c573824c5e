#pragma once

#include <QDialog>
#include <memory>

#include "models/view_grid.h"
#include "project/project_state.h"
#include "resources/texts.h"

class QCheckBox;

namespace Ui {
class HourDialog;
}

namespace vorlan {

class ChartToolTip;
class StripChart;

// The hour view: the 60 minutes of one hour of a day, minute by minute, with its heading, the
// channel check boxes, the legend and OK.
class HourDialog : public QDialog {
    Q_OBJECT

  public:
    HourDialog(ProjectState& state, const CVermischtes& texts, const DateTime& day, int hour,
               QWidget* parent = nullptr);
    ~HourDialog() override;

    StripChart& Chart();
    // Checks or clears the channel's box, which shows or hides its row.
    void SetChannelShown(int channel, bool shown);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QColor ColourOf(ColourKey key) const;
    void ShowHover(int row, int index);

    QCheckBox* ChannelBox(int channel) const;
    void MoveUpBelowChart(int by);
    void FitScreenWidth();

    std::unique_ptr<Ui::HourDialog> m_ui;
    ProjectState& m_state;
    const CVermischtes& m_texts;
    DateTime m_day;
    int m_hour = 0;
    TraceGrid m_grid{};
    int m_legendTop = 0;
    QString m_heading;
    QString m_minuteLabel;
    std::vector<std::string> m_headings;
    std::vector<LegendBox> m_legend;
    ChartToolTip* m_toolTip = nullptr;
    ClockChange m_clockChange = ClockChange::None;
    QString m_clockChangeText;
};

}  // namespace vorlan
