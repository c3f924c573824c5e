/*
 * Lays out and paints the surroundings of a StripChart child: title, headings, channel switches
 * and legend. The constructor configures the chart from the project state and connects it; from
 * then on a switch's toggled signal shows or hides its row. Hovers and chosen columns come back as
 * chart signals and end in the virtual methods TipText and ColumnReleased, which the derived
 * strips supply. The chart's position depends on whether months are set and its width on FitWidth,
 * so the methods that change either finish with PlaceControls, which places the controls anew and
 * fixes the widget's size.
 */
#include "views/calendar_strip.h"

#include <QCursor>
#include <QPainter>
#include <QPushButton>

#include "controls/chart_tool_tip.h"
#include "controls/qt_bridge.h"
#include "models/strip_cell_texts.h"
#include "models/view_layout.h"
#include "models/year_weeks.h"
#include "views/view_painting.h"

namespace vorlan {

namespace {

constexpr int kTitleTop = 2;
constexpr int kTitleHeight = 26;
constexpr int kTextRow = 14;
constexpr int kSwitchLeft = 2;
constexpr int kSwitchWidth = 62;
constexpr int kLegendGap = 6;
constexpr int kLegendBox = 14;
constexpr int kRightMargin = 20;
constexpr int kBottomMargin = 8;
constexpr int kYearTitlePoints = 12;
constexpr int kTitlePoints = 14;

// The key of the strip's name in section ZUGANG.
const char* StripNameKey(ChartMode mode) {
    // Year has no case of its own and takes the default key.
    switch (mode) {
        case ChartMode::Week:
            return "4";
        case ChartMode::Day:
            return "5";
        default:
            return "3";
    }
}

}  // namespace

CalendarStrip::CalendarStrip(ChartMode mode, ProjectState& state, ViewSelection& selection,
                             const CVermischtes& texts, QWidget* parent)
    : QWidget(parent),
      m_state(state),
      m_selection(selection),
      m_texts(texts),
      m_chart(new StripChart(this)),
      m_toolTip(new ChartToolTip(this)) {
    // The number of year columns depends on the reference year, so that geometry is computed from
    // bezugsJahr; the other modes get theirs from the mode alone. WithRows then adapts either one
    // to the channels of the clock.
    const StripGeometry geometry =
        mode == ChartMode::Year
            ? StripGeometry::ForYearColumns(YearColumnCount(state.bezugsJahr), kChartHeight)
            : StripGeometry::ForMode(mode, kChartHeight);
    m_chart->Configure(mode, geometry.WithRows(ChannelRows(state)));
    m_toolTip->SetColours(state.farben);
    for (int k = 0; k < kChannels; ++k) {
        auto* button = new QPushButton(UiText(texts, "JAHR", std::to_string(k + 1)), this);
        button->setObjectName(QString("channelSwitch%1").arg(k + 1));
        button->setCheckable(true);
        button->setFont(InterfaceFont(kLabelPoints));
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleDescription(UiText(texts, "ZUGANG", "7"));
        // k is captured by value because the loop variable is gone when the switch is used.
        connect(button, &QPushButton::toggled, this, [this, k](bool on) {
            m_chart->SetRowShown(k, on);
            Q_EMIT channelSwitched(k, on);
        });
        m_switches[static_cast<std::size_t>(k)] = button;
    }
    connect(m_chart, &StripChart::hovered, this, &CalendarStrip::ShowHover);
    m_chart->SetChoosable(true);
    m_chart->setAccessibleName(UiText(texts, "ZUGANG", StripNameKey(mode)));
    m_chart->setAccessibleDescription(UiText(texts, "ZUGANG", "6"));
    connect(m_chart, &StripChart::columnChosen, this, &CalendarStrip::ColumnReleased);
    // These callbacks reach pure virtual methods, so they may run only once the derived strip is
    // fully constructed.
    m_chart->SetCellTexts({[this](int row) { return ToQString(StripRowName(m_texts, row)); },
                           [this](int column) { return ToQString(ColumnName(column)); },
                           [this](int row, int column) {
                               return ToQString(StripCellText(StripRowName(m_texts, row),
                                                              ColumnName(column),
                                                              CellContent(row, column)));
                           }});
    // Tab reaches the switches first, then the chart beside them.
    setTabOrder(m_switches.back(), m_chart);
    PlaceControls();
}

CalendarStrip::~CalendarStrip() = default;

QAbstractButton& CalendarStrip::ChannelSwitch(int channel) {
    return *m_switches[static_cast<std::size_t>(channel)];
}

bool CalendarStrip::ChannelShown(int channel) const {
    return m_switches[static_cast<std::size_t>(channel)]->isChecked();
}

// Works through the switch: setChecked emits toggled only when the state changes, and that signal
// updates the row and emits channelSwitched. Setting the state it already has does nothing.
void CalendarStrip::SetChannelShown(int channel, bool shown) {
    m_switches[static_cast<std::size_t>(channel)]->setChecked(shown);
}

void CalendarStrip::ResetChannelSwitches() {
    for (int k = 0; k < kChannels; ++k) {
        QPushButton* button = m_switches[static_cast<std::size_t>(k)];
        const bool available = ChannelAvailable(m_state, k);
        // A real change of state emits toggled and therefore channelSwitched, so listeners can
        // hear from a reset as well.
        button->setChecked(available);
        button->setEnabled(available);
        button->setVisible(k < m_chart->Geometry().Rows());
        // Needed although toggled does the same: a switch that already had this state emits
        // nothing, and its row would keep whatever visibility it had before.
        m_chart->SetRowShown(k, available);
    }
}

std::array<bool, kChannels> CalendarStrip::ShownChannels() const {
    std::array<bool, kChannels> shown{};
    for (int k = 0; k < kChannels; ++k)
        shown[static_cast<std::size_t>(k)] = ChannelShown(k);
    return shown;
}

// Heading i belongs to chart column i. The layout keeps room for this row even without headings,
// so nothing has to be placed anew; the new texts appear with the next repaint.
void CalendarStrip::SetHeadings(const std::vector<std::string>& headings, int pointSize) {
    m_headings.clear();
    for (const std::string& heading : headings)
        m_headings.push_back(QString::fromStdString(heading));
    m_headingPoints = pointSize;
}

void CalendarStrip::SetMonths(const std::array<MonthSpan, 12>& months) {
    m_months.assign(months.begin(), months.end());
    // Having months adds a text row above the headings, which moves the chart and its switches
    // down by kTextRow.
    PlaceControls();
}

void CalendarStrip::SetTitleText(const QString& title) {
    m_title = title;
    if (m_titleButton != nullptr)
        m_titleButton->setText(title);
    update();
}

// From here on the button carries the title and paintEvent no longer draws it. The button starts
// without a text, so SetTitleText has to be called afterwards.
void CalendarStrip::UseTitleButton() {
    m_titleButton = new QPushButton(this);
    m_titleButton->setObjectName("titleButton");
    m_titleButton->setFont(InterfaceFont(kYearTitlePoints));
    m_titleButton->setFocusPolicy(Qt::NoFocus);
    PlaceControls();
}

QColor CalendarStrip::ColourOf(ColourKey key) const {
    return ToQColor(m_state.farben, key);
}

QRect CalendarStrip::TitleRect() const {
    return QRect(kChartLeft, kTitleTop, m_chart->width(), kTitleHeight);
}

// The top of the chart below the title, the optional month row and the heading row. Without months
// this is 2 + 26 + 2 + 14 + 2 = 46, with months 60.
int CalendarStrip::ChartTop() const {
    return kTitleTop + kTitleHeight + 2 + (m_months.empty() ? 0 : kTextRow) + kTextRow + 2;
}

void CalendarStrip::FitWidth(int width) {
    // `width` is that of the whole strip, so the chart gets what the switch column and the right
    // margin leave: 800 gives 800 - 68 - 20 = 712.
    m_chart->FitWidth(width - kChartLeft - kRightMargin);
    PlaceControls();
}

// Derives the position of each control from the chart's current width and geometry, so the chart
// must be configured and the switches created before the first call. Calling it again is harmless,
// as nothing is placed relative to its old position.
void CalendarStrip::PlaceControls() {
    const StripGeometry& g = m_chart->Geometry();
    const int chartTop = ChartTop();
    m_chart->move(kChartLeft, chartTop);
    for (int k = 0; k < kChannels; ++k) {
        // One pixel is left free above and below each switch, so that neighbouring switches do not
        // touch and each stays within its chart row.
        m_switches[static_cast<std::size_t>(k)]->setGeometry(
            kSwitchLeft, chartTop + k * g.RowHeight() + 1, kSwitchWidth, g.RowHeight() - 2);
    }
    if (m_titleButton != nullptr) {
        const int width = 260;
        // Centred over the chart. On a chart narrower than the button the offset turns negative
        // and the button sticks out equally on both sides: a width of 200 gives (200 - 260) / 2 =
        // -30.
        m_titleButton->setGeometry(kChartLeft + (m_chart->width() - width) / 2, kTitleTop, width,
                                   kTitleHeight);
    }
    setFixedSize(kChartLeft + m_chart->width() + kRightMargin,
                 chartTop + g.Height() + kLegendGap + kLegendBox + kBottomMargin);
    update();
}

void CalendarStrip::ShowHover(int row, int index) {
    // A negative row means that the pointer is over no cell. TipText is not asked then, and the
    // empty text goes to both the pop-up and the signal.
    const QString text = row < 0 ? QString() : TipText(row, index);
    m_toolTip->ShowText(text, QCursor::pos() + kToolTipOffset);
    Q_EMIT hoverText(text);
}

void CalendarStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColourOf(ColourKey::VIEWBG));
    if (m_titleButton == nullptr && !m_title.isEmpty()) {
        painter.setPen(ColourOf(ColourKey::WEISS));
        painter.setFont(InterfaceFont(kTitlePoints));
        painter.drawText(TitleRect(), Qt::AlignCenter, m_title);
    }
    PaintHeadings(painter);
    PaintLegend(painter);
}

