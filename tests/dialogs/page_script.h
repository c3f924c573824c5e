#pragma once

// The new-entry wizard answered twice with the same answers: once through the real page
// dialogs by clicks and keys, once on the page objects alone as the core's scripted tests do.
// Both runs must end in the same entry.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/picker_values.h"
#include "find_child.h"
#include "models/cancelling_editor_port.h"
#include "models/clock_editor.h"
#include "models/wizard_flow.h"
#include "models/wizard_new_entries.h"
#include "models/wizard_port.h"
#include "support/helper_failure.h"

namespace vorlan::test {

// The fields of an entry as text, so that a difference shows where it is.
inline QString EntryText(const m_felder& e) {
    const auto dt = [](const DateTime& v) {
        return QString::fromStdString(v.Format("%Y-%m-%d %H:%M:%S"));
    };
    const auto flags = [](const auto& values) {
        QString text;
        for (auto v : values)
            text += QString::number(int(v));
        return text;
    };
    return QString(
               "art %1 modus %2 an %3 uhrzeit %4 von %5 bis %6 alle %7 tage %8 impuls %9 "
               "zyklus %10 kanal %11 offset %12 astro %13 zusatz %14")
        .arg(e.art)
        .arg(e.modus)
        .arg(int(e.schaltzustand))
        .arg(dt(e.uhrzeit), dt(e.datumVon), dt(e.datumBis))
        .arg(int(e.alleTage))
        .arg(flags(e.tage), dt(e.impulsDauer))
        .arg(e.zyklusNr)
        .arg(flags(e.kanal))
        .arg(e.astroOffset)
        .arg(dt(e.astroZeit), flags(e.zusatz));
}

// One answer, as clicks on a page dialog and as calls on its page object.
struct PageStep {
    std::function<void(QWidget*)> onScreen;
    std::function<int(PageContent&)> onPage;
};

// A click near the left edge, where a check box has its indicator (a wide check box does not
// react beyond its text).
inline void Click(QWidget* dialog, const char* name) {
    auto* button = Child<QAbstractButton>(dialog, name);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

// The button that goes on: next, or OK on the additional-options page.
inline void ClickNext(QWidget* dialog) {
    Click(dialog, dialog->findChild<QPushButton*>("okButton") ? "okButton" : "nextButton");
}

// Runs `act` on the page when it is the page the step was written for; otherwise the script
// is out of step, which fails the test and cancels the run.
template <class Page, class Act>
int OnPage(PageContent& content, Act act) {
    Page* page = std::get_if<Page>(&content);
    if (page == nullptr) {
        FailFromHelper("the script met another page than it was written for");
        return page_code::kCancel;
    }
    return act(*page);
}

inline PageStep Next() {
    return {ClickNext, [](PageContent& page) {
                return std::holds_alternative<AstroOffsetPage>(page) ? page_code::kOk
                                                                     : page_code::kNext;
            }};
}

inline PageStep Back() {
    return {[](QWidget* d) { Click(d, "backButton"); },
            [](PageContent&) { return page_code::kBack; }};
}

inline PageStep CancelButton() {
    return {[](QWidget* d) { Click(d, "cancelButton"); },
            [](PageContent&) { return page_code::kCancel; }};
}

inline PageStep EscapeKey() {
    return {[](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); },
            [](PageContent&) { return page_code::kCancel; }};
}

// Channels 0..3.
inline PageStep Channels(std::vector<int> channels) {
    return {[channels](QWidget* d) {
                for (int channel : channels)
                    Click(d, qPrintable(QString("channelBox%1").arg(channel + 1)));
                ClickNext(d);
            },
            [channels](PageContent& content) {
                return OnPage<ChannelPage>(content, [&](ChannelPage& page) {
                    for (int channel : channels)
                        page.SetChecked(channel, !page.IsChecked(channel));
                    return page_code::kNext;
                });
            }};
}

// The shown item at `index`, chosen with the arrow keys from the top of the list.
inline PageStep Pick(int index) {
    return {[index](QWidget* d) {
                auto* list = Child<QComboBox>(d, "listBox");
                QTest::keyClick(list, Qt::Key_Home);
                for (int i = 0; i < index; ++i)
                    QTest::keyClick(list, Qt::Key_Down);
                ClickNext(d);
            },
            [index](PageContent& content) {
                return OnPage<ListPage>(content, [&](ListPage& page) {
                    page.Select(index);
                    return page_code::kNext;
                });
            }};
}

inline PageStep Switch(bool on) {
    return {[on](QWidget* d) {
                const char* box = on ? "secondBox" : "firstBox";
                if (!Child<QAbstractButton>(d, box)->isChecked())
                    Click(d, box);
                ClickNext(d);
            },
            [on](PageContent& content) {
                return OnPage<SwitchStatePage>(content, [&](SwitchStatePage& page) {
                    page.SetChecked(SwitchStatePage::kSecond, on);
                    return page_code::kNext;
                });
            }};
}

// The pickers are set to the values, as a user spinning them would leave them.
inline PageStep Pickers(DateTime first, DateTime second = DateTime::Invalid()) {
    return {[first, second](QWidget* d) {
                Child<QDateTimeEdit>(d, "firstPicker")->setDateTime(ToPickerValue(first));
                if (second.IsValid())
                    Child<QDateTimeEdit>(d, "secondPicker")->setDateTime(ToPickerValue(second));
                ClickNext(d);
            },
            [first, second](PageContent& content) {
                return OnPage<DateTimePage>(content, [&](DateTimePage& page) {
                    page.SetValue(DateTimePage::kFirst, first);
                    if (second.IsValid())
                        page.SetValue(DateTimePage::kSecond, second);
                    return page_code::kNext;
                });
            }};
}

// Days 0 (Monday) .. 6; -1 is the all-days box.
inline PageStep Days(std::vector<int> days) {
    return {[days](QWidget* d) {
                for (int day : days)
                    Click(d, day < 0 ? "allDaysBox" : qPrintable(QString("dayBox%1").arg(day + 1)));
                ClickNext(d);
            },
            [days](PageContent& content) {
                return OnPage<WeekdayPage>(content, [&](WeekdayPage& page) {
                    for (int day : days) {
                        if (day < 0)
                            page.SetAllDays(!page.AllDays());
                        else
                            page.SetDay(day, !page.Day(day));
                    }
                    return page_code::kNext;
                });
            }};
}

inline PageStep Option(int box) {
    return {[box](QWidget* d) {
                Click(d, qPrintable(QString("optionBox%1").arg(box + 1)));
                ClickNext(d);
            },
            [box](PageContent& content) {
                return OnPage<OptionsPage>(content, [&](OptionsPage& page) {
                    page.SetChecked(box, true);
                    return page_code::kNext;
                });
            }};
}

// Answers each modal dialog that appears with the next step, from the event loop. A dialog
// met when the script is used up is cancelled and counted.
class ScreenScript : public QObject {
  public:
    explicit ScreenScript(std::vector<PageStep> steps) {
        for (PageStep& step : steps)
            m_steps.push_back(std::move(step.onScreen));
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start(5);
    }

