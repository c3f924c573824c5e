// The year, week and day strips and the hour view as a user meets them: switches, clicks,
// hover texts, titles, and what the charts show after each.

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "../resources/temp_folder.h"
#include "controls/chart_tool_tip.h"
#include "evaluation/minute_cell.h"
#include "resources/cp1252.h"
#include "timecalc/date_tools.h"
#include "views/day_strip.h"
#include "views/hour_dialog.h"
#include "views/week_strip.h"
#include "views/year_strip.h"

namespace vorlan {

namespace {

// The trace grid a week, day or hour chart draws.
const TraceGrid& Drawn(StripChart& chart) {
    return *chart.Content().trace;
}

// A two-channel Mero clock in 2011 with distinct colours and the views' texts.
struct StripBench {
    StripBench() {
        folder.Write(
            "INI/STRINGS.TXT",
            Utf8ToCp1252(
                "[JAHR]\n1=Kanal 1\n2=Kanal 2\n3=Kanal 3\n4=Kanal 4\n"
                "7=Wochenprogramm\n9=Zeitraum\n"
                "[WOCHE]\n1=Montag\n2=Dienstag\n3=Mittwoch\n8=Kalenderwoche\n9=Schaltzeit\n"
                "[TAG]\n1=Schaltzeit\n[STUNDE]\n2=Uhr\n3=Schaltzeit\n"
                "[ALL]\n1=OK\n16=KW\n17=Jahresübersicht\n"
                "[NEU]\n20=EIN\n21=AUS\n"
                "[ZUGANG]\n402=%s ab %s\n403=nichts geschaltet\n")
                .value());
        texts.SetIniFolder(folder / "INI/");
        state.StartUp(2011);
        state.modellFamilie = familie::kMero;
        state.kanalAnzahl = 2;
        for (std::size_t i = 0; i < kColourCount; ++i) {
            state.farben.colours[i] = {static_cast<std::uint8_t>(10 + i * 10),
                                       static_cast<std::uint8_t>(250 - i * 9),
                                       static_cast<std::uint8_t>(40 + i * 7)};
        }
    }
    // Every channel ON all year, as after a recalculation.
    void Evaluate() {
        state.minutenImJahr = CMyDateTimeTools().MinutesInYear(state.bezugsJahr);
        for (auto& grid : state.Minutenraster)
            grid.assign(static_cast<std::size_t>(state.minutenImJahr),
                        cell::Make(true, cell::kSwitch, 0, 0));
    }
    QColor Of(ColourKey key) const {
        const Colour& c = state.farben[key];
        return QColor(c.r, c.g, c.b);
    }
    // The centre of a cell of a chart, in the chart's coordinates.
    static QPoint CellCentre(const StripChart& chart, int row, int column) {
        const QRect r = chart.ShownCellRect(row, column);
        return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 4);
    }

    // Members are destroyed in reverse order, so the folder with the text file goes last, after
    // the texts that point to it.
    test::TempFolder folder;
    CVermischtes texts;
    ProjectState state;
    ViewSelection selection;
};

}  // namespace

class StripsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void SwitchesFollowTheChannelCount();
    void ReleasingASwitchWhitensItsRowAtOnce();
    void YearClickSelectsAWeekOnlyAfterAnEvaluation();
    void WeekClickSelectsADay();
    void HoverShowsTheStepText();
    void DayClickAsksForTheHourView();
    void TheClockChangeHoursAreHatched();
    void TitlesFollowTheSelection();
    void KeysChooseAsClicksDo();
    void SwitchesAreReachedByTabAndToggledBySpace();
    void WeekButtonsReachWeek53();
    void CellsReadWhatTheStripsShow();
};

