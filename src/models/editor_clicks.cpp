/*
 * Applies the user's clicks, combo choices and check boxes to the entries. The entry points test
 * row and mask first, so the helpers index without checks. A change that may collide is made on a
 * copy, `probe`, and stored after CheckConflict accepts it, so a refusal leaves the entry as it
 * was. After storing, channel bookkeeping and the row's mask are brought up to date before Changed
 * shows the row, and UserEdited tells the listener.
 */
#include "models/clock_editor.h"

#include <algorithm>

#include "models/entry_dates.h"
#include "models/undo_steps.h"
#include "timecalc/astro.h"

namespace vorlan {

namespace {

// Lets CheckDay refuse to clear the last ticked day: with Monday alone set, asking about Monday
// returns false.
bool AnyDayBut(const m_felder& entry, std::size_t day) {
    for (std::size_t d = 0; d < entry.tage.size(); ++d) {
        if (d != day && entry.tage[d] != 0)
            return true;
    }
    return false;
}

// The same test for channels, used by CheckChannel before it clears one.
bool AnyChannelBut(const m_felder& entry, std::size_t channel) {
    for (std::size_t k = 0; k < entry.kanal.size(); ++k) {
        if (k != channel && entry.kanal[k] != 0)
            return true;
    }
    return false;
}

// Whether two values read the same in a picker of `mode`: the day and month of a date, the
// minutes and seconds of a length, the time of day of a time.
bool ShownAlike(const DateTime& a, const DateTime& b, PickerMode mode) {
    // With an invalid stored value, a valid pick must count as an edit, so the two are never
    // called alike.
    if (!a.IsValid() || !b.IsValid())
        return false;
    switch (mode) {
        case PickerMode::DayMonth:
            // The year is compared too, so the same day and month in another year is an edit.
            return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
        case PickerMode::MinuteSecond:
            // The hour is left out because a length is stored with hour 0 and the picker's hour is
            // dropped.
            return a.Minute() == b.Minute() && a.Second() == b.Second();
        default:
            return a.Hour() == b.Hour() && a.Minute() == b.Minute() && a.Second() == b.Second();
    }
}

}  // namespace

void CClockEditor::Changed(int row) {
    // Shows the row again but does not notify the listener; UserEdited does that separately.
    ShowRow(row);
}

void CClockEditor::UserEdited(int nameKey) const {
    // The listener is optional. `nameKey` is the text key that names the edit.
    if (m_changes)
        m_changes->Changed({ChangeOrigin::Edit, nameKey});
}

ClickResult CClockEditor::OnCellClick(int row, int column) {
    if (row < 0 || row >= RowCount())
        return ClickResult::Nothing;
    // The selection moves before the mask test, so a click on an unused cell still selects its
    // row.
    m_selection = row;
    if (!InMask(row, column))
        return ClickResult::Nothing;
    const m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    bool edited = false;
    switch (Column(column).kind) {
        case ColumnKind::Kind:
            // In families that reserve channels for periods, the kind list stays shut while all
            // channels are taken.
            if (m_family.periodChannels && m_allChannelsTaken)
                return ClickResult::Nothing;
            return ClickResult::OpenCombo;
        case ColumnKind::Mode:
            return RowModeItems(row).empty() ? ClickResult::Nothing : ClickResult::OpenCombo;
        case ColumnKind::State:
            edited = ToggleState(row);
            break;
        case ColumnKind::Time:
            // An astro entry's time is computed, never typed.
            if (entry.modus != modus::kAstro)
                edited = EditDateTime(row, ColumnKind::Time);
            break;
        case ColumnKind::DateFrom:
        case ColumnKind::DateTo:
        case ColumnKind::Impulse:
            edited = EditDateTime(row, Column(column).kind);
            break;
        case ColumnKind::AstroOffset:
            edited = EditAstroOffset(row);
            break;
        default:
            break;
    }
    // The helpers return false for a cancelled, refused or unchanged value, and such a click is
    // not reported as an edit.
    if (!edited)
        return ClickResult::Nothing;
    UserEdited(undo_text::kEditEntry);
    return ClickResult::Edited;
}

bool CClockEditor::ToggleState(int row) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    m_felder probe = entry;
    probe.schaltzustand = entry.schaltzustand != 0 ? 0 : 1;
    // Of all modes, just astro and night are tested for a conflict when the state flips.
    const bool checked = entry.modus == modus::kAstro || entry.modus == modus::kNight;
    if (m_family.checkConflict && checked && !CheckConflict(probe, row))
        return false;
    // Done on the copy, so that the new state and its sun times are stored together.
    if (m_family.astro && probe.modus == modus::kAstro && probe.art != art::kPeriod)
        ComputeAstroTimes(probe);
    entry = probe;
    Changed(row);
    return true;
}

