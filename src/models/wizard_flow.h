#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "models/clock_editor.h"
#include "models/wizard_day_step.h"
#include "models/wizard_port.h"
#include "models/wizard_texts.h"
#include "project/entry.h"

namespace vorlan {

// One run of the new-entry wizard for the editor's family: channels, kind, mode and whatever
// the kind and mode need, one page at a time. The pages remember what was answered on them
// for the rest of the run, so coming back to a page shows the earlier answer; only the weekday
// page always starts cleared. Nothing reaches the table here: the caller adds the finished
// entry.
class CEntryWizard {
  public:
    CEntryWizard(CClockEditor& editor, WizardPort& port);

    // 1 when `entry` is complete; 0 when the user cancelled, a check refused the entry or the
    // table is full.
    int RunWizard(m_felder& entry);

  private:
    enum class Step {
        Channels,
        Kind,
        Mode,
        Impulse,
        State,
        Dates,
        Days,
        Time,
        Date,
        AstroOffset,
        Options,
        Finished,
        Cancelled,
    };

    Step ShowChannels();
    Step ShowKind();
    Step ShowMode();
    Step ShowImpulse();
    Step ShowState();
    Step ShowDates();
    Step ShowDays();
    Step ShowTime();
    Step ShowDate();
    // An impossible date typed on a dates page: says so and shows the page again.
    Step RefuseDate(Step page);
    Step ShowAstroOffset();
    Step ShowOptions();

    // Where the steps go that depend on the family, kind and mode.
    Step AfterKind();
    Step AfterFunction() const;
    Step BackFromTime() const;
    Step LastFunctionPage() const;

    bool IsTala() const;
    bool IsQuin() const;
    bool IsPeriod() const { return m_entry->art == art::kPeriod; }
    bool IsQuinDateBound() const { return IsQuin() && m_entry->art == art::kDate; }
    bool HasOptionsPage() const;
    bool KindSkipped() const;

    std::string Caption(Step step) const;
    PageAnswer Ask(Step step, std::string prompt, PageButtons buttons, PageContent page);
    // The switching state proposed for a new astro or night entry of the astro family.
    bool ProposedState() const;
    DateTime ProposedTime() const;

    CClockEditor& m_editor;
    WizardPort& m_port;
    WizardTexts m_texts;
    m_felder* m_entry = nullptr;

    // Lines made from the answers so far.
    std::string m_summary;
    std::string m_stateLine;
    std::string m_dayText;
    std::string m_modeText;

    // What each page shows when it comes back.
    std::array<std::uint8_t, kChannels> m_channels{};
    int m_kindIndex = 0;
    int m_modeIndex = 0;
    bool m_on = true;
    std::array<DateTime, 2> m_dates;
    DateTime m_impulse;
    std::optional<DateTime> m_time;
    DateTime m_date;
};

}  // namespace vorlan
