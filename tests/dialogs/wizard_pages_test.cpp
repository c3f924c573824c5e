// Each page dialog of the new-entry wizard on its own: what its controls do and which code
// each way of leaving it answers.

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "dialogs/channel_page_dialog.h"
#include "dialogs/list_page_dialog.h"
#include "dialogs/options_page_dialog.h"
#include "dialogs/pickers_page_dialog.h"
#include "dialogs/switch_state_page_dialog.h"
#include "dialogs/weekday_page_dialog.h"
#include "page_script.h"
#include "quiet_offscreen.h"
#include "support/modal_answer.h"

using namespace vorlan;
using namespace vorlan::test;

namespace {

// Puts a page under a fixed title, question and button texts. Members not named here keep their
// defaults, so a test that needs other button texts or a hidden back button changes the returned
// request before it builds the dialog.
PageRequest Request(PageContent page) {
    return {"Neue Schaltzeit", "Frage", {"Weiter", "Zurück", "Abbrechen"}, std::move(page)};
}

// The first label belongs to the all-days box and the other seven to Monday to Sunday, so number 2
// in "dayLabel2" and "dayBox2" is Tuesday.
WeekdayPage Weekdays() {
    return WeekdayPage({"Alle", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"});
}

// Builds the dialog that fits the alternative held in request.page, or null for one without a
// branch here. The return type is spelled out because std::visit needs the same type from each
// alternative, while the branches create different classes. escapeAndCloseBoxCancel passes a
// temporary request that is gone before exec(), so the dialogs must take what they need from it in
// their constructors.
std::unique_ptr<QDialog> MakePage(const PageRequest& request) {
    return std::visit(
        [&](const auto& page) -> std::unique_ptr<QDialog> {
            using Page = std::decay_t<decltype(page)>;
            // decltype(page) is a reference to const; without the decay no comparison would match
            // and each page would end in the null branch.
            if constexpr (std::is_same_v<Page, ChannelPage>)
                return std::make_unique<ChannelPageDialog>(request);
            else if constexpr (std::is_same_v<Page, ListPage>)
                return std::make_unique<ListPageDialog>(request);
            else if constexpr (std::is_same_v<Page, SwitchStatePage>)
                return std::make_unique<SwitchStatePageDialog>(request);
            else if constexpr (std::is_same_v<Page, DateTimePage>)
                return std::make_unique<PickersPageDialog>(request);
            else if constexpr (std::is_same_v<Page, WeekdayPage>)
                return std::make_unique<WeekdayPageDialog>(request);
            else if constexpr (std::is_same_v<Page, OptionsPage>)
                return std::make_unique<OptionsPageDialog>(request);
            else
                return nullptr;
        },
        request.page);
}

// Looks the child up as QAbstractButton, so check boxes and radio buttons can be asked alike.
bool Checked(QWidget* dialog, const QString& name) {
    return Child<QAbstractButton>(dialog, qPrintable(name))->isChecked();
}

}  // namespace

// QTest::addColumn and QFETCH carry these types in the data tables, which needs them declared to
// Qt's meta-type system. The macro specialises a Qt template and therefore stands outside the
// namespaces.
Q_DECLARE_METATYPE(vorlan::PageContent)
Q_DECLARE_METATYPE(vorlan::DateTimeMode)

class WizardPagesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QuietOffscreenPlatform(); }

