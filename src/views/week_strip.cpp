/*
 * Shows the selected week on the chart of TraceStrip and lets the user step to a neighbouring week
 * or pick a day. BuildGrid reads the year from the project state and the week and day from the
 * shared selection, so no copies of them are kept here. Clicks write the selection first and then
 * emit a signal; the handlers do not rebuild the strip themselves.
 */
#include "views/week_strip.h"

#include <QPushButton>
#include <QStyle>

#include "controls/qt_bridge.h"
#include "models/strip_cell_texts.h"

namespace vorlan {

namespace {

constexpr int kWeekButtonWidth = 28;
// Half the room the title takes between the two buttons.
constexpr int kTitleHalfWidth = 130;

}  // namespace

WeekStrip::WeekStrip(ProjectState& state, ViewSelection& selection, const CVermischtes& texts,
                     QWidget* parent)
    : TraceStrip(ChartMode::Week, state, selection, texts, parent),
      m_previous(WeekButton("previousWeekButton", 17, -1)),
      m_next(WeekButton("nextWeekButton", 18, 1)) {
    m_previous->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    PlaceWeekButtons();
    // BuildGrid uses both buttons, so they have to exist before this call.
    Rebuild();
}

void WeekStrip::PlaceWeekButtons() {
    const QRect title = TitleRect();
    const int centre = title.center().x();
    // With the title centred at x = 400, the left button starts at 400 - 130 - 28 = 242 and the
    // right one at 530.
    m_previous->setGeometry(centre - kTitleHalfWidth - kWeekButtonWidth, title.top(),
                            kWeekButtonWidth, title.height());
    m_next->setGeometry(centre + kTitleHalfWidth, title.top(), kWeekButtonWidth, title.height());
}

// The title lies over the middle of the chart, which a narrower strip squeezes.
void WeekStrip::resizeEvent(QResizeEvent* event) {
    TraceStrip::resizeEvent(event);
    PlaceWeekButtons();
}

QPushButton* WeekStrip::WeekButton(const char* name, int tipKey, int step) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(UiText(m_texts, "WOCHE", std::to_string(tipKey)));
    // An arrow only: its tip says where it goes.
    button->setAccessibleName(button->toolTip());
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // Year and week are read at the time of the click. Without a neighbour in that direction the
    // selection stays as it is and no signal goes out.
    connect(button, &QPushButton::clicked, this, [this, step] {
        const std::optional<int> week = NeighbourWeek(m_state.bezugsJahr, m_selection.week, step);
        if (!week)
            return;
        m_selection.week = *week;
        Q_EMIT weekSelected(*week);
    });
    return button;
}

void WeekStrip::BuildGrid() {
    const int year = m_state.bezugsJahr;
    const int week = m_selection.week;
    BuildWeekGrid(m_state, m_texts, week, m_grid);
    SetHeadings(WeekHeadings(m_texts, year, week), kLabelPoints);
    SetTitleText(QString::fromStdString(WeekTitle(m_texts, year, week)));
    // The same test as in the click handler, so a button is enabled just when a click would find a
    // week.
    m_previous->setEnabled(NeighbourWeek(year, week, -1).has_value());
    m_next->setEnabled(NeighbourWeek(year, week, 1).has_value());
    Chart().SetCurrentColumn(m_selection.day);
}

void WeekStrip::ColumnReleased(int column) {
    if (!MinuteGridsExist(m_state))
        return;
    m_selection.day = column;
    Q_EMIT daySelected(column);
}

std::string WeekStrip::ColumnName(int column) const {
    return WeekColumnName(m_texts, m_state.bezugsJahr, m_selection.week, column);
}

}  // namespace vorlan
