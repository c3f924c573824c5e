/*
 * Leads the user page by page through a new entry and fills in the caller's m_felder on the way.
 * RunWizard is a loop over steps: each Show method puts up one page, stores an accepted answer,
 * and returns the step to run next, which may be the same one again. Which pages come depends on
 * the clock's family, the entry's kind and its switching mode, and the ways back must mirror the
 * ways forward. Members let a page propose its former answer and supply lines for later prompts;
 * the state and day lines are cleared when kind or mode is chosen anew.
 */
#include "models/wizard_flow.h"

#include <algorithm>
#include <utility>

#include "models/entry_dates.h"

namespace vorlan {

namespace {

bool IsSpecialDay(int kind) {
    return kind >= art::kFirstSpecialDay && kind <= art::kLastSpecialDay;
}

// Pickers keep more than their pattern shows; the entry takes only what was on screen.
DateTime TimeOfDay(const DateTime& value) {
    return DateTime::TimeOnDayZero(value.Hour(), value.Minute(), 0);
}

DateTime DateOnly(const DateTime& value) {
    return DateTime::FromDate(value.Year(), value.Month(), value.Day());
}

DateTime Duration(const DateTime& value) {
    return DateTime::TimeOn1970(0, value.Minute(), value.Second());
}

const DateTime kFirstOf1970 = DateTime::FromDate(1970, 1, 1);

}  // namespace

// The impulse and date pages start from these values: one second and 1 January 1970. RunWizard
// does not reset them, so a later run of the same object proposes the answers of the one before.
CEntryWizard::CEntryWizard(CClockEditor& editor, WizardPort& port)
    : m_editor(editor),
      m_port(port),
      m_texts(editor.Texts()),
      m_dates{kFirstOf1970, kFirstOf1970},
      m_impulse(DateTime::TimeOn1970(0, 0, 1)),
      m_date(kFirstOf1970) {}

// Returns 1 when the entry is complete and 0 when the run was cancelled or never began. After a
// cancel the entry keeps whatever the pages had already stored, so it is a finished entry only on
// 1.
int CEntryWizard::RunWizard(m_felder& entry) {
    if (static_cast<int>(m_editor.Entries().size()) >= m_editor.State().maxPlaetze)
        return 0;
    // The Show methods write through this pointer, so they may run only inside the loop; it is
    // cleared afterwards because the entry belongs to the caller.
    m_entry = &entry;
    m_channels = entry.kanal;
    m_kindIndex = entry.art;

    Step step = Step::Channels;
    while (step != Step::Finished && step != Step::Cancelled) {
        switch (step) {
            case Step::Channels:
                step = ShowChannels();
                break;
            case Step::Kind:
                step = ShowKind();
                break;
            case Step::Mode:
                step = ShowMode();
                break;
            case Step::Impulse:
                step = ShowImpulse();
                break;
            case Step::State:
                step = ShowState();
                break;
            case Step::Dates:
                step = ShowDates();
                break;
            case Step::Days:
                step = ShowDays();
                break;
            case Step::Time:
                step = ShowTime();
                break;
            case Step::Date:
                step = ShowDate();
                break;
            case Step::AstroOffset:
                step = ShowAstroOffset();
                break;
            case Step::Options:
                step = ShowOptions();
                break;
            case Step::Finished:
            case Step::Cancelled:
                break;
        }
    }
    m_entry = nullptr;
    // The period flags of a new period entry are set by the editor when it adds the entry,
    // so one refused for lack of places takes no channel.
    return step == Step::Finished ? 1 : 0;
}

bool CEntryWizard::IsTala() const {
    const int familie = m_editor.Family().familie;
    return familie == familie::kTalaAstro || familie == familie::kTalaList;
}

bool CEntryWizard::IsQuin() const {
    return m_editor.Family().familie == familie::kQuin;
}

bool CEntryWizard::HasOptionsPage() const {
    const int familie = m_editor.Family().familie;
    return familie == familie::kMero || familie == familie::kQuin;
}

// With at most one period per channel and all channels taken, no period can be added, so the kind
// page is left out and the entry keeps the kind it already has.
bool CEntryWizard::KindSkipped() const {
    return m_editor.Family().periodChannels && m_editor.AllChannelsTaken();
}

std::string CEntryWizard::Caption(Step step) const {
    // These pages come before the kind is settled, so their caption does not name it. Later
    // captions name only what is decided by then: the kind, and the mode once its page is done.
    if (step == Step::Channels || step == Step::Kind)
        return m_texts.Caption({});
    const std::string kind = m_editor.KindText(m_entry->art);
    if (IsPeriod())
        return m_texts.Caption({kind});
    // On the mode page m_modeText may still hold the choice of an earlier pass, so it is left out
    // here.
    if (step == Step::Mode)
        return IsQuin() ? m_texts.Caption({kind}) : m_texts.Caption({});
    if (IsQuin())
        return m_texts.Caption({kind, m_modeText});
    if (IsTala())
        return m_texts.Caption({m_modeText});
    return m_texts.Caption({});
}

PageAnswer CEntryWizard::Ask(Step step, std::string prompt, PageButtons buttons, PageContent page) {
    return m_port.ShowPage({Caption(step), std::move(prompt), std::move(buttons), std::move(page)});
}

CEntryWizard::Step CEntryWizard::ShowChannels() {
    // The first page has nothing to go back to; cancel stays where it is on every page.
    PageButtons buttons = m_texts.Buttons(false);
    buttons.backShown = false;
    const PageAnswer answer =
        Ask(Step::Channels, m_texts.Neu(9), std::move(buttons),
            ChannelPage(m_editor.State().kanalAnzahl, m_texts.ChannelNames(), m_channels));
    // With no page before this one, a Back would end the run just like Cancel.
    if (MoveOf<ChannelPage>(answer) != PageMove::Next)
        return Step::Cancelled;
    const auto channels = std::get<ChannelPage>(answer.page).Channels();
    // An entry needs a channel. The empty choice is not kept, so the page comes again with the
    // ticks it had before.
    if (std::ranges::none_of(channels, [](std::uint8_t flag) { return flag != 0; }))
        return Step::Channels;
    m_channels = channels;
    m_entry->kanal = channels;
    m_summary = m_texts.Summary(channels);
    // ShowMode goes back by the same test, so the kind page is skipped in both directions.
    return KindSkipped() ? Step::Mode : Step::Kind;
}

CEntryWizard::Step CEntryWizard::ShowKind() {
    const PageAnswer answer = Ask(Step::Kind, m_texts.Neu(6) + m_summary, m_texts.Buttons(false),
                                  ListPage(m_editor.KindTexts(), m_kindIndex, false));
    switch (MoveOf<ListPage>(answer)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return Step::Channels;
        case PageMove::Next:
            break;
    }
    const int index = std::get<ListPage>(answer.page).Result();
    if (index < 0)
        return Step::Kind;
    m_kindIndex = index;
    m_entry->art = index;
    // A new kind can lead along other pages, so lines from an earlier pass must not reach the next
    // prompts.
    m_stateLine.clear();
    m_dayText.clear();
    return AfterKind();
}

// A channel has room for one period entry in the Tala families; the user is told which of the
// chosen channels already have one and chooses the channels again.
CEntryWizard::Step CEntryWizard::AfterKind() {
    if (!IsPeriod())
        return Step::Mode;
    if (m_editor.Family().periodChannels) {
        std::string lines;
        // All clashing channels are collected first, so that one message names them together;
        // channel 2 adds text 14 + 2 = 16. Going back to the channels keeps the ticks, as
        // m_channels still holds them.
        for (int channel = 0; channel < m_editor.Channels(); ++channel) {
            if (m_entry->kanal[channel] != 0 && m_editor.PeriodChannel(channel))
                lines += "\n" + m_texts.Neu(14 + channel);
        }
        if (!lines.empty()) {
            m_port.ShowMessage(lines, MessageIcon::Warning);
            return Step::Channels;
        }
    }
    return Step::State;
}

CEntryWizard::Step CEntryWizard::ShowMode() {
    const std::vector<ModeItem>& items = m_editor.ModeItems();
    std::vector<std::string> itemTexts;
    for (const ModeItem& item : items)
        itemTexts.push_back(item.text);
    // Only the special days have a range of their own.
    const bool leaveOutRange =
        IsQuin() && (m_entry->art == art::kWeekly || m_entry->art == art::kDate);
    const PageAnswer answer = Ask(Step::Mode, m_texts.Neu(7) + m_summary, m_texts.Buttons(false),
                                  ListPage(itemTexts, m_modeIndex, leaveOutRange));
    switch (MoveOf<ListPage>(answer)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return KindSkipped() ? Step::Channels : Step::Kind;
        case PageMove::Next:
            break;
    }
    const int index = std::get<ListPage>(answer.page).Result();
    if (index < 0)
        return Step::Mode;
    const ModeItem& item = items[static_cast<std::size_t>(index)];
    // Catches the range for a kind that has none, also in families whose page does not leave it
    // out.
    if (item.modus == modus::kSpecialDayRange && !IsSpecialDay(m_entry->art))
        return Step::Mode;

    m_modeIndex = index;
    m_modeText = item.text;
    m_entry->modus = item.modus;
    m_entry->zyklusNr = item.zyklusNr;
    // These modes have no state page, so the on state is set here.
    if (item.modus == modus::kImpulse || item.modus == modus::kCycle)
        m_entry->schaltzustand = 1;
    // Someone who set a state, went back and now picks an impulse would otherwise still see the
    // old state line on the time page.
    m_stateLine.clear();
    m_dayText.clear();
    // ProposedState compares with the mode just stored in the entry, so this must come after that
    // assignment.
    if (m_editor.Family().astro && item.modus != modus::kSwitch)
        m_on = ProposedState();

    switch (item.modus) {
        case modus::kImpulse:
            return Step::Impulse;
        case modus::kCycle:
            return AfterFunction();
        case modus::kSpecialDayRange:
            return Step::Dates;
        default:
            return Step::State;
    }
}

// An astro or night entry usually pairs with one of the other state on the same channel: the
// first such entry for all days decides which state is proposed.
bool CEntryWizard::ProposedState() const {
    // The first entry of the same mode with a shared channel decides, and its opposite is
    // returned: an all-days night entry that switches channel 1 off makes the page propose on.
    // Without a match, on is proposed.
    for (const m_felder& other : m_editor.Entries()) {
        if (other.modus != m_entry->modus || other.alleTage == 0)
            continue;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (other.kanal[channel] != 0 && m_entry->kanal[channel] != 0)
                return other.schaltzustand == 0;
        }
    }
    return true;
}