// One routine for four fields: the first switch picks the target field, the picker mode and the
// cell, and the second writes the result back in the form that field is stored in. The entry is
// written last, so each early return leaves it untouched.
bool CClockEditor::EditDateTime(int row, ColumnKind kind) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    DateTimeRequest request;
    // The switch below fills in the column. Its numbers 4, 5, 6 and 15 must match the table's
    // column layout.
    request.cell = {row, -1};
    DateTime* field = nullptr;
    switch (kind) {
        case ColumnKind::Time:
            request.mode = PickerMode::Time;
            field = &entry.uhrzeit;
            request.cell.column = 4;
            break;
        case ColumnKind::DateFrom:
            request.mode = PickerMode::DayMonth;
            // A date entry has one date, a period its first day.
            request.text = m_texts.GetString("NEU", entry.art == art::kDate ? "900" : "28");
            field = &entry.datumVon;
            request.cell.column = 5;
            break;
        case ColumnKind::DateTo:
            request.mode = PickerMode::DayMonth;
            request.text = m_texts.GetString("NEU", "29");
            field = &entry.datumBis;
            request.cell.column = 6;
            break;
        // Impulse is the one remaining kind that OnCellClick sends here.
        default:
            request.mode = PickerMode::MinuteSecond;
            field = &entry.impulsDauer;
            request.cell.column = 15;
            break;
    }
    // Must follow the switch, as `field` is null until then.
    request.start = *field;
    // An empty result means the user cancelled, which needs no message. An invalid date does get
    // one.
    const std::optional<DateTime> picked = m_port.AskDateTime(request);
    if (!picked)
        return false;
    if (!picked->IsValid()) {
        m_port.ShowMessage(m_texts.GetString("NEU", "35"), MessageIcon::Warning);
        return false;
    }
    // The value the picker shows again is no edit, whatever day the stored one is carried on.
    if (ShownAlike(*picked, *field, request.mode))
        return false;
    // Each kind of field keeps the day its values are carried on.
    switch (request.mode) {
        case PickerMode::DayMonth: {
            // Rebuilding the date drops any time of day the picker returned, so stored dates can
            // be compared by day.
            const DateTime date =
                DateTime::FromDate(picked->Year(), picked->Month(), picked->Day());
            const bool isFrom = kind == ColumnKind::DateFrom;
            // The new date is tested against the stored other end. With an end of 01.05, a new
            // start of 10.05 is refused. Entries that do not use an end date skip the test.
            if (UsesDateTo(entry) &&
                EndsBeforeStart(isFrom ? date : entry.datumVon, isFrom ? entry.datumBis : date)) {
                m_port.ShowMessage(m_texts.GetString("NEU", "34"), MessageIcon::Warning);
                return false;
            }
            *field = date;
            break;
        }
        case PickerMode::MinuteSecond:
            *field = DateTime::TimeOn1970(0, picked->Minute(), picked->Second());
            break;
        default:
            *field = DateTime::TimeOnDayZero(picked->Hour(), picked->Minute(), picked->Second());
            break;
    }
    Changed(row);
    return true;
}

bool CClockEditor::EditAstroOffset(int row) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    AstroOffsetRequest request;
    request.start = entry.astroOffset;
    request.caption = m_texts.GetString("AST", "8");
    request.line = m_texts.GetString("NEU", "12");
    request.okText = m_texts.GetString("ALL", "1");
    request.cancelText = m_texts.GetString("ALL", "2");
    request.cell = {row, 15};
    const std::optional<int> offset = m_port.AskAstroOffset(request);
    // An offset outside -90 to 90 is dropped without a message, like a cancelled or unchanged one.
    if (!offset || *offset == entry.astroOffset || *offset < -90 || *offset > 90)
        return false;
    entry.astroOffset = *offset;
    // The time is worked out from the unshifted astroZeit, so offsets do not add up: changing 10
    // to 20 shifts by 20, not 30.
    entry.uhrzeit = CAstroStuff().ApplyAstroOffset(entry.astroZeit, *offset);
    Changed(row);
    return true;
}