    // Four labels are passed but the count is 2, so the count decides how many boxes appear. The
    // next button follows the choice: disabled with none checked, enabled with two, disabled again
    // once both are cleared.
    void channelPageOfTwoChannels() {
        PageRequest request = Request(ChannelPage(2, {"K1", "K2", "K3", "K4"}, {}));
        request.buttons.backShown = false;
        ChannelPageDialog dialog(request);
        // A child's isVisible() is false until its window is shown, so without this the checks for
        // hidden widgets would pass without proving anything.
        dialog.show();
        for (int box = 1; box <= 4; ++box) {
            QCOMPARE(Child<QCheckBox>(&dialog, qPrintable(QString("channelBox%1").arg(box)))
                         ->isVisible(),
                     box <= 2);
            QCOMPARE(
                Child<QLabel>(&dialog, qPrintable(QString("channelLabel%1").arg(box)))->isVisible(),
                box <= 2);
        }
        QVERIFY(!Child<QPushButton>(&dialog, "nextButton")->isEnabled());
        // Without back, next and cancel keep the places they have on the other pages.
        auto* back = Child<QPushButton>(&dialog, "backButton");
        auto* next = Child<QPushButton>(&dialog, "nextButton");
        auto* cancel = Child<QPushButton>(&dialog, "cancelButton");
        QVERIFY(!back->isVisible());
        QVERIFY(cancel->isVisible());
        QVERIFY(back->sizePolicy().retainSizeWhenHidden());
        // QRect::right() is left + width - 1, so the strict comparison also accepts buttons that
        // touch: one at 0 with width 80 has right() 79, and its neighbour may begin at 80.
        QVERIFY(next->geometry().right() < cancel->geometry().left());

        // Two channels need no all-channels button.
        QVERIFY(!Child<QPushButton>(&dialog, "allChannelsButton")->isVisible());
        Click(&dialog, "channelBox1");
        Click(&dialog, "channelBox2");
        QVERIFY(Checked(&dialog, "channelBox1") && Checked(&dialog, "channelBox2"));
        QVERIFY(Child<QPushButton>(&dialog, "nextButton")->isEnabled());
        // The array keeps four places whatever the count; the two hidden channels read as 0.
        QCOMPARE(dialog.Page().Channels(), (std::array<std::uint8_t, 4>{1, 1, 0, 0}));

        Click(&dialog, "channelBox1");
        Click(&dialog, "channelBox2");
        QVERIFY(!Child<QPushButton>(&dialog, "nextButton")->isEnabled());
        Click(&dialog, "cancelButton");
        QCOMPARE(dialog.result(), page_code::kCancel);
    }

    // The all-days box and the day boxes act on each other: checking it checks all seven days, and
    // clearing one day clears it again but leaves the other six alone.
    void weekdayPageAllDaysThenClearTuesday() {
        WeekdayPageDialog dialog(Request(Weekdays()));
        dialog.show();
        QVERIFY(!Child<QPushButton>(&dialog, "nextButton")->isEnabled());
        QCOMPARE(Child<QLabel>(&dialog, "dayLabel2")->text(), QString("Di"));
        Click(&dialog, "allDaysBox");
        for (int day = 1; day <= 7; ++day)
            QVERIFY(Checked(&dialog, QString("dayBox%1").arg(day)));
        Click(&dialog, "dayBox2");
        QVERIFY(!Checked(&dialog, "allDaysBox"));
        QVERIFY(!Checked(&dialog, "dayBox2"));
        // Monday is index 0, so clearing dayBox2 puts the 0 at index 1. Six days remain, which is
        // enough to keep next enabled.
        QCOMPARE(dialog.Page().Days(), (std::array<std::uint8_t, 7>{1, 0, 1, 1, 1, 1, 1}));
        QVERIFY(Child<QPushButton>(&dialog, "nextButton")->isEnabled());
        ClickNext(&dialog);
        QCOMPARE(dialog.result(), page_code::kNext);
    }