CEntryWizard::Step CEntryWizard::AfterFunction() const {
    return IsQuinDateBound() ? Step::Time : Step::Days;
}

CEntryWizard::Step CEntryWizard::ShowImpulse() {
    // Only the first value is read back; the second label and value stay empty. The time and
    // one-date pages do the same.
    const PageAnswer answer = Ask(
        Step::Impulse, m_texts.Div(8) + m_summary, m_texts.Buttons(false),
        DateTimePage(DateTimeMode::Duration, {m_texts.Header("CLK2", "M1"), ""}, {m_impulse, {}}));
    switch (MoveOf<DateTimePage>(answer)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return Step::Mode;
        case PageMove::Next:
            break;
    }
    // The page keeps its value within the duration range.
    m_impulse = Duration(std::get<DateTimePage>(answer.page).Value(DateTimePage::kFirst));
    m_entry->impulsDauer = m_impulse;
    return AfterFunction();
}

CEntryWizard::Step CEntryWizard::ShowState() {
    // The two boxes are off and on in this order, and {!m_on, m_on} ticks exactly one, so reading
    // the second box alone is enough to know the state.
    const PageAnswer answer =
        Ask(Step::State, m_texts.Header("ALL", "M4") + m_summary, m_texts.Buttons(false),
            SwitchStatePage({m_editor.OffText(), m_editor.OnText()}, {!m_on, m_on}, true));
    switch (MoveOf<SwitchStatePage>(answer)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return IsPeriod() ? Step::Kind : Step::Mode;
        case PageMove::Next:
            break;
    }
    m_on = std::get<SwitchStatePage>(answer.page).IsChecked(SwitchStatePage::kSecond);
    m_entry->schaltzustand = m_on ? 1 : 0;
    m_stateLine = m_texts.StateLine(m_on);
    if (IsPeriod())
        return Step::Dates;
    return AfterFunction();
}