void StripsTest::SwitchesFollowTheChannelCount() {
    StripBench bench;
    YearStrip year(bench.state, bench.selection, bench.texts);
    WeekStrip week(bench.state, bench.selection, bench.texts);
    DayStrip day(bench.state, bench.selection, bench.texts);
    // The casts give the three strips one pointer type, without which the type of the braced list
    // could not be deduced.
    for (CalendarStrip* strip :
         {static_cast<CalendarStrip*>(&year), static_cast<CalendarStrip*>(&week),
          static_cast<CalendarStrip*>(&day)}) {
        for (int k = 0; k < kChannels; ++k) {
            QCOMPARE(strip->ChannelSwitch(k).isChecked(), k < 2);
            QCOMPARE(strip->ChannelSwitch(k).isEnabled(), k < 2);
            QCOMPARE(strip->ChannelSwitch(k).text(), QString("Kanal %1").arg(k + 1));
        }
    }
    for (CalendarStrip* strip :
         {static_cast<CalendarStrip*>(&year), static_cast<CalendarStrip*>(&week),
          static_cast<CalendarStrip*>(&day)}) {
        // What the chart shows has to agree with the switches right after construction, before any
        // click.
        const std::array<bool, kChannels> shown{true, true, false, false};
        QCOMPARE(strip->Chart().Content().shown, shown);
    }
    HourDialog hour(bench.state, bench.texts, DateTime::FromDate(2011, 1, 5), 14);
    for (int k = 0; k < kChannels; ++k) {
        // The boxes of the dialog are found by object name, which counts from 1 while k counts
        // from 0.
        auto* box = hour.findChild<QCheckBox*>(QString("channelBox%1").arg(k + 1));
        QVERIFY(box);
        QCOMPARE(box->isChecked(), k < 2);
        QCOMPARE(box->isEnabled(), k < 2);
    }
}

void StripsTest::ReleasingASwitchWhitensItsRowAtOnce() {
    StripBench bench;
    bench.Evaluate();
    WeekStrip week(bench.state, bench.selection, bench.texts);
    QSignalSpy switched(&week, &CalendarStrip::channelSwitched);
    // Two points in the same column, one in each channel's row, tell a cleared row from a cleared
    // chart.
    const QPoint inRow0 = StripBench::CellCentre(week.Chart(), 0, 3);
    const QPoint inRow1 = StripBench::CellCentre(week.Chart(), 1, 3);
    QImage before = week.Chart().grab().toImage();
    QCOMPARE(before.pixelColor(inRow0), bench.Of(ColourKey::BGSIGNAL));

    week.ChannelSwitch(0).click();
    // One click has to give one signal; the chart is then checked without a call to Rebuild.
    QCOMPARE(switched.count(), 1);
    QVERIFY(!week.Chart().Content().shown[0]);
    const QImage after = week.Chart().grab().toImage();
    QCOMPARE(after.pixelColor(inRow0), bench.Of(ColourKey::WEISS));
    QCOMPARE(after.pixelColor(inRow0.x(), 2), bench.Of(ColourKey::WEISS));  // no high line
    // Row 1 keeps its signal line, so the release cleared the row of its own channel and left the
    // other alone.
    QCOMPARE(after.pixelColor(inRow1.x(), 26), bench.Of(ColourKey::SIGNAL));

    // A rebuild keeps what the switches say, and so does the year strip filled anew.
    week.Rebuild();
    QVERIFY(!week.Chart().Content().shown[0]);
    QVERIFY(week.Chart().Content().shown[1]);
    // The new strip starts with its switches set by the channel count. Its first channel is shown
    // although that of the week strip was released, so switches are held per strip.
    YearStrip year(bench.state, bench.selection, bench.texts);
    year.ChannelSwitch(1).click();
    // An empty grid stands in for newly filled data. Refresh must apply the switches to it again,
    // or channel 2 would come back.
    year.Grid() = YearGrid{};
    year.Refresh();
    QVERIFY(year.Chart().Content().shown[0]);
    QVERIFY(!year.Chart().Content().shown[1]);
}

void StripsTest::YearClickSelectsAWeekOnlyAfterAnEvaluation() {
    StripBench bench;
    YearStrip year(bench.state, bench.selection, bench.texts);
    QSignalSpy selected(&year, &YearStrip::weekSelected);
    const StripChart& chart = year.Chart();
    // 2011 begins in week 52 of 2010: column 0 holds 1 and 2 January, column 10 is week 10.
    const QPoint week10 = StripBench::CellCentre(chart, 0, 10);
    const QPoint bar10(week10.x(), chart.Geometry().HalfRow() + 4);

    QTest::mouseClick(&year.Chart(), Qt::LeftButton, {}, week10);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(bench.selection.week, 1);

    bench.Evaluate();
    QTest::mouseClick(&year.Chart(), Qt::LeftButton, {}, week10);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 10);
    QCOMPARE(bench.selection.week, 10);
    const QImage image = year.Chart().grab().toImage();
    QCOMPARE(image.pixelColor(bar10), bench.Of(ColourKey::KWMARK));
    QCOMPARE(image.pixelColor(StripBench::CellCentre(chart, 0, 0).x(), bar10.y()),
             bench.Of(ColourKey::WEISS));

    // The right button does nothing.
    QTest::mouseClick(&year.Chart(), Qt::RightButton, {}, StripBench::CellCentre(chart, 0, 20));
    QCOMPARE(selected.count(), 1);
}

