#pragma once

// The new-entry wizard over a real editor on a small text folder, answered by a script.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../resources/temp_folder.h"
#include "editor_fixture.h"
#include "models/clock_editor.h"
#include "models/wizard_new_entries.h"
#include "models/wizard_port.h"
#include "support/scripted_user.h"

namespace vorlan {

inline void PrintTo(const m_felder& e, std::ostream* os) {
    const auto dt = [](const DateTime& v) { return v.Format("%Y-%m-%d %H:%M:%S"); };
    *os << "{geloescht " << int(e.geloescht) << ", belegt " << int(e.belegt) << ", art " << e.art
        << ", modus " << e.modus << ", schaltzustand " << int(e.schaltzustand) << ", uhrzeit "
        << dt(e.uhrzeit) << ", datumVon " << dt(e.datumVon) << ", datumBis " << dt(e.datumBis)
        << ", alleTage " << int(e.alleTage) << ", tage ";
    for (auto d : e.tage)
        *os << int(d);
    *os << ", impulsDauer " << dt(e.impulsDauer) << ", zyklusNr " << e.zyklusNr << ", kanal ";
    for (auto k : e.kanal)
        *os << int(k);
    *os << ", astroReserve " << e.astroReserve << ", astroOffset " << e.astroOffset
        << ", astroZeit " << dt(e.astroZeit) << ", zusatz ";
    for (auto z : e.zusatz)
        *os << int(z);
    *os << "}";
}

namespace test {

// What the scripted user does on one page: changes it and closes it with a code.
using PageAction = std::function<int(PageContent&)>;

// Answers each page with the next action of its script and records every page it was shown.
class ScriptedWizardPort : public WizardPort, public ScriptedUser {
  public:
    std::deque<PageAction> script;
    std::vector<PageRequest> pages;

    PageAnswer ShowPage(const PageRequest& request) override {
        pages.push_back(request);
        PageAnswer answer{page_code::kCancel, request.page};
        if (script.empty()) {
            FailFromHelper("unscripted page " + PageName(request));
            return answer;
        }
        const PageAction action = script.front();
        script.pop_front();
        answer.code = action(answer.page);
        return answer;
    }

    // Short names of the pages shown, in order.
    std::vector<std::string> PageNames() const;
    static std::string PageName(const PageRequest& request);
};

// Page actions of the script. Each checks that it meets the page it was written for.
PageAction Next();
PageAction Back();
PageAction Cancel();
PageAction Channels(std::vector<int> channels);
PageAction AllChannels();
PageAction Pick(std::string item);
PageAction PickNothing();
PageAction Switch(bool on);
PageAction Dates(DateTime from, DateTime to);
PageAction Days(std::vector<int> days);
PageAction AllDays();
PageAction Time(int hour, int minute);
PageAction Impulse(int minute, int second);
PageAction Date(DateTime date);
PageAction Option(int box);
PageAction Offset(int minutes);

// The text files with short texts that tell their section and key apart: key n of NEU is
// "N<n>", key n of DIV "D<n>".
void WriteWizardTexts(const TempFolder& folder);

// An editor of one family with cycles 1 and 2 defined, at 50 N 8 E, astro date 21.06.2011.
struct WizardBench {
    explicit WizardBench(int familie, int kanalAnzahl = 4, int maxPlaetze = 50);

    int Run(m_felder& entry);
    // Runs the wizard on a fresh entry through the whole script.
    m_felder RunToEnd(const std::vector<PageAction>& actions, int expectedResult = 1);

    TempFolder folder;
    ProjectState state;
    CVermischtes texts;
    ScriptedEditorPort editorPort;
    std::unique_ptr<CClockEditor> editor;
    ScriptedWizardPort port;
};

}  // namespace test
}  // namespace vorlan