void CalendarStrip::PaintHeadings(QPainter& painter) const {
    const int headingTop = ChartTop() - kTextRow - 2;
    painter.setPen(ColourOf(ColourKey::WEISS));
    painter.setFont(InterfaceFont(m_headingPoints));
    for (std::size_t c = 0; c < m_headings.size(); ++c) {
        // Columns are taken as shown, so the headings stay above their cells when the chart is
        // squeezed; the cell's position is relative to the chart, hence the added kChartLeft.
        const QRect cell = m_chart->ShownCellRect(0, static_cast<int>(c));
        painter.drawText(QRect(kChartLeft + cell.left(), headingTop, cell.width(), kTextRow),
                         Qt::AlignCenter, m_headings[c]);
    }
    painter.setFont(InterfaceFont(kLabelPoints));
    for (const MonthSpan& month : m_months) {
        const int left = m_chart->ShownCellRect(0, month.firstColumn).left();
        // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge:
        // a cell at 0 with width 10 has right() 9 and ends at 10.
        const int right = m_chart->ShownCellRect(0, month.lastColumn).right() + 1;
        painter.drawText(QRect(kChartLeft + left, headingTop - kTextRow, right - left, kTextRow),
                         Qt::AlignCenter, QString::fromStdString(month.name));
    }
    if (!m_rowLabel.isEmpty()) {
        painter.drawText(QRect(kSwitchLeft, headingTop, kChartLeft - kSwitchLeft, kTextRow),
                         Qt::AlignLeft | Qt::AlignVCenter, m_rowLabel);
    }
}