void CClockEditor::OnComboSelect(int row, int column, int index) {
    // An unused cell is refused here, so a late choice cannot change a field the entry does not
    // use.
    if (row < 0 || row >= RowCount() || !InMask(row, column))
        return;
    const ColumnKind kind = Column(column).kind;
    if (kind == ColumnKind::Kind)
        ChangeKind(row, index);
    else if (kind == ColumnKind::Mode)
        ChangeMode(row, index);
    UserEdited(undo_text::kEditEntry);
}

void CClockEditor::ChangeKind(int row, int index) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    // The index in the kind list is the `art` value itself, so the order of m_kindTexts must
    // follow those constants.
    if (index < 0 || index >= static_cast<int>(m_kindTexts.size()) || index == entry.art)
        return;
    m_felder probe = entry;
    probe.art = index;
    // -1 stands for no cycle. A deleted mark survives a change to weekly, and any other kind
    // clears it.
    probe.zyklusNr = -1;
    if (index != art::kWeekly)
        probe.geloescht = 0;
    const bool wasPeriod = entry.art == art::kPeriod;
    // Conflicts are tested here for a change to a period and for no other kind. HasPeriodChannel
    // is asked first and ends the change without a message from this method.
    if (m_family.periodChannels && index == art::kPeriod) {
        if (HasPeriodChannel(entry))
            return;
        if (m_family.checkConflict && !CheckConflict(probe, row))
            return;
    }
    // The old kind was read into wasPeriod beforehand, as it is lost here. Then the entry's
    // channels are reserved if it became a period, or released if it stopped being one.
    entry = probe;
    if (m_family.periodChannels && index == art::kPeriod)
        SetPeriodChannels(entry, true);
    else if (m_family.periodChannels && wasPeriod)
        SetPeriodChannels(entry, false);
    // Kind and mode decide which columns are used, so the mask must be renewed before the row is
    // shown.
    m_masks[static_cast<std::size_t>(row)] = m_family.RowMask(entry.art, entry.modus, Channels());
    Changed(row);
    HintGivenDates(entry);
}

void CClockEditor::HintGivenDates(m_felder& entry) {
    // The message appears if dates had to be filled in, which uses the reference year.
    if (GiveMissingDates(entry, m_state.bezugsJahr))
        m_port.ShowMessage(m_texts.GetString("NEU", "33"), MessageIcon::Information);
}

void CClockEditor::ChangeMode(int row, int index) {
    // The list has to be built from the entry as it stands, before its kind changes, because that
    // is the list the user chose from.
    const std::vector<ModeItem> items = RowModeItems(row);
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const ModeItem& item = items[static_cast<std::size_t>(index)];
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    m_felder probe = entry;
    // A period has no mode, so choosing one turns it into a weekly entry even in families that
    // otherwise keep the kind.
    if (!m_family.modeChoiceKeepsKind || entry.art == art::kPeriod)
        probe.art = art::kWeekly;
    // Choosing a mode also takes back a deletion. On a deleted entry the same mode therefore still
    // counts as a change.
    probe.geloescht = 0;
    probe.modus = item.modus;
    // Cycle items share one mode and differ in their number, so both are copied.
    probe.zyklusNr = item.zyklusNr;
    if (probe == entry)
        return;
    if (m_family.checkConflict && !CheckConflict(probe, row))
        return;
    // An entry that just became astro shows the sun time of the reference date at once, for a
    // location the user chose.
    if (m_family.astro && probe.modus == modus::kAstro) {
        // Without a location the change is dropped whole, as nothing has been stored yet.
        if (!EnsureLocation())
            return;
        ComputeAstroTimes(probe);
    }
    // Read before the entry is overwritten; otherwise the channels a former period had reserved
    // would stay reserved.
    const bool wasPeriod = entry.art == art::kPeriod;
    entry = probe;
    if (m_family.periodChannels && wasPeriod)
        SetPeriodChannels(entry, false);
    m_masks[static_cast<std::size_t>(row)] = m_family.RowMask(entry.art, entry.modus, Channels());
    Changed(row);
    HintGivenDates(entry);
}

void CClockEditor::OnCheckBox(int row, int column, bool checked) {
    if (row < 0 || row >= RowCount() || !InMask(row, column))
        return;
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    if (entry.geloescht != 0)
        return;
    const ColumnInfo info = Column(column);
    switch (info.kind) {
        case ColumnKind::Active:
            // Switching an entry on or off runs no conflict test.
            entry.belegt = checked ? 1 : 0;
            Changed(row);
            break;
        case ColumnKind::AllDays:
            CheckAllDays(row, checked);
            break;
        case ColumnKind::Day:
            CheckDay(row, info.index, checked);
            break;
        case ColumnKind::Channel:
            CheckChannel(row, info.index, checked);
            break;
        case ColumnKind::Zusatz:
            CheckZusatz(row, info.index, checked);
            break;
        default:
            break;
    }
    UserEdited(undo_text::kEditEntry);
}