// Periods arrive from the state page, the range of a special day from the mode page; Back returns
// accordingly.
CEntryWizard::Step CEntryWizard::ShowDates() {
    const std::array<std::string, 2> labels =
        IsQuin() ? std::array<std::string, 2>{m_texts.Neu(28), m_texts.Neu(29)}
                 : std::array<std::string, 2>{m_editor.Texts().GetString("ALL", "21"),
                                              m_editor.Texts().GetString("ALL", "22")};
    // The flag given to Buttons is true just where Next finishes the wizard, here when no options
    // page follows.
    const PageAnswer answer = Ask(Step::Dates, m_texts.Div(3) + m_summary + m_stateLine,
                                  m_texts.Buttons(!HasOptionsPage()),
                                  DateTimePage(DateTimeMode::TwoDates, labels, m_dates));
    switch (MoveOf<DateTimePage>(answer)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return IsPeriod() ? Step::State : Step::Mode;
        case PageMove::Next:
            break;
    }
    const auto& page = std::get<DateTimePage>(answer.page);
    const DateTime from = DateOnly(page.Value(DateTimePage::kFirst));
    const DateTime to = DateOnly(page.Value(DateTimePage::kSecond));
    if (!from.IsValid() || !to.IsValid())
        return RefuseDate(Step::Dates);
    // Kept before the order is checked, so the user sees the refused dates again and can correct
    // them; the entry gets only a pair in order.
    m_dates = {from, to};
    if (EndsBeforeStart(from, to)) {
        m_port.ShowMessage(m_editor.Texts().GetString("NEU", "34"), MessageIcon::Warning);
        return Step::Dates;
    }
    m_entry->datumVon = from;
    m_entry->datumBis = to;
    return HasOptionsPage() ? Step::Options : Step::Finished;
}