void CalendarStrip::PaintLegend(QPainter& painter) const {
    // Works on a copy, so the comparison's box is added for this painting only and m_legend stays
    // as the derived strip set it.
    std::vector<LegendBox> legend = m_legend;
    if (m_comparison != nullptr)
        legend.push_back(ComparisonLegendBox(m_texts));
    // The qualification is needed because the member function of the same name hides the free one.
    vorlan::PaintLegend(painter, kChartLeft, ChartTop() + m_chart->height() + kLegendGap, legend,
                        m_state.farben);
}

void CalendarStrip::ShowComparison(const KeyComparison* comparison) {
    m_comparison = comparison;
    UpdateComparisonLayer();
}

// Computes the marks anew from the current selection, so it has to run again after a selection
// change even if the comparison stayed the same.
void CalendarStrip::UpdateComparisonLayer() {
    if (m_comparison == nullptr) {
        m_marks = {};
        m_chart->SetComparisonMarks(nullptr);
    } else {
        const ViewKind view = m_chart->Mode() == ChartMode::Year   ? ViewKind::Year
                              : m_chart->Mode() == ChartMode::Week ? ViewKind::Week
                                                                   : ViewKind::Day;
        m_marks = MarksForView(view, *m_comparison, m_selection);
        // The chart gets the address of the member, not of a local, so the marks outlive this
        // call.
        m_chart->SetComparisonMarks(&m_marks);
    }
    update();
}

}  // namespace vorlan
