/*
 * Shows one hour minute by minute in a dialog laid out by a form and painted around its chart. The
 * constructor does the main work: it builds the grid once, hands the chart a pointer to it, sets
 * up the channel boxes and closes the gap that missing channels leave. Showing the dialog then
 * fits it to the screen's width, and paintEvent draws heading, column headings, legend and row
 * labels from the chart's position at that moment. The grid is not rebuilt afterwards, while the
 * project state is kept by reference and has to outlive the dialog.
 */
#include "views/hour_dialog.h"

#include <QCheckBox>
#include <QCursor>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <array>

#include "controls/chart_tool_tip.h"
#include "controls/qt_bridge.h"
#include "controls/strip_chart.h"
#include "models/strip_cell_texts.h"
#include "models/view_layout.h"
#include "ui_hour_dialog.h"
#include "views/view_painting.h"

namespace vorlan {

namespace {

constexpr int kHeadingTop = 8;
constexpr int kHeadingHeight = 24;
constexpr int kTextRow = 14;
constexpr int kLegendTop = 216;
// Between a channel's label and the chart.
constexpr int kLabelGap = 6;

// Laid over the chart of an hour the clock skips or runs twice: the minute grids hold such an
// hour as an ordinary one, and the hatching says that the clock does not live it so.
class ClockChangeShade : public QWidget {
  public:
    // A child of the chart, so its rectangle is in chart coordinates and Qt deletes it with the
    // chart. The size is copied once; FitScreenWidth finds the shade by its object name and sizes
    // it again.
    ClockChangeShade(QWidget& chart, QBrush brush) : QWidget(&chart), m_brush(std::move(brush)) {
        setObjectName(QStringLiteral("clockChangeShade"));
        // Lets the pointer through to the chart, which would otherwise report no hovers under the
        // hatching.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(chart.rect());
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_brush); }

  private:
    QBrush m_brush;
};

// What a window manager's frame takes of the screen's width beside the dialog.
constexpr int kWindowFrame = 16;

}  // namespace

