/*
 * Supplies the scripted answers and the bench with which the wizard tests run a real CEntryWizard
 * without a user. The functions that make actions run nothing themselves: they return closures,
 * which RunToEnd queues in the port and ShowPage takes off one per page. A closure edits the copy
 * of the page it is handed and returns the code that closes it. The texts written here are tied to
 * the rest, because PageName and Pick recognise pages and items by them.
 */
#include "wizard_fixture.h"

#include <algorithm>

#include "models/wizard_flow.h"
#include "models/wizard_new_entries.h"

namespace vorlan::test {

namespace {

// Turns an action for one page type into one for any PageContent. If the variant holds another
// type, the failure is recorded and the page cancelled, so a script that is out of step does not
// go on answering the wrong pages. Page cannot be deduced from a lambda, so callers name it.
template <class Page>
PageAction On(std::function<int(Page&)> act) {
    return [act](PageContent& content) {
        Page* page = std::get_if<Page>(&content);
        if (page == nullptr) {
            ADD_FAILURE() << "the script met another page than it was written for";
            return page_code::kCancel;
        }
        return act(*page);
    };
}

// Closes a page of any type without changing it. The astro offset page is closed with kOk where
// others take kNext, so Next() can be scripted there too; back and cancel pass through unchanged.
PageAction Closing(int code) {
    return [code](PageContent& page) {
        return code == page_code::kNext && std::holds_alternative<AstroOffsetPage>(page)
                   ? page_code::kOk
                   : code;
    };
}

}  // namespace

std::string ScriptedWizardPort::PageName(const PageRequest& request) {
    if (std::holds_alternative<ChannelPage>(request.page))
        return "channels";
    // Kind and mode are both list pages and differ by prompt. Key 6 of NEU is written as "N6", and
    // no other key there starts that way, since they run from 1 to 35 plus 900.
    if (std::holds_alternative<ListPage>(request.page))
        return request.prompt.starts_with("N6") ? "kind" : "mode";
    if (std::holds_alternative<SwitchStatePage>(request.page))
        return "state";
    if (const auto* page = std::get_if<DateTimePage>(&request.page)) {
        switch (page->Mode()) {
            case DateTimeMode::Time:
                return "time";
            case DateTimeMode::TwoDates:
                return "dates";
            case DateTimeMode::Duration:
                return "impulse";
            case DateTimeMode::OneDate:
                return "date";
            default:
                return "other picker";
        }
    }
    if (std::holds_alternative<WeekdayPage>(request.page))
        return "days";
    if (std::holds_alternative<OptionsPage>(request.page))
        return "options";
    // Reached by whatever the tests above did not match, so a new page type would be called
    // "offset" until it gets its own branch.
    return "offset";
}

std::vector<std::string> ScriptedWizardPort::PageNames() const {
    std::vector<std::string> names;
    for (const PageRequest& request : pages)
        names.push_back(PageName(request));
    return names;
}

PageAction Next() {
    return Closing(page_code::kNext);
}

PageAction Back() {
    return Closing(page_code::kBack);
}

PageAction Cancel() {
    return Closing(page_code::kCancel);
}

// Sets every box, ticked or not, so the result does not depend on what the page proposed:
// Channels({0}) on a page with 1 and 2 ticked leaves just 0.
PageAction Channels(std::vector<int> channels) {
    return On<ChannelPage>([channels](ChannelPage& page) {
        for (int channel = 0; channel < kChannels; ++channel)
            page.SetChecked(channel, std::ranges::count(channels, channel) > 0);
        return page_code::kNext;
    });
}

PageAction AllChannels() {
    return On<ChannelPage>([](ChannelPage& page) {
        page.CheckAll();
        return page_code::kNext;
    });
}

// Finds the item by its exact text and selects its position, so scripts do not depend on the list
// order. A text that is not offered fails the test and cancels the page.
PageAction Pick(std::string item) {
    return On<ListPage>([item](ListPage& page) {
        const auto found = std::ranges::find(page.Items(), item);
        if (found == page.Items().end()) {
            ADD_FAILURE() << "no item " << item;
            return page_code::kCancel;
        }
        page.Select(static_cast<int>(found - page.Items().begin()));
        return page_code::kNext;
    });
}

PageAction PickNothing() {
    return On<ListPage>([](ListPage& page) {
        page.Select(-1);
        return page_code::kNext;
    });
}

PageAction Switch(bool on) {
    return On<SwitchStatePage>([on](SwitchStatePage& page) {
        page.SetChecked(SwitchStatePage::kSecond, on);
        return page_code::kNext;
    });
}

PageAction Dates(DateTime from, DateTime to) {
    return On<DateTimePage>([from, to](DateTimePage& page) {
        page.SetValue(DateTimePage::kFirst, from);
        page.SetValue(DateTimePage::kSecond, to);
        return page_code::kNext;
    });
}

// Unlike Channels, this adds ticks and clears none; days already set on the page stay set.
PageAction Days(std::vector<int> days) {
    return On<WeekdayPage>([days](WeekdayPage& page) {
        for (int day : days)
            page.SetDay(day, true);
        return page_code::kNext;
    });
}

PageAction AllDays() {
    return On<WeekdayPage>([](WeekdayPage& page) {
        page.SetAllDays(true);
        return page_code::kNext;
    });
}

PageAction Time(int hour, int minute) {
    // A picker carries the date it was started with; the entry must take only the time.
    return On<DateTimePage>([hour, minute](DateTimePage& page) {
        page.SetValue(DateTimePage::kFirst,
                      DateTime::FromComponents(2024, 5, 17, hour, minute, 42));
        return page_code::kNext;
    });
}

// A duration is held as a time of day on the 1970 base date: Impulse(3, 0) becomes 00:03:00.
PageAction Impulse(int minute, int second) {
    return On<DateTimePage>([minute, second](DateTimePage& page) {
        page.SetValue(DateTimePage::kFirst, DateTime::TimeOn1970(0, minute, second));
        return page_code::kNext;
    });
}

PageAction Date(DateTime date) {
    return On<DateTimePage>([date](DateTimePage& page) {
        page.SetValue(DateTimePage::kFirst, date);
        return page_code::kNext;
    });
}

PageAction Option(int box) {
    return On<OptionsPage>([box](OptionsPage& page) {
        page.SetChecked(box, true);
        return page_code::kNext;
    });
}

// The offset goes in as text, as if typed. Any answer from Accept other than nullopt fails the
// test, but the page is still closed with kOk.
PageAction Offset(int minutes) {
    return On<AstroOffsetPage>([minutes](AstroOffsetPage& page) {
        EXPECT_EQ(page.Accept(std::to_string(minutes)), std::nullopt);
        return page_code::kOk;
    });
}

// Tests compare against these texts: "Uhr voll" is the expected place-limit message, and names
// such as "Woche" or "Impuls" are what Pick searches for. Changing one here means changing the
// scripts that use it.
void WriteWizardTexts(const TempFolder& folder) {
    std::string neu = "[NEU]\n";
    for (int key = 1; key <= 35; ++key)
        neu += std::to_string(key) + "=N" + std::to_string(key) + "\n";
    neu += "900=N900\n";
    folder.Write("INI/STRINGS.TXT", "[ALL]\n20=Uhr voll\n21=A21\n22=A22\n" + neu +
                                        "[PROMPTS]\n11=Konflikt\n"
                                        "[AST]\n9=Aufgang\n10=Untergang\n"
                                        "[OSTERBEZUG]\n1=E1 %1 %2\n");
    // The doubled backslash puts a backslash and an n into the file, not a line break.
    folder.Write("INI/HEADERS.TXT",
                 "[ALL]\nM4=Zu\\nstand\nM5=Uhrzeit\nM8=Alle\nM9=Mo\nM10=Di\nM11=Mi\nM12=Do\n"
                 "M13=Fr\nM14=Sa\nM15=So\nM16=K1\nM17=K2\nM18=K3\nM19=K4\n"
                 "[CLK2]\nM1=Impulsdauer\n");
    folder.Write("INI/TYPES.TXT",
                 "[TYP]\n0=Schalten\n1=Impuls\n2=Zyklus\n3=Astro\n4=Sonderzeitraum\n5=Nacht\n"
                 "6=Schaltzeit\n"
                 "[JAF]\n0=Woche\n1=Ferien\n2=Zeitraum\n3=Datum\n4=Sondertag 1\n5=Sondertag 2\n"
                 "6=Sondertag 3\n7=Sondertag 4\n8=Sondertag 5\n9=Sondertag 6\n10=Sondertag 7\n"
                 "11=Sondertag 8\n12=Sondertag 9\n13=Sondertag 10\n"
                 "[DIV]\n0=AUS\n1=EIN\n3=D3\n7=D7\n8=D8\n");
}

WizardBench::WizardBench(int familie, int kanalAnzahl, int maxPlaetze) {
    WriteWizardTexts(folder);
    texts.SetIniFolder(folder / "INI/");
    state.StartUp(2011);
    state.modellFamilie = familie;
    state.kanalAnzahl = kanalAnzahl;
    state.maxPlaetze = maxPlaetze;
    state.uhrTypCode = 0x10;  // the clock has cycles
    state.location = {50, 0, 'N', 8, 0, 'E', 1};
    // The two cycles differ in their pulse, 1:30 minutes for slot 0 and 2:30 for slot 1, so they
    // can be told apart; the pause is one hour for both.
    for (int slot : {0, 1}) {
        state.zyklen.SetActive(slot, true);
        state.zyklen.SetPulse(slot, DateTime::TimeOn1980(0, slot + 1, 30));
        state.zyklen.SetPause(slot, DateTime::TimeOn1980(1, 0, 0));
    }
    // Made last, once texts and state are filled. The struct declares the editor after both, so it
    // is also destroyed before them.
    editor = MakeEditor(familie, state, texts, editorPort, DateTime::FromDate(2011, 6, 21));
}

// A new wizard per call, while editor and port carry over: recorded pages pile up across several
// runs on one bench.
int WizardBench::Run(m_felder& entry) {
    return CEntryWizard(*editor, port).RunWizard(entry);
}

// Checks the script length from both sides: a run that ends early leaves actions over and fails
// here, and one that needs more pages fails in ShowPage, which then cancels.
m_felder WizardBench::RunToEnd(const std::vector<PageAction>& actions, int expectedResult) {
    port.script.assign(actions.begin(), actions.end());
    m_felder entry = FreshEntry();
    EXPECT_EQ(Run(entry), expectedResult);
    EXPECT_TRUE(port.script.empty()) << port.script.size() << " actions left over";
    return entry;
}

}  // namespace vorlan::test