// Left, Right, Home and End move the current column inside the chart; Return and Space choose
// it as a click does; the chart keeps the selection of the views as its current column.
void StripsTest::KeysChooseAsClicksDo() {
    StripBench bench;
    bench.Evaluate();
    bench.selection.week = 30;
    YearStrip year(bench.state, bench.selection, bench.texts);
    WeekStrip week(bench.state, bench.selection, bench.texts);
    StripChart& yearChart = year.Chart();
    StripChart& weekChart = week.Chart();
    QCOMPARE(yearChart.CurrentColumn(), 30);
    QCOMPARE(yearChart.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(yearChart.cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy weeks(&year, &YearStrip::weekSelected);
    QTest::keyClick(&yearChart, Qt::Key_Left);
    QTest::keyClick(&yearChart, Qt::Key_Return);
    QCOMPARE(weeks.count(), 1);
    QCOMPARE(bench.selection.week, 29);
    QTest::keyClick(&yearChart, Qt::Key_End);
    QTest::keyClick(&yearChart, Qt::Key_Right);  // stays in the last week
    QTest::keyClick(&yearChart, Qt::Key_Space);
    QCOMPARE(yearChart.Geometry().Columns(), YearColumnCount(2011));
    QCOMPARE(bench.selection.week, LastViewWeek(2011));
    QTest::keyClick(&yearChart, Qt::Key_Home);
    QTest::keyClick(&yearChart, Qt::Key_Left);  // stays in the first week
    QTest::keyClick(&yearChart, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(bench.selection.week, 0);  // 1 and 2 January 2011
    QCOMPARE(weeks.count(), 3);
    QTest::keyClick(&yearChart, Qt::Key_Return, Qt::ControlModifier);  // no key of the chart
    QCOMPARE(weeks.count(), 3);

    QSignalSpy days(&week, &WeekStrip::daySelected);
    QTest::mouseClick(&weekChart, Qt::LeftButton, {}, StripBench::CellCentre(weekChart, 0, 5));
    QCOMPARE(weekChart.CurrentColumn(), 5);
    QTest::keyClick(&weekChart, Qt::Key_Left);
    QTest::keyClick(&weekChart, Qt::Key_Left);
    QTest::keyClick(&weekChart, Qt::Key_Return);
    QCOMPARE(days.count(), 2);
    QCOMPARE(days.at(1).at(0).toInt(), 3);
    QCOMPARE(bench.selection.day, 3);

    // The current column is framed while the chart has the focus, and only then.
    week.show();
    QVERIFY(QTest::qWaitForWindowExposed(&week));
    const PixelRect cell = weekChart.Geometry().CellRect(0, 3);
    const QPoint edge(cell.left + 1, cell.top + 1);
    week.ChannelSwitch(0).setFocus();
    QTRY_VERIFY(!weekChart.hasFocus());
    const QColor unfocused = weekChart.grab().toImage().pixelColor(edge);
    weekChart.setFocus();
    QTRY_VERIFY(weekChart.hasFocus());
    const QColor framed = weekChart.grab().toImage().pixelColor(edge);
    QVERIFY(framed == QColor(Qt::black) || framed == QColor(Qt::white));
    QVERIFY(framed != unfocused);
}

// Tab reaches the switches of a strip and then its chart; Space toggles a switch.
void StripsTest::SwitchesAreReachedByTabAndToggledBySpace() {
    StripBench bench;
    bench.Evaluate();
    YearStrip year(bench.state, bench.selection, bench.texts);
    year.show();
    // Keyboard focus needs an active window, so it is not enough to wait until the window is
    // exposed.
    QVERIFY(QTest::qWaitForWindowActive(&year));
    year.ChannelSwitch(0).setFocus(Qt::TabFocusReason);
    QVERIFY(year.ChannelSwitch(0).hasFocus());
    QSignalSpy switched(&year, &CalendarStrip::channelSwitched);
    QTest::keyClick(&year.ChannelSwitch(0), Qt::Key_Space);
    QCOMPARE(switched.count(), 1);
    QVERIFY(!year.ChannelShown(0));
    QVERIFY(!year.Chart().Content().shown[0]);
    QTest::keyClick(&year.ChannelSwitch(0), Qt::Key_Tab);
    QVERIFY(year.ChannelSwitch(1).hasFocus());
    // Switches 3 and 4 of the two-channel clock are disabled and passed over.
    QTest::keyClick(&year.ChannelSwitch(1), Qt::Key_Tab);
    QVERIFY(year.Chart().hasFocus());
}

void StripsTest::WeekClickSelectsADay() {
    StripBench bench;
    bench.Evaluate();
    WeekStrip week(bench.state, bench.selection, bench.texts);
    // The two-channel clock's chart has its two rows only.
    QCOMPARE(week.Chart().Geometry().Rows(), 2);
    // isVisibleTo tells whether the switch would be seen if the strip were shown, so the test
    // needs no window on the screen.
    QVERIFY(week.ChannelSwitch(1).isVisibleTo(&week));
    QVERIFY(!week.ChannelSwitch(2).isVisibleTo(&week));
    QSignalSpy selected(&week, &WeekStrip::daySelected);
    // The click goes into row 1, the second channel, but the day follows from the column alone: 4
    // is Friday.
    QTest::mouseClick(&week.Chart(), Qt::LeftButton, {},
                      StripBench::CellCentre(week.Chart(), 1, 4));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 4);
    QCOMPARE(bench.selection.day, 4);
}

void StripsTest::HoverShowsTheStepText() {
    StripBench bench;
    bench.Evaluate();
    WeekStrip week(bench.state, bench.selection, bench.texts);
    week.show();
    QVERIFY(QTest::qWaitForWindowExposed(&week));
    QSignalSpy hovered(&week, &CalendarStrip::hoverText);
    QTest::mouseMove(&week.Chart(), StripBench::CellCentre(week.Chart(), 1, 2));
    QTRY_COMPARE(hovered.count(), 1);
    // Wednesday of week 1 of 2011, the middle of the day.
    const QString text("Kanal 2, Mittwoch 05.01.2011, 12:00: Schaltzeit");
    QCOMPARE(hovered.at(0).at(0).toString(), text);
    auto* tip = week.findChild<ChartToolTip*>();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->Text(), text);
    const QImage popup = tip->grab().toImage();
    QCOMPARE(popup.pixelColor(0, 0), bench.Of(ColourKey::TTCOL));
}

// A click on an hour only asks for the hour view; the window opens it.
void StripsTest::DayClickAsksForTheHourView() {
    StripBench bench;
    bench.Evaluate();
    bench.selection.week = 1;
    bench.selection.day = 2;  // Wednesday 5 January 2011
    DayStrip day(bench.state, bench.selection, bench.texts);
    QSignalSpy selected(&day, &DayStrip::hourSelected);
    QTest::mouseClick(&day.Chart(), Qt::LeftButton, {}, StripBench::CellCentre(day.Chart(), 1, 14));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 14);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    HourDialog hour(bench.state, bench.texts, day.Day(), 14);
    // Narrower than the dialog's 1240 pixels, the screen gets the chart squeezed to fit.
    QVERIFY(!hour.Chart().Scale().Squeezed());
    hour.show();
    QVERIFY(hour.Chart().Scale().Squeezed());
    QVERIFY(hour.width() <= hour.screen()->availableGeometry().width());
    QVERIFY(hour.findChild<QPushButton*>("okButton")->geometry().right() < hour.width());
    QCOMPARE(hour.windowTitle(), QString("05.01.2011 - 14 Uhr"));
    QVERIFY(hour.Chart().Content().shown[1]);
    QCOMPARE(Drawn(hour.Chart())[1].zustand[30], std::uint8_t(1));
}