HourDialog::HourDialog(ProjectState& state, const CVermischtes& texts, const DateTime& day,
                       int hour, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::HourDialog>()),
      m_state(state),
      m_texts(texts),
      m_day(day),
      m_hour(hour),
      m_toolTip(new ChartToolTip(this)) {
    m_ui->setupUi(this);
    setFont(InterfaceFont(8));
    // The palette passes to the child widgets, so the texts of the check boxes follow the
    // project's colours as well.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColourOf(ColourKey::VIEWBG));
    colours.setColor(QPalette::WindowText, ColourOf(ColourKey::WEISS));
    setPalette(colours);
    setAutoFillBackground(true);
    m_toolTip->SetColours(state.farben);

    BuildHourGrid(state, texts, day, hour, m_grid);
    m_heading = QString::fromStdString(HourHeading(texts, day, state.bezugsJahr, hour));
    m_minuteLabel = UiText(texts, "STUNDE", "1");
    m_headings = ColumnHeadings(ViewKind::Hour, texts, state.bezugsJahr);
    m_legend = Legend(ViewKind::Hour, state.modellFamilie, texts);
    setWindowTitle(m_heading);
    m_ui->okButton->setText(UiText(texts, "ALL", "1"));
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);

    StripChart& chart = Chart();
    // Taken before Configure, which may make the chart lower; the difference is what
    // MoveUpBelowChart needs further down.
    const int chartHeight = chart.height();
    chart.Configure(
        ChartMode::Hour,
        StripGeometry::ForMode(ChartMode::Hour, chartHeight).WithRows(ChannelRows(state)));
    chart.SetContent({ChartMode::Hour, &state.farben, nullptr, 0, &m_grid});
    // A screen reader reads the minutes as the cells of a table.
    chart.setAccessibleName(m_heading);
    // Captured by value in the callbacks below, because this local is gone when a screen reader
    // asks for a cell.
    const auto row = [this](int channel) { return StripRowName(m_texts, channel); };
    chart.SetCellTexts(
        {[row](int channel) { return ToQString(row(channel)); },
         [hour](int minute) { return ToQString(MinuteName(hour, minute)); },
         [this, row, hour](int channel, int minute) {
             // The grid is indexed by the minute within the hour, while the last argument is the
             // minute of the day: minute 5 of hour 14 is 14 * 60 + 5 = 845.
             return ToQString(StripCellText(
                 row(channel), MinuteName(hour, minute),
                 TraceColumnContent(m_texts, m_grid[static_cast<std::size_t>(channel)], minute, 1,
                                    1, hour * 60 + minute)));
         }});
    connect(&chart, &StripChart::hovered, this, &HourDialog::ShowHover);

    for (int k = 0; k < kChannels; ++k) {
        QCheckBox* box = ChannelBox(k);
        box->setText(UiText(texts, "JAHR", std::to_string(k + 1)));
        const bool available = ChannelAvailable(state, k);
        box->setChecked(available);
        box->setEnabled(available);
        box->setVisible(available);
        // Set directly because toggled is connected only on the next line, so the setChecked above
        // does not reach the chart.
        chart.SetRowShown(k, available);
        connect(box, &QCheckBox::toggled, this, [this, k](bool on) { Chart().SetRowShown(k, on); });
    }
    // If the form gives the chart 96 pixels and three of four rows leave 72, everything below
    // moves up by 24.
    MoveUpBelowChart(chartHeight - chart.height());

    m_clockChange = ClockChangeOf(day, hour);
    if (m_clockChange != ClockChange::None) {
        // Created after Configure, so that it copies the chart's final height.
        new ClockChangeShade(chart, ClockChangeBrush(m_clockChange));
        m_clockChangeText =
            UiText(texts, "STUNDE", m_clockChange == ClockChange::Skipped ? "600" : "601");
    }
}

void HourDialog::showEvent(QShowEvent* event) {
    // Done before the base class handles the event and on each showing, since the dialog may by
    // then be on another screen.
    FitScreenWidth();
    QDialog::showEvent(event);
}

// A screen narrower than the dialog gets the chart squeezed sideways to the room it leaves,
// with the OK button at the chart's right end. Unshown (a picture of the view), the dialog
// keeps its own layout.
void HourDialog::FitScreenWidth() {
    StripChart& chart = Chart();
    const int margin = chart.x();
    // The distance on the chart's left is kept on its right too. With a margin of 60, a screen 800
    // wide leaves 800 - 16 - 120 = 664 for the chart.
    chart.FitWidth(screen()->availableGeometry().width() - kWindowFrame - 2 * margin);
    if (auto* shade = chart.findChild<QWidget*>(QStringLiteral("clockChangeShade")))
        shade->setGeometry(chart.rect());
    QPushButton& ok = *m_ui->okButton;
    // The button and the dialog's width follow the width the chart really took, not the room it
    // was offered.
    ok.move(margin + chart.width() - ok.width(), ok.y());
    resize(2 * margin + chart.width(), height());
}

// A clock with fewer channels has a lower chart: what lies below it moves up by the rows it
// lacks.
void HourDialog::MoveUpBelowChart(int by) {
    // Meant to run once: the legend's top is computed from the constant, but the widgets and the
    // height are changed from their current values, so a second call would move them apart.
    m_legendTop = kLegendTop - by;
    const std::array<QWidget*, 5> below{m_ui->channelBox1, m_ui->channelBox2, m_ui->channelBox3,
                                        m_ui->channelBox4, m_ui->okButton};
    for (QWidget* widget : below)
        widget->move(widget->x(), widget->y() - by);
    resize(width(), height() - by);
}

// Defined here, where Ui::HourDialog is a complete type, as the unique_ptr needs that to delete
// it.
HourDialog::~HourDialog() = default;