// Returns the page it was given, so a caller can refuse and repeat in one statement. The callers
// have stored nothing by then, and the page comes again with its former date.
CEntryWizard::Step CEntryWizard::RefuseDate(Step page) {
    m_port.ShowMessage(m_editor.Texts().GetString("NEU", "35"), MessageIcon::Warning);
    return page;
}

CEntryWizard::Step CEntryWizard::ShowDays() {
    const int code = RunDayStep(m_port, m_texts, m_editor.State().zyklen, Caption(Step::Days),
                                m_summary, *m_entry);
    if (code == page_code::kCancel)
        return Step::Cancelled;
    if (code == page_code::kBack)
        return LastFunctionPage();
    m_dayText = m_texts.DayText(*m_entry);
    // Checked here because channels, mode and days are now all known; plain switching is not
    // checked. Refused days stay in the entry until the next accepted answer of the day page
    // overwrites them.
    if (m_editor.Family().checkConflict && m_entry->modus != modus::kSwitch &&
        !m_editor.CheckConflict(*m_entry, -1)) {
        // Back to the days, where the user can choose others, rather than losing the run.
        m_port.ShowMessage(m_editor.Texts().GetString("PROMPTS", "11"), MessageIcon::Warning);
        return Step::Days;
    }
    // The offset page shows the sun time: first a location the user chose.
    if (m_editor.Family().astro && m_entry->modus == modus::kAstro)
        return m_editor.EnsureLocation() ? Step::AstroOffset : Step::Days;
    return Step::Time;
}

// A night entry usually switches off late in the evening and on early in the morning.
DateTime CEntryWizard::ProposedTime() const {
    if (m_editor.Family().astro && m_entry->modus == modus::kNight)
        return DateTime::TimeOnDayZero(m_on ? 5 : 22, 0, 0);
    return DateTime::TimeOnDayZero(0, 0, 0);
}

CEntryWizard::Step CEntryWizard::ShowTime() {
    // A time given earlier wins over the proposal, so going back and forth does not lose it.
    const PageAnswer answer =
        Ask(Step::Time,
            m_texts.Div(7) + m_summary + m_stateLine + m_dayText +
                m_texts.FunctionLine(*m_entry, m_editor.State().zyklen),
            m_texts.Buttons(!IsQuinDateBound()),
            DateTimePage(DateTimeMode::Time, {m_texts.Header("ALL", "M5"), ""},
                         {m_time.value_or(ProposedTime()), {}}));
    switch (MoveOf<DateTimePage>(answer)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return BackFromTime();
        case PageMove::Next:
            break;
    }
    const DateTime time =
        TimeOfDay(std::get<DateTimePage>(answer.page).Value(DateTimePage::kFirst));
    if (!time.IsValid())
        return Step::Time;
    m_time = time;
    m_entry->uhrzeit = time;
    return IsQuinDateBound() ? Step::Date : Step::Finished;
}