    // With the last argument true the box leaves out "C" and shows A, B, D, E, so positions in the
    // box and in the list passed in differ from "D" on.
    void listPageLeavingOutTheThirdItem() {
        ListPageDialog dialog(Request(ListPage({"A", "B", "C", "D", "E"}, 0, true)));
        dialog.show();
        auto* list = Child<QComboBox>(&dialog, "listBox");
        // focusWidget() names the child that has the focus within this window, even when the
        // window itself is not active.
        QCOMPARE(dialog.focusWidget(), list);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->itemText(2), QString("D"));
        QTest::keyClick(list, Qt::Key_End);  // "E", the fourth item shown
        ClickNext(&dialog);
        QCOMPARE(dialog.result(), page_code::kNext);
        // Counting from 0, "E" is index 4 of the five items passed in, though the combo box holds
        // it at index 3.
        QCOMPARE(dialog.Page().Result(), 4);
    }

    // An entry of kind 2 cannot use the second option. The other two exclude each other: checking
    // box 3 clears box 1, which leaves {0, 0, 1}.
    void optionsPageForADateBoundEntry() {
        PageRequest request = Request(OptionsPage(2, {"Einmalig", "Ostern", "n-ter"}, {}));
        request.buttons.next = "Fertig stellen";
        OptionsPageDialog dialog(request);
        dialog.show();
        QVERIFY(Child<QCheckBox>(&dialog, "optionBox1")->isEnabled());
        QVERIFY(!Child<QCheckBox>(&dialog, "optionBox2")->isEnabled());
        // This page shows the request's next text on a button named okButton, yet leaving through
        // it still answers kNext.
        QCOMPARE(Child<QPushButton>(&dialog, "okButton")->text(), QString("Fertig stellen"));
        Click(&dialog, "optionBox1");
        Click(&dialog, "optionBox3");
        QVERIFY(!Checked(&dialog, "optionBox1"));
        QVERIFY(Checked(&dialog, "optionBox3"));
        Click(&dialog, "okButton");
        QCOMPARE(dialog.result(), page_code::kNext);
        QCOMPARE(dialog.Page().Zusatz(), (std::array<std::uint8_t, 3>{0, 0, 1}));
    }

    // Each row starts with the first state off and the second on. In a pair, clicking firstBox
    // turns that round, and clicking it again changes nothing, so one of the two stays chosen.
    void switchStatePageModes_data() {
        QTest::addColumn<bool>("twoChoice");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("pair: first clears second")
            << true << QStringList{"firstBox"} << true << false;
        QTest::newRow("pair: the chosen one stays chosen")
            << true << QStringList{"firstBox", "firstBox"} << true << false;
        QTest::newRow("pair: second after first")
            << true << QStringList{"firstBox", "secondBox"} << false << true;
        // The value of `second` has no effect here, as it is compared for a pair only.
        QTest::newRow("single box toggles alone")
            << false << QStringList{"firstBox"} << true << true;
    }
    void switchStatePageModes() {
        QFETCH(bool, twoChoice);
        QFETCH(QStringList, clicks);
        QFETCH(bool, first);
        QFETCH(bool, second);
        SwitchStatePageDialog dialog(
            Request(SwitchStatePage({"AUS", "EIN"}, {false, true}, twoChoice)));
        dialog.show();
        QCOMPARE(Child<QAbstractButton>(&dialog, "secondBox")->isVisible(), twoChoice);
        QCOMPARE(Child<QPushButton>(&dialog, "backButton")->isVisible(), twoChoice);
        for (const QString& box : clicks)
            Click(&dialog, qPrintable(box));
        // The box and the page are both checked, without leaving the dialog first: Page() has to
        // reflect the clicks at once.
        QCOMPARE(Checked(&dialog, "firstBox"), first);
        QCOMPARE(dialog.Page().IsChecked(SwitchStatePage::kFirst), first);
        if (twoChoice)
            QCOMPARE(dialog.Page().IsChecked(SwitchStatePage::kSecond), second);
    }

    // `secondShown` stands for the second value as a whole: its label and whichever field takes
    // it, picker or typed date.
    void pickersPageModes_data() {
        QTest::addColumn<DateTimeMode>("mode");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("secondShown");
        QTest::newRow("time") << DateTimeMode::Time << "HH:mm" << false;
        QTest::newRow("two dates") << DateTimeMode::TwoDates << "dd.MM" << true;
        QTest::newRow("duration") << DateTimeMode::Duration << "mm:ss" << false;
        QTest::newRow("year") << DateTimeMode::Year << "yyyy" << false;
        QTest::newRow("one date") << DateTimeMode::OneDate << "dd.MM" << false;
    }
    void pickersPageModes() {
        QFETCH(DateTimeMode, mode);
        QFETCH(QString, format);
        QFETCH(bool, secondShown);
        // In Central European time the clocks went from 02:00 to 03:00 on this day, so 02:30 does
        // not exist there as local time and a conversion through it could shift the value.
        const DateTime start = DateTime::FromComponents(2011, 3, 27, 2, 30, 0);
        PickersPageDialog dialog(Request(DateTimePage(mode, {"Von", "Bis"}, {start, start})));
        dialog.show();
        auto* first = Child<QDateTimeEdit>(&dialog, "firstPicker");
        QCOMPARE(first->displayFormat(), format);
        // Pages of dates are typed into day-and-month fields that stand in for the pickers.
        const bool typed = mode == DateTimeMode::TwoDates || mode == DateTimeMode::OneDate;
        // With two dates the second picker stays hidden and its line edit is visible; with one
        // date both are hidden.
        QCOMPARE(Child<QDateTimeEdit>(&dialog, "secondPicker")->isVisible(), secondShown && !typed);
        if (typed)
            QCOMPARE(Child<QLineEdit>(&dialog, "secondPickerDate")->isVisible(), secondShown);
        QCOMPARE(Child<QLabel>(&dialog, "secondLabel")->isVisible(), secondShown);
        // The comparison below covers the whole value, so parts the format does not show, such as
        // the month in year mode, must survive too. Duration is left out because its picker is
        // limited to 0:00:01 to 0:59:59 on a day in 1970, where a start in 2011 cannot fit.
        ClickNext(&dialog);
        // A time in the night the clocks go forward is kept as it is.
        if (mode != DateTimeMode::Duration)
            QVERIFY(dialog.Page().Value(DateTimePage::kFirst) == start);
    }

    // A date is taken whole as typed: 31.07 over 28.06 stays 31.07 (no clamping to 30 while the
    // month is typed); 31.02 is no day and reads as invalid, which the wizard refuses.
    void datesAreTakenWholeAsTyped_data() {
        // The digits are typed without the dot, "3107" being day 31 of month 07. Month 0 marks a
        // row whose date must come back invalid.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("31.07 over 28.06") << "3107" << 7 << 31;
        QTest::newRow("01.03") << "0103" << 3 << 1;
        QTest::newRow("31.02") << "3102" << 0 << 0;
        QTest::newRow("31.06") << "3106" << 0 << 0;
    }
    void datesAreTakenWholeAsTyped() {
        QFETCH(QString, typed);
        QFETCH(int, month);
        QFETCH(int, day);
        const DateTime start = DateTime::FromDate(2011, 6, 28);
        PickersPageDialog dialog(
            Request(DateTimePage(DateTimeMode::TwoDates, {"Von", "Bis"}, {start, start})));
        dialog.show();
        auto* field = Child<QLineEdit>(&dialog, "firstPickerDate");
        QCOMPARE(field->text(), QString("28.06"));
        field->setFocus();
        // The typed digits must replace "28.06" rather than be inserted into it.
        field->selectAll();
        QTest::keyClicks(field, typed);
        ClickNext(&dialog);
        const DateTime value = dialog.Page().Value(DateTimePage::kFirst);
        if (month == 0) {
            QVERIFY(!value.IsValid());
        } else {
            // The field holds day and month only; the year 2011 comes from the start value.
            QVERIFY(value == DateTime::FromDate(2011, month, day));
        }
        // Typing in the first field must leave the second date alone.
        QVERIFY(dialog.Page().Value(DateTimePage::kSecond) == start);
    }

    void durationStaysWithinItsRange() {
        PickersPageDialog dialog(
            Request(DateTimePage(DateTimeMode::Duration, {"Dauer", ""},
                                 {DateTime::TimeOn1970(0, 0, 1), DateTime::TimeOn1970(0, 0, 1)})));
        dialog.show();
        auto* picker = Child<QDateTimeEdit>(&dialog, "firstPicker");
        // The picker holds Qt date-times, so the limits go through ToPickerValue before they are
        // compared.
        QCOMPARE(picker->minimumDateTime(), ToPickerValue(DateTime::TimeOn1970(0, 0, 1)));
        QCOMPARE(picker->maximumDateTime(), ToPickerValue(DateTime::TimeOn1970(0, 59, 59)));
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Down);  // below the minimum: refused
        ClickNext(&dialog);
        QVERIFY(dialog.Page().Value(DateTimePage::kFirst) == DateTime::TimeOn1970(0, 0, 1));
    }

    // Six pages with two ways out each give twelve rows, so each kind of page dialog is left by
    // both routes.
    void escapeAndCloseBoxCancel_data() {
        QTest::addColumn<PageContent>("page");
        QTest::addColumn<bool>("escape");
        const std::vector<std::pair<const char*, PageContent>> pages = {
            {"channels", ChannelPage(4, {}, {1, 0, 0, 0})},
            {"list", ListPage({"A", "B"}, 0, false)},
            {"state", SwitchStatePage({"AUS", "EIN"}, {false, true}, true)},
            {"pickers", DateTimePage(DateTimeMode::Time, {"Zeit", ""}, {})},
            {"weekdays", Weekdays()},
            {"options", OptionsPage(1, {"a", "b", "c"}, {})},
        };
        for (const auto& [name, page] : pages) {
            // `page` is a PageContent here, the type the column was declared with; Qt Test asserts
            // when a row streams in another type.
            QTest::addRow("%s, escape", name) << page << true;
            QTest::addRow("%s, close box", name) << page << false;
        }
    }
    void escapeAndCloseBoxCancel() {
        QFETCH(PageContent, page);
        QFETCH(bool, escape);
        std::unique_ptr<QDialog> dialog = MakePage(Request(page));
        // The answer has to be arranged before exec(), which runs its own event loop and returns
        // only when the dialog has been closed.
        AnswerNextModal([escape](QWidget* modal) {
            if (escape)
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->close();
        });
        QCOMPARE(dialog->exec(), page_code::kCancel);
    }
};

// Creates the application object that widgets need and runs the private slots as tests, those
// ending in _data supplying the rows. The .moc include must follow because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(WizardPagesTest)
#include "wizard_pages_test.moc"