// Clearing the all-days box clears the days as well, so that the user sees it took effect and
// chooses the days one by one; Monday stays, as a weekly entry keeps at least one day.
void CClockEditor::CheckAllDays(int row, bool checked) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    m_felder probe = entry;
    probe.alleTage = checked ? 1 : 0;
    if (checked)
        probe.tage.fill(1);
    else if (entry.alleTage != 0)
        probe.tage = {1, 0, 0, 0, 0, 0, 0};
    // Clearing a box that was already clear changes nothing and ends here.
    if (probe == entry)
        return;
    // Ticking adds days and can collide with other entries. Clearing can only take days away, so
    // it is not tested.
    if (checked && m_family.checkConflict && !CheckConflict(probe, row))
        return;
    entry = probe;
    Changed(row);
}

void CClockEditor::CheckDay(int row, int day, bool checked) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    const auto d = static_cast<std::size_t>(day);
    // A day is tested for conflicts when added and not when removed.
    if (checked) {
        if (entry.tage[d] != 0)
            return;
        m_felder probe = entry;
        probe.tage[d] = 1;
        if (m_family.checkConflict && !CheckConflict(probe, row))
            return;
        entry = probe;
    } else {
        // A weekly entry keeps at least one day.
        if (entry.tage[d] == 0 || !AnyDayBut(entry, d))
            return;
        entry.tage[d] = 0;
        // With one day gone the entry no longer covers all days. If the flag stayed, EntryText
        // would still leave out the single days.
        entry.alleTage = 0;
    }
    Changed(row);
}

void CClockEditor::CheckChannel(int row, int channel, bool checked) {
    if (channel >= Channels())
        return;
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    const auto k = static_cast<std::size_t>(channel);
    const bool period = m_family.periodChannels && entry.art == art::kPeriod;
    // A channel for which WriteBox is false costs no place.
    const int place = WriteBox(channel) ? 1 : 0;
    if (checked) {
        if (entry.kanal[k] != 0)
            return;
        // With no place left, a channel that costs one is refused (0 < 1), while one that costs
        // none still passes (0 < 0 is false).
        if (m_state.maxPlaetze - m_state.belegtePlaetze < place) {
            m_port.ShowMessage(m_texts.GetString("ALL", "20"), MessageIcon::Warning);
            return;
        }
        // A channel belongs to one period at most, and m_periodChannels records which are taken.
        if (period && m_periodChannels[k])
            return;
        m_felder probe = entry;
        probe.kanal[k] = 1;
        if (m_family.checkConflict && !CheckConflict(probe, row))
            return;
        entry = probe;
        // Counted after the last possible refusal, so belegtePlaetze stays in step with the ticked
        // channels. Clearing gives back the same `place`.
        m_state.belegtePlaetze += place;
        if (period) {
            m_periodChannels[k] = true;
            UpdateAllChannelsTaken();
        }
    } else {
        // An entry keeps at least one channel.
        if (entry.kanal[k] == 0 || !AnyChannelBut(entry, k))
            return;
        entry.kanal[k] = 0;
        m_state.belegtePlaetze -= place;
        if (period) {
            m_periodChannels[k] = false;
            // The kind list depends on this flag, so it is renewed whenever a period gains or
            // loses a channel.
            UpdateAllChannelsTaken();
        }
    }
    Changed(row);
}

void CClockEditor::CheckZusatz(int row, int option, bool checked) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    const auto o = static_cast<std::size_t>(option);
    entry.zusatz[o] = checked ? 1 : 0;
    // Ticking one option clears the others under this rule. Clearing an option leaves the rest
    // alone, so none may remain ticked.
    if (checked && m_family.zusatzRule == ZusatzRule::AllExclusive) {
        for (std::size_t other = 0; other < entry.zusatz.size(); ++other) {
            if (other != o)
                entry.zusatz[other] = 0;
        }
    } else if (checked && m_family.zusatzRule == ZusatzRule::FirstTwoExclusive && o < 2) {
        // Options 0 and 1 exclude each other, and 1 - o is the partner. The test o < 2 keeps later
        // options independent and the index in range.
        entry.zusatz[1 - o] = 0;
    }
    Changed(row);
}

}  // namespace vorlan