// A date-bound entry has no day page: back goes to the page before the time.
CEntryWizard::Step CEntryWizard::BackFromTime() const {
    return IsQuinDateBound() ? LastFunctionPage() : Step::Days;
}

// The last page the switching function led through, as the mode page chose it: the impulse
// length, the switching state, or the mode page itself for a cycle.
CEntryWizard::Step CEntryWizard::LastFunctionPage() const {
    // Must agree with the switch in ShowMode: a mode that gets its own page there needs the
    // matching way back here.
    switch (m_entry->modus) {
        case modus::kImpulse:
            return Step::Impulse;
        case modus::kCycle:
        case modus::kSpecialDayRange:
            return Step::Mode;
        default:
            return Step::State;
    }
}

CEntryWizard::Step CEntryWizard::ShowDate() {
    const PageAnswer answer =
        Ask(Step::Date,
            m_texts.Div(3) + m_summary + m_stateLine + m_texts.TimeLine(m_entry->uhrzeit) +
                m_texts.FunctionLine(*m_entry, m_editor.State().zyklen),
            m_texts.Buttons(false),
            DateTimePage(DateTimeMode::OneDate, {m_texts.Neu(900), ""}, {m_date, {}}));
    switch (MoveOf<DateTimePage>(answer)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return Step::Time;
        case PageMove::Next:
            break;
    }
    const DateTime date = DateOnly(std::get<DateTimePage>(answer.page).Value(DateTimePage::kFirst));
    if (!date.IsValid())
        return RefuseDate(Step::Date);
    m_date = date;
    m_entry->datumVon = date;
    return Step::Options;
}

CEntryWizard::Step CEntryWizard::ShowAstroOffset() {
    // The sun time is computed on a copy, so the entry stays unchanged until the user confirms the
    // page.
    m_felder probe = *m_entry;
    m_editor.ComputeAstroTimes(probe);
    const std::string sun =
        m_editor.Texts().GetString("AST", m_entry->schaltzustand != 0 ? "10" : "9");
    const std::string block =
        sun + ": " + probe.astroZeit.Format("%H:%M") + m_summary + m_stateLine + m_dayText;
    const PageAnswer answer = Ask(Step::AstroOffset, block, m_texts.Buttons(true),
                                  AstroOffsetPage(m_texts.Neu(12), m_entry->astroOffset, true));
    // This page is confirmed with kOk, so MoveOf has to be told which code counts as next.
    switch (MoveOf<AstroOffsetPage>(answer, page_code::kOk)) {
        case PageMove::Cancel:
            return Step::Cancelled;
        case PageMove::Back:
            return Step::Days;
        case PageMove::Next:
            break;
    }
    m_entry->astroOffset = std::get<AstroOffsetPage>(answer.page).Value();
    // Computed again once the new offset is stored, so that the entry's times go with it.
    m_editor.ComputeAstroTimes(*m_entry);
    return Step::Finished;
}

CEntryWizard::Step CEntryWizard::ShowOptions() {
    // Tells the two ways in apart: from the single date or from the date range. It chooses the
    // prompt lines and the page to go back to.
    const bool dateBound = m_entry->art == art::kDate;
    std::string prompt =
        m_texts.Neu(25) + m_summary + m_stateLine + m_texts.DatesLine(*m_entry, !dateBound);
    if (dateBound)
        prompt += m_texts.FunctionLine(*m_entry, m_editor.State().zyklen);
    OptionsPage page(m_entry->art, m_texts.OptionLabels(), m_entry->zusatz);
    // The page decides whether the Easter box applies, so it is built before the prompt is
    // complete, and only then moved into the request.
    if (page.IsEnabled(OptionsPage::kEasterBox))
        prompt += m_texts.EasterNote(m_editor.State().bezugsJahr);
    const PageAnswer answer =
        Ask(Step::Options, std::move(prompt), m_texts.Buttons(true), std::move(page));
    const PageMove move = MoveOf<OptionsPage>(answer);
    if (move == PageMove::Cancel)
        return Step::Cancelled;
    // The ticks are kept on the way back too, so that the page shows them when it comes again.
    m_entry->zusatz = std::get<OptionsPage>(answer.page).Zusatz();
    if (move == PageMove::Back)
        return dateBound ? Step::Date : Step::Dates;
    return Step::Finished;
}

}  // namespace vorlan
