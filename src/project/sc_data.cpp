/*
 * Orders a channel's compiled entries by one criterion per call. Sort passes over neighbouring
 * records and asks SortsBefore, which picks the comparison for the mode; an unknown mode exchanges
 * nothing. Records that compare as equal are not exchanged, so with a plain key such as mode 2 or
 * 6 the order left by an earlier sort survives among equals, and the sequence of calls matters.
 */
#include "project/sc_data.h"

#include <utility>

#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

bool EarlierTimeOfDay(const DateTime& a, const DateTime& b) {
    if (a.Hour() != b.Hour())
        return a.Hour() < b.Hour();
    return a.Minute() < b.Minute();
}

bool EarlierDayMonth(const DateTime& a, const DateTime& b) {
    if (a.Month() != b.Month())
        return a.Month() < b.Month();
    return a.Day() < b.Day();
}

// Compares minutes, then seconds; the hour takes no part.
bool ShorterImpulse(const DateTime& a, const DateTime& b) {
    if (a.Minute() != b.Minute())
        return a.Minute() < b.Minute();
    return a.Second() < b.Second();
}

// Mode 13: the n-th weekday rule of two dates moved into the reference year, compared only
// when both fall into the same month.
bool EarlierWeekdayOccurrence(const DateTime& next, const DateTime& current, int bezugsJahr) {
    // The weekday of a day and month shifts with the year, so both dates are rebuilt in the
    // reference year first.
    const DateTime a = DateTime::FromDate(bezugsJahr, next.Month(), next.Day());
    const DateTime b = DateTime::FromDate(bezugsJahr, current.Month(), current.Day());
    if (a.Month() != b.Month())
        return false;
    const CMyDateTimeTools tools;
    const int na = tools.WeekdayOccurrence(a);
    const int nb = tools.WeekdayOccurrence(b);
    if (na != nb)
        return na < nb;
    // In June 2023, Thursday the 1st and Monday the 5th are both first occurrences, so the 5th
    // sorts ahead of the 1st.
    return tools.WeekdayMondayBased(a) < tools.WeekdayMondayBased(b);
}

// Limits modes 8 to 10 to pairs of one art with modus 4. Any other pair is not exchanged, so such
// a record also keeps the records on either side of it apart.
bool BothRange(const _SCData& next, const _SCData& current) {
    return next.art == current.art && next.modus == 4 && current.modus == 4;
}

}  // namespace

bool SortsBefore(const _SCData& next, const _SCData& current, int mode, int bezugsJahr) {
    switch (mode) {
        case 1:
            return next.schaltzustand == 0 && current.schaltzustand == 1;
        case 2:
            return EarlierTimeOfDay(next.uhrzeit, current.uhrzeit);
        case 3:
            return ShorterImpulse(next.impulsDauer, current.impulsDauer);
        case 4:
            // Descending, unlike the other number keys: the higher zyklusNr comes first and the
            // default of -1 ends up behind the valid numbers.
            return next.zyklusNr > current.zyklusNr;
        case 5:
        case 14:
            return EarlierDayMonth(next.datumVon, current.datumVon);
        case 6:
            return next.art < current.art;
        case 7:
            // Moves modus 4 forward only past neighbours of the same art, so entries of one art
            // must already stand together for this to reach all of them.
            return next.art == current.art && next.modus == 4 && current.modus != 4;
        case 8:
            return BothRange(next, current) && next.zusatz[1] == 0 && current.zusatz[1] == 1;
        case 9:
            return BothRange(next, current) && next.zusatz[1] == 0 && current.zusatz[1] == 0 &&
                   EarlierDayMonth(next.datumVon, current.datumVon);
        case 10:
            // Unlike mode 9 this compares the full date value, year included; a pair with an
            // invalid date stays as it is.
            return BothRange(next, current) && next.zusatz[1] == 1 && current.zusatz[1] == 1 &&
                   next.datumVon.IsValid() && current.datumVon.IsValid() &&
                   next.datumVon.Value() < current.datumVon.Value();
        case 12:
            return next.datumVon.Month() < current.datumVon.Month();
        case 13:
            return EarlierWeekdayOccurrence(next.datumVon, current.datumVon, bezugsJahr);
        default:
            return false;
    }
}

void CSCData::Append(const CSCData& other) {
    // A vector may not insert a range of its own elements, so the other list must not be this one.
    m_list.insert(m_list.end(), other.m_list.begin(), other.m_list.end());
}

void CSCData::Sort(int mode, int bezugsJahr) {
    // Every mode is asymmetric (never both a before b and b before a), so each exchange
    // removes one out-of-order pair and the passes end.
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        // Written as i + 1 < size because size() - 1 would wrap around on an empty list. With art
        // values 3, 1, 2 in mode 6 the first pass gives 1, 2, 3 and the second exchanges nothing
        // and ends the loop.
        for (std::size_t i = 0; i + 1 < m_list.size(); ++i) {
            if (SortsBefore(m_list[i + 1], m_list[i], mode, bezugsJahr)) {
                std::swap(m_list[i], m_list[i + 1]);
                exchanged = true;
            }
        }
    }
}

std::optional<_SCData> CSCData::At(std::size_t index) const {
    if (index >= m_list.size())
        return std::nullopt;
    return m_list[index];
}

}  // namespace vorlan