    int unscripted = 0;
    std::vector<QPointer<QWidget>> seen;
    // Called with each dialog before it is answered.
    std::function<void(QWidget*)> inspect;

    std::size_t Left() const { return m_steps.size(); }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == m_last)
            return;
        m_last = modal;
        seen.push_back(modal);
        if (inspect)
            inspect(modal);
        if (m_steps.empty()) {
            ++unscripted;
            QTimer::singleShot(0, modal, [modal] { QTest::keyClick(modal, Qt::Key_Escape); });
            return;
        }
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        // Run outside this timer's slot: a step that opens a message box waits in that box's
        // event loop, and the timer does not fire again while its own slot is running.
        QTimer::singleShot(0, modal, [modal, step = std::move(step)] { step(modal); });
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<std::function<void(QWidget*)>> m_steps;
};

// Types the offset over the field's text and presses OK.
inline PageStep Offset(int minutes) {
    return {[minutes](QWidget* d) {
                auto* edit = Child<QLineEdit>(d, "offsetEdit");
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, QString::number(minutes));
                Click(d, "okButton");
            },
            [minutes](PageContent& content) {
                return OnPage<AstroOffsetPage>(content, [&](AstroOffsetPage& page) {
                    return page.Accept(std::to_string(minutes)) ? page_code::kCancel
                                                                : page_code::kOk;
                });
            }};
}

// Steps that only act on the screen: for dialogs that are no wizard pages.
inline std::vector<PageStep> OnScreen(std::vector<std::function<void(QWidget*)>> actions) {
    std::vector<PageStep> steps;
    for (auto& action : actions)
        steps.push_back({std::move(action), {}});
    return steps;
}

// Answers pages from the page side of the steps, without any widget.
class PageObjectPort : public WizardPort {
  public:
    explicit PageObjectPort(std::vector<PageStep> steps) {
        for (PageStep& step : steps)
            m_steps.push_back(std::move(step.onPage));
    }
    PageAnswer ShowPage(const PageRequest& request) override {
        PageAnswer answer{page_code::kCancel, request.page};
        if (m_steps.empty())
            return answer;
        answer.code = m_steps.front()(answer.page);
        m_steps.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& text, MessageIcon) override { messages.push_back(text); }
    bool AskYesNo(const std::string& text, MessageIcon) override {
        messages.push_back(text);
        return false;
    }
    void Beep() override {}

    std::vector<std::string> messages;
    std::size_t Left() const { return m_steps.size(); }

  private:
    std::deque<std::function<int(PageContent&)>> m_steps;
};

// The editor asks nothing of the user while the wizard runs.
class SilentEditorPort : public CancellingEditorPort {
  public:
    void ShowMessage(const std::string&, MessageIcon) override {}
    bool AskYesNo(const std::string&, MessageIcon) override { return false; }
    void Beep() override {}
};

// An editor of one family on the installed texts, with cycles 1 and 2, at 50 N 8 E.
struct WizardRig {
    explicit WizardRig(int familie, int kanalAnzahl = 4) : texts(VORLAN_DATA_DIR "/INI/") {
        state.StartUp(2011);
        state.modellFamilie = familie;
        state.kanalAnzahl = kanalAnzahl;
        state.maxPlaetze = 50;
        state.uhrTypCode = 0x10;
        state.location = {50, 0, 'N', 8, 0, 'E', 1};
        for (int slot : {0, 1}) {
            state.zyklen.SetActive(slot, true);
            state.zyklen.SetPulse(slot, DateTime::TimeOn1980(0, slot + 1, 30));
            state.zyklen.SetPause(slot, DateTime::TimeOn1980(1, 0, 0));
        }
        editor = MakeEditor(familie, state, texts, editorPort, DateTime::FromDate(2011, 6, 21));
    }

    int Run(WizardPort& port, m_felder& entry) {
        return CEntryWizard(*editor, port).RunWizard(entry);
    }

    ProjectState state;
    CVermischtes texts;
    SilentEditorPort editorPort;
    std::unique_ptr<CClockEditor> editor;
};

}  // namespace vorlan::test
