/*
 * Supplies the project file tests with a fixed location, a fixed reference date and ready-made
 * entries. Entry fills in the basics, AstroEntry adds sun times calculated from that location and
 * date, and SampleEntries uses both to return a new list on each call.
 */
#pragma once

// Entries of every kind and mode, for the project file tests.

#include <vector>

#include "project/entry.h"
#include "timecalc/astro.h"
#include "timecalc/location.h"

namespace vorlan::test {

// Together with the reference date this fixes the sun time of 16:28 that the opening test expects,
// so changing either one breaks that test.
inline Location SampleLocation() {
    return Location{50, 0, 'N', 8, 0, 'E', 1};
}

inline DateTime SampleReferenceDate() {
    return DateTime::FromDate(2011, 12, 21);
}

inline m_felder Entry(int art, int modus, std::array<std::uint8_t, 4> kanal) {
    m_felder e;
    e.belegt = 1;
    e.art = art;
    e.modus = modus;
    e.kanal = kanal;
    // Marks the entry as having no cycle. Fields not set here keep the defaults of m_felder.
    e.zyklusNr = -1;
    return e;
}

// An astro entry whose times are those of the sample location and reference date, as the
// program computes them when it opens a Tala astro project.
inline m_felder AstroEntry(std::uint8_t schaltzustand, int offset) {
    m_felder e = Entry(0, 3, {1, 0, 0, 0});
    e.schaltzustand = schaltzustand;
    e.astroOffset = offset;
    e.alleTage = 1;
    e.tage = {1, 1, 1, 1, 1, 1, 1};
    // The times are calculated, not written down, so that a recomputation for the same location
    // and date gives the same values. An entry with offset 30 switching ON gets 16:28 and 16:58.
    const SunTimes times = CAstroStuff().SunTime(schaltzustand != 0, SampleReferenceDate(), offset,
                                                 ToGeoPosition(SampleLocation()));
    e.astroZeit = times.sonnenzeit;
    e.uhrzeit = times.schaltzeit;
    return e;
}

// The weekly entry has to stay first, because tests pick it by index 0.
inline std::vector<m_felder> SampleEntries() {
    std::vector<m_felder> entries;

    m_felder weekly = Entry(0, 0, {1, 0, 0, 0});
    weekly.schaltzustand = 1;
    weekly.uhrzeit = DateTime::TimeOnDayZero(6, 30, 0);
    weekly.tage = {1, 1, 1, 1, 1, 0, 0};
    entries.push_back(weekly);

    m_felder impulse = Entry(0, 1, {0, 1, 0, 0});
    impulse.schaltzustand = 1;
    impulse.uhrzeit = DateTime::TimeOnDayZero(12, 0, 0);
    impulse.impulsDauer = DateTime::TimeOnDayZero(0, 5, 30);
    impulse.tage = {0, 0, 0, 0, 0, 1, 1};
    entries.push_back(impulse);

    m_felder cycle = Entry(0, 2, {1, 0, 1, 0});
    cycle.schaltzustand = 1;
    // Counts from zero, so this is the second cycle.
    cycle.zyklusNr = 1;
    cycle.uhrzeit = DateTime::TimeOnDayZero(8, 15, 0);
    cycle.tage = {0, 0, 1, 0, 0, 0, 0};
    entries.push_back(cycle);

    // One astro entry for each switching state, with a positive and a negative offset.
    entries.push_back(AstroEntry(1, 30));
    entries.push_back(AstroEntry(0, -15));

    m_felder night = Entry(0, 5, {0, 1, 0, 0});
    night.uhrzeit = DateTime::TimeOnDayZero(23, 0, 0);
    night.tage = {1, 0, 0, 0, 0, 0, 0};
    entries.push_back(night);

    // The single period in the list, so the Tala rule of one period per channel takes no channel
    // away from it.
    m_felder period = Entry(1, 0, {1, 1, 0, 0});
    period.datumVon = DateTime::FromDate(2024, 7, 1);
    period.datumBis = DateTime::FromDate(2024, 8, 15);
    period.zusatz = {0, 1, 0};
    entries.push_back(period);

    // A single day: datumVon is set and datumBis keeps its default.
    m_felder date = Entry(2, 0, {0, 0, 0, 1});
    date.schaltzustand = 1;
    date.uhrzeit = DateTime::TimeOnDayZero(18, 45, 0);
    date.datumVon = DateTime::FromDate(2024, 12, 24);
    date.zusatz = {0, 0, 1};
    entries.push_back(date);

    m_felder special = Entry(7, 4, {1, 0, 0, 0});
    special.datumVon = DateTime::FromDate(2024, 3, 29);
    special.datumBis = DateTime::FromDate(2024, 4, 1);
    special.zusatz = {1, 0, 0};
    entries.push_back(special);

    m_felder marked = Entry(0, 2, {0, 0, 1, 0});
    marked.geloescht = 1;
    marked.belegt = 0;
    marked.zyklusNr = 3;
    // An invalid status next to a value that isn't zero, so both parts of the time have to be
    // stored.
    marked.uhrzeit = DateTime(0.25, DateTime::invalid);
    entries.push_back(marked);
    return entries;
}

}  // namespace vorlan::test
