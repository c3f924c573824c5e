/*
 * Compiles the entries into one ordered record list per channel. Entries that take part on the
 * channel become `_SCData` records, are spread over groups by kind, mode and state, and the groups
 * are then appended to `state.kanalListen` in a fixed order. That order carries meaning, so
 * sorting is confined to a group or a section and must not run over sections appended earlier. The
 * short and full variants share the record builders but differ in groups, sorting and copied
 * fields.
 */
#include "project/channel_lists.h"

#include <array>

namespace vorlan {

namespace {

// `channel` indexes `kanal` unchecked and must lie in 0..kChannels-1.
bool TakesPartOnChannel(const m_felder& entry, int channel) {
    return entry.TakesPart() && entry.kanal[channel] != 0;
}

// Astro offset + 90 minutes as a time of day: offset -90 is 00:00, 0 is 01:30.
DateTime AstroVersatz(int astroOffset) {
    // The shift by 90 turns negative offsets into a valid time of day; 45 becomes 135 minutes,
    // which is 02:15. Offsets below -90 have no such time.
    const int minutes = astroOffset + 90;
    return DateTime::TimeOnDayZero(minutes / 60, minutes % 60, 0);
}

// The fields weekly and dated records both carry; no cycle yet.
_SCData SwitchingRecord(const m_felder& entry) {
    _SCData record;
    record.art = entry.art;
    record.modus = entry.modus;
    record.schaltzustand = entry.schaltzustand;
    record.uhrzeit = entry.uhrzeit;
    record.tage = entry.tage;
    // -1 marks a record without a cycle. CopyCycle replaces it only for an active cycle, and
    // AddCycle drops records that still carry it.
    record.zyklusNr = -1;
    return record;
}

// The fields every compiled weekly record carries.
_SCData WeeklyRecord(const m_felder& entry) {
    _SCData record = SwitchingRecord(entry);
    if (entry.modus == modus::kAstro)
        record.astroVersatz = AstroVersatz(entry.astroOffset);
    return record;
}

bool CycleEnabled(const CZyklus& zyklen, int zyklusNr) {
    // The range test comes first so that a number outside 0..3 never reaches the cycle table.
    return zyklusNr >= 0 && zyklusNr <= 3 && zyklen.IsActive(zyklusNr);
}

void CopyCycle(const m_felder& entry, const CZyklus& zyklen, _SCData& record) {
    if (!CycleEnabled(zyklen, entry.zyklusNr))
        return;
    record.zyklusNr = entry.zyklusNr;
    // Pulse and pause are dereferenced directly, which relies on the CycleEnabled test above.
    record.zyklusPuls = *zyklen.Pulse(entry.zyklusNr);
    record.zyklusPause = *zyklen.Pause(entry.zyklusNr);
}

// --- short variant -----------------------------------------------------------------------

void BuildShortList(const std::vector<m_felder>& entries, int channel, ProjectState& state) {
    CSCData astroOn, astroOff, nightOn, nightOff, otherOn, otherOff, periodsOff, periodsOn;
    for (const m_felder& entry : entries) {
        if (!TakesPartOnChannel(entry, channel))
            continue;
        // Periods carry only their dates and state here; they skip the weekly fields and the
        // grouping by mode.
        if (entry.art == art::kPeriod) {
            _SCData record;
            record.art = art::kPeriod;
            record.datumVon = entry.datumVon;
            record.datumBis = entry.datumBis;
            record.schaltzustand = entry.schaltzustand != 0 ? entry.schaltzustand : 0;
            (record.schaltzustand != 0 ? periodsOn : periodsOff).AddEntry(record);
            continue;
        }
        const _SCData record = WeeklyRecord(entry);
        const bool on = record.schaltzustand != 0;
        if (record.modus == modus::kAstro) {
            (on ? astroOn : astroOff).AddEntry(record);
        } else if (record.modus == modus::kNight) {
            (on ? nightOn : nightOff).AddEntry(record);
        } else {
            (on ? otherOn : otherOff).AddEntry(record);
            // One flag for the whole project: a single weekly record that is neither astro nor
            // night, on whichever channel, sets it.
            state.astroListeFlag = 1;
        }
    }
    CSCData& list = state.kanalListen[channel];
    // Each group is sorted on its own and the joined list is not sorted again, so this group order
    // is final. Night switching has OFF before ON, the other pairs ON before OFF.
    for (CSCData* group : {&astroOn, &nightOff, &nightOn, &astroOff, &otherOn, &otherOff}) {
        group->Sort(2);
        list.Append(*group);
    }
    // Periods are not sorted: they follow in entry order, OFF before ON.
    list.Append(periodsOff);
    list.Append(periodsOn);
}

// --- full variant ------------------------------------------------------------------------

// The groups one pool splits into.
struct Groups {
    CSCData astroOn, astroOff, switchOn, switchOff, impulse, range;
    std::array<CSCData, 4> cycle;