// The hours the clock skips (27 March 2011) and runs twice (30 October 2011) are hatched over
// the chart; the hour after and the Saturday before are not.
void StripsTest::TheClockChangeHoursAreHatched() {
    StripBench bench;
    bench.Evaluate();
    struct Case {
        int month, day, hour;
        bool hatched;
    };
    for (const Case c : {Case{3, 27, 2, true}, Case{3, 27, 3, false}, Case{3, 26, 2, false},
                         Case{10, 30, 2, true}}) {
        HourDialog hour(bench.state, bench.texts, DateTime::FromDate(2011, c.month, c.day), c.hour);
        auto* shade = hour.Chart().findChild<QWidget*>("clockChangeShade");
        QCOMPARE(shade != nullptr, c.hatched);
        if (shade == nullptr)
            continue;
        QCOMPARE(shade->geometry(), hour.Chart().rect());
        const QImage hatched = hour.Chart().grab().toImage();
        shade->hide();
        QVERIFY(hour.Chart().grab().toImage() != hatched);
    }
}

void StripsTest::TitlesFollowTheSelection() {
    StripBench bench;
    // The year comes before Evaluate and before the strips are built, as both take it from the
    // state.
    bench.state.bezugsJahr = 2009;
    bench.Evaluate();
    bench.selection.week = 1;
    bench.selection.day = 0;
    YearStrip year(bench.state, bench.selection, bench.texts);
    QCOMPARE(year.findChild<QPushButton*>("titleButton")->text(), QString("Jahresübersicht 2009"));
    DayStrip day(bench.state, bench.selection, bench.texts);
    // Monday of week 1 of 2009 is 29 December 2008: an empty day.
    QCOMPARE(day.Day().Format("%Y-%m-%d"), std::string("2008-12-29"));
    // The grids cover the reference year alone. Though all their minutes are ON, a day in 2008 has
    // to read 0, tested at its first minute, one near noon and its last.
    for (int minute : {0, 700, 1439})
        QCOMPARE(Drawn(day.Chart())[0].zustand[static_cast<std::size_t>(minute)], std::uint8_t{0});
    // Day 3 of this week is 1 January 2009, the first day with data. The selection is changed
    // directly here and not by a click, so the strip has to be rebuilt by hand.
    bench.selection.day = 3;
    day.Rebuild();
    QCOMPARE(Drawn(day.Chart())[0].zustand[700], std::uint8_t{1});
}