QCheckBox* HourDialog::ChannelBox(int channel) const {
    // The channel is a 0-based index and is not checked. Should kChannels grow beyond the boxes
    // listed, the remaining entries would be null.
    QCheckBox* const boxes[kChannels] = {m_ui->channelBox1, m_ui->channelBox2, m_ui->channelBox3,
                                         m_ui->channelBox4};
    return boxes[channel];
}

void HourDialog::SetChannelShown(int channel, bool shown) {
    // The box's toggled signal carries the change on to the chart row.
    ChannelBox(channel)->setChecked(shown);
}

StripChart& HourDialog::Chart() {
    return *m_ui->hourChart;
}

QColor HourDialog::ColourOf(ColourKey key) const {
    return ToQColor(m_state.farben, key);
}

void HourDialog::ShowHover(int row, int index) {
    QString text;
    // The index is checked against the row's steps because it goes straight into tipText. Outside
    // any step the text stays empty, which is then what the pop-up is given.
    if (row >= 0 && index >= 0 && index < m_grid[static_cast<std::size_t>(row)].Steps()) {
        text = QString::fromStdString(StepToolTip(
            m_texts, row, m_day, m_hour * 60 + index,
            m_grid[static_cast<std::size_t>(row)].tipText[static_cast<std::size_t>(index)]));
    }
    m_toolTip->ShowText(text, QCursor::pos() + kToolTipOffset);
}

void HourDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    update();
}

void HourDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(ColourKey::VIEWBG));
    const QWidget& chart = *m_ui->hourChart;
    painter.setPen(ColourOf(ColourKey::WEISS));
    painter.setFont(InterfaceFont(12));
    painter.drawText(QRect(0, kHeadingTop, width(), kHeadingHeight), Qt::AlignCenter, m_heading);

    painter.setFont(InterfaceFont(8));
    // The column headings end two pixels above the chart, and the minute label takes the text row
    // above them, starting at chart.y() - 30.
    const int headingTop = chart.y() - kTextRow - 2;
    painter.drawText(QRect(chart.x(), headingTop - kTextRow, 200, kTextRow),
                     Qt::AlignLeft | Qt::AlignVCenter, m_minuteLabel);
    painter.setFont(InterfaceFont(6));
    for (std::size_t c = 0; c < m_headings.size(); ++c) {
        const QRect cell = m_ui->hourChart->ShownCellRect(0, static_cast<int>(c));
        painter.drawText(QRect(chart.x() + cell.left(), headingTop, cell.width(), kTextRow),
                         Qt::AlignCenter, QString::fromStdString(m_headings[c]));
    }

    // The return value is where the legend ended, so the box for the clock change follows the
    // others whatever their number and text widths.
    const int legendEnd = PaintLegend(painter, chart.x(), m_legendTop, m_legend, m_state.farben);
    if (m_clockChange != ClockChange::None)
        PaintLegendBox(painter, legendEnd, m_legendTop, ClockChangeBrush(m_clockChange),
                       m_clockChangeText, m_state.farben);

    // Each row's channel beside it.
    painter.setPen(ColourOf(ColourKey::WEISS));
    // Pen and font are set again because the legend is drawn with the same painter and may have
    // changed them.
    painter.setFont(InterfaceFont(8));
    // Runs over the rows of the configured geometry, so channels the clock lacks get no label. The
    // text is right-aligned and ends kLabelGap pixels before the chart.
    for (int row = 0; row < m_ui->hourChart->Geometry().Rows(); ++row) {
        const QRect cell = m_ui->hourChart->ShownCellRect(row, 0);
        painter.drawText(QRect(0, chart.y() + cell.top(), chart.x() - kLabelGap, cell.height()),
                         Qt::AlignRight | Qt::AlignVCenter, ToQString(StripRowName(m_texts, row)));
    }
}

}  // namespace vorlan