    // Cycle groups hold only records of a defined cycle; anything else has no group.
    void AddCycle(const _SCData& record) {
        // The test also guards the array index, as an undefined cycle arrives here as -1.
        if (record.zyklusNr >= 0 && record.zyklusNr <= 3)
            cycle[record.zyklusNr].AddEntry(record);
    }
    void AddSwitch(const _SCData& record) {
        (record.schaltzustand != 0 ? switchOn : switchOff).AddEntry(record);
    }
    void SortAll() {
        for (CSCData* group : {&astroOn, &astroOff, &switchOn, &switchOff})
            group->Sort(2);
        impulse.Sort(3);
        range.Sort(6);
        for (CSCData& group : cycle)
            group.Sort(2);
    }
    // switch OFF, impulse, switch ON, cycle 3, 2, 1, 0
    void AppendDated(CSCData& list) const {
        // Astro and range groups are left out: dated records never enter the astro groups, and
        // BuildFullList places the ranges itself.
        list.Append(switchOff);
        list.Append(impulse);
        list.Append(switchOn);
        for (int n = 3; n >= 0; --n)
            list.Append(cycle[n]);
    }
};

void AddWeekly(const _SCData& record, Groups& pool) {
    switch (record.modus) {
        case modus::kAstro:
            (record.schaltzustand != 0 ? pool.astroOn : pool.astroOff).AddEntry(record);
            break;
        case modus::kImpulse:
            pool.impulse.AddEntry(record);
            break;
        case modus::kCycle:
            pool.AddCycle(record);
            break;
        // Modes without a case of their own, night switching among them, are grouped by state like
        // plain switching. AddDated drops such modes instead.
        default:
            pool.AddSwitch(record);
            break;
    }
}

// Special days and date-bound entries; ranges exist only for special days.
void AddDated(const _SCData& record, Groups& pool, bool rangesAllowed) {
    switch (record.modus) {
        case modus::kSwitch:
            pool.AddSwitch(record);
            break;
        case modus::kImpulse:
            pool.impulse.AddEntry(record);
            break;
        case modus::kCycle:
            pool.AddCycle(record);
            break;
        case modus::kSpecialDayRange:
            // A range on a date-bound entry is dropped and gets no record in the list.
            if (rangesAllowed)
                pool.range.AddEntry(record);
            break;
        default:
            break;  // astro and night switching have no place on these days
    }
}

_SCData DatedRecord(const m_felder& entry, const CZyklus& zyklen) {
    _SCData record = SwitchingRecord(entry);
    record.datumVon = entry.datumVon;
    record.datumBis = entry.datumBis;
    record.impulsDauer = entry.impulsDauer;
    record.zusatz = entry.zusatz;
    // Unlike the weekly path, impulse length and cycle are copied whatever the mode; the mode
    // alone decides the group later.
    CopyCycle(entry, zyklen, record);
    return record;
}

_SCData PeriodRecord(const m_felder& entry) {
    _SCData record;
    record.art = art::kPeriod;
    record.schaltzustand = entry.schaltzustand != 0 ? entry.schaltzustand : 0;
    record.datumVon = entry.datumVon;
    record.datumBis = entry.datumBis;
    // `zusatz` has to be copied because BuildFullList reads its flag from the record to choose the
    // period group.
    record.zusatz = entry.zusatz;
    return record;
}

// `part` is a copy, so the caller's list keeps its order. The sort modes run one after the other
// in the order given, and only then is the part appended, which leaves the records already in
// `list` where they are.
void AppendSorted(CSCData& list, CSCData part, std::initializer_list<int> modes, int year) {
    for (int mode : modes)
        part.Sort(mode, year);
    list.Append(part);
}

void BuildFullList(const std::vector<m_felder>& entries, int channel, ProjectState& state) {
    Groups weekly, special, fixedDate, nthWeekday;
    // Periods by Easter-relative flag and by state, OFF first; sorted when assembled.
    std::array<std::array<CSCData, 2>, 2> periods;
    for (const m_felder& entry : entries) {
        if (!TakesPartOnChannel(entry, channel))
            continue;
        if (entry.art == art::kPeriod) {
            const _SCData record = PeriodRecord(entry);
            // The two comparisons serve as indices 0 or 1: an Easter-relative ON period goes to
            // periods[1][1], a plain OFF period to periods[0][0].
            periods[record.zusatz[1] != 0][record.schaltzustand != 0].AddEntry(record);
        } else if (entry.art == art::kDate) {
            const _SCData record = DatedRecord(entry, state.zyklen);
            AddDated(record, record.zusatz[2] == 1 ? nthWeekday : fixedDate, false);
        } else if (entry.art >= art::kFirstSpecialDay && entry.art <= art::kLastSpecialDay) {
            AddDated(DatedRecord(entry, state.zyklen), special, true);
        } else {
            // Every remaining kind is treated as weekly. WeeklyRecord leaves out impulse length
            // and cycle, so they are added here for the modes that use them.
            _SCData record = WeeklyRecord(entry);
            if (entry.modus == modus::kImpulse)
                record.impulsDauer = entry.impulsDauer;
            // If the cycle is not active the record keeps -1, and AddWeekly then discards it.
            if (entry.modus == modus::kCycle)
                CopyCycle(entry, state.zyklen, record);
            AddWeekly(record, weekly);
        }
    }
    for (Groups* pool : {&weekly, &special, &fixedDate, &nthWeekday})
        pool->SortAll();

    const int year = state.bezugsJahr;
    CSCData& list = state.kanalListen[channel];

    list.Append(weekly.astroOn);
    list.Append(weekly.switchOff);
    list.Append(weekly.impulse);
    list.Append(weekly.switchOn);
    list.Append(weekly.astroOff);
    for (int n = 3; n >= 0; --n)
        list.Append(weekly.cycle[n]);
    // At this point the list holds weekly records only. This sort must stay ahead of the sections
    // below, or it would mix dated records into the weekly ones.
    list.Sort(2);

    CSCData specialDays;
    // Ranges go in ahead of the other special days before the section is sorted as a whole.
    specialDays.Append(special.range);
    special.AppendDated(specialDays);
    AppendSorted(list, specialDays, {2, 6, 7, 8, 9, 10}, year);

    CSCData dates;
    fixedDate.AppendDated(dates);
    AppendSorted(list, dates, {2, 5}, year);

    CSCData weekdays;
    nthWeekday.AppendDated(weekdays);
    AppendSorted(list, weekdays, {2, 12, 13}, year);

    // Plain periods come first, then the Easter-relative ones. Each set is sorted by its own mode
    // and appended separately, so the two never mix.
    for (int easterRelative = 0; easterRelative < 2; ++easterRelative) {
        CSCData part;
        part.Append(periods[easterRelative][0]);
        part.Append(periods[easterRelative][1]);
        AppendSorted(list, part, {easterRelative == 0 ? 5 : 14}, year);
    }
}

}  // namespace

void BuildChannelLists(const std::vector<m_felder>& entries, ProjectState& state) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // The builders only append, so without clearing, a second call would double the records.
        state.kanalListen[channel].RemoveAll();
        if (state.modellFamilie == familie::kTalaAstro) {
            BuildShortList(entries, channel, state);
        } else {
            BuildFullList(entries, channel, state);
        }
    }
}

}  // namespace vorlan