// 2026 has 53 weeks: the next-week button goes from 52 to 53 and stops there, the previous one
// stops at week 1.
void StripsTest::WeekButtonsReachWeek53() {
    StripBench bench;
    bench.state.bezugsJahr = 2026;
    bench.Evaluate();
    bench.selection.week = 52;
    WeekStrip week(bench.state, bench.selection, bench.texts);
    QSignalSpy selected(&week, &WeekStrip::weekSelected);
    QVERIFY(week.NextWeekButton().isEnabled());
    week.NextWeekButton().click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 53);
    QCOMPARE(bench.selection.week, 53);
    // The click moved the selection; Rebuild then brings the buttons and the trace in line with
    // week 53.
    week.Rebuild();
    QVERIFY(!week.NextWeekButton().isEnabled());
    QVERIFY(week.PreviousWeekButton().isEnabled());
    // The trace holds the week in one row, so a day begins at its number times kWeekStepsPerDay.
    // Week 53 starts on 28 December 2026, which puts the turn of the year between days 3 and 4.
    QCOMPARE(Drawn(week.Chart())[0].zustand[3 * kWeekStepsPerDay], std::uint8_t{1});  // 31 December
    QCOMPARE(Drawn(week.Chart())[0].zustand[4 * kWeekStepsPerDay],
             std::uint8_t{0});  // 1 January 2027

    bench.selection.week = 1;
    week.Rebuild();
    QVERIFY(!week.PreviousWeekButton().isEnabled());
    // A disabled button ignores click(), so the selection cannot drop to week 0.
    week.PreviousWeekButton().click();
    QCOMPARE(bench.selection.week, 1);
}

// A screen reader names a cell by its channel, its column and what the channel does there,
// for every strip and the hour view: 2011 begins on a Saturday, so the year strip's first
// column is the end of week 52 of 2010.
void StripsTest::CellsReadWhatTheStripsShow() {
    StripBench bench;
    bench.Evaluate();
    bench.selection.week = 1;
    bench.selection.day = 1;  // Tuesday 4 January 2011
    const auto cell = [](StripChart& chart, int row, int column) {
        return QAccessible::queryAccessibleInterface(&chart)
            ->tableInterface()
            ->cellAt(row, column)
            ->text(QAccessible::Name);
    };
    YearStrip year(bench.state, bench.selection, bench.texts);
    QCOMPARE(cell(year.Chart(), 0, 0), QStringLiteral("Kanal 1, KW 52: nichts geschaltet"));
    QCOMPARE(cell(year.Chart(), 1, 1), QStringLiteral("Kanal 2, KW 1: nichts geschaltet"));
    WeekStrip week(bench.state, bench.selection, bench.texts);
    QVERIFY(cell(week.Chart(), 1, 1).startsWith(QStringLiteral("Kanal 2, Dienstag 04.01.: EIN")));
    DayStrip day(bench.state, bench.selection, bench.texts);
    QVERIFY(cell(day.Chart(), 0, 14).startsWith(QStringLiteral("Kanal 1, 14:00 - 15:00: EIN")));
    HourDialog hour(bench.state, bench.texts, day.Day(), 14);
    QVERIFY(cell(hour.Chart(), 1, 30).startsWith(QStringLiteral("Kanal 2, 14:30: EIN")));
}

}  // namespace vorlan

// The macro supplies main with a QApplication, which widgets need. The .moc is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(vorlan::StripsTest)
#include "strips_test.moc"
