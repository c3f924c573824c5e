/*
 * Turns the five bytes of a record back into an editable entry. The type in R0 picks one decoder,
 * which collects values whose bits are spread over several bytes and, where the record carries a
 * function, passes it through FunctionOf and ApplyFunction. The same bit means different things in
 * different types and modes, so a mask holds only inside its own decoder. The context supplies the
 * year for Easter and n-th weekday dates, and the date and place for astro times.
 */
#include "datakey/record_codec.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

int Low(std::uint8_t byte) {
    return byte & 0x0F;
}
int High(std::uint8_t byte) {
    return byte >> 4;
}
int Bit(int value, int bit) {
    return (value >> bit) & 1;
}

// The leap year gives 29 February an index of its own: 59, with 1 March at 60.
DateTime DayOf2004(int dayIndex) {
    return CMyDateTimeTools().AddDays(DateTime::FromDate(2004, 1, 1), dayIndex);
}

DateTime EasterOf(int year) {
    const DayMonth easter = CMyDateTimeTools().EasterSunday(year);
    return DateTime::FromDate(year, easter.month, easter.day);
}

// At most one of the three is set, and the earliest true argument wins.
void SetZusatz(m_felder& entry, bool first, bool second, bool third) {
    if (first) {
        entry.zusatz = {1, 0, 0};
    } else if (second) {
        entry.zusatz = {0, 1, 0};
    } else if (third) {
        entry.zusatz = {0, 0, 1};
    } else {
        entry.zusatz = {0, 0, 0};
    }
}

void DecodeWeekdays(const Record& r, m_felder& entry) {
    bool all = true;
    for (int day = 0; day < 4; ++day)
        entry.tage[day] = static_cast<std::uint8_t>(Bit(High(r[2]), day));
    for (int day = 4; day < 7; ++day) {
        entry.tage[day] = static_cast<std::uint8_t>(Bit(Low(r[3]), day - 4));
    }
    for (std::uint8_t flag : entry.tage)
        all = all && flag != 0;
    entry.alleTage = all ? 1 : 0;
}

// Records of types 0 to 12 carry the time's bits 8-10 in R2's low nibble; bit 3 there is a
// flag of its own in the records that use it.
DateTime TimeOfDay(const Record& r) {
    // Three high bits are enough for 23:59: 1439 is 5 * 256 + 159.
    return CMyDateTimeTools().MinutesToTime(r[1] + 256 * (Low(r[2]) & 0x07));
}

enum class Function { Switch, Cycle, Impulse };

Function FunctionOf(const Record& r) {
    // An impulse keeps its seconds divided by 16 here. The longest, 59:59, gives 3599 / 16 = 224
    // (0xE0), so a high nibble of 0xF is free to mark the other functions.
    if (High(r[4]) != 0xF)
        return Function::Impulse;
    return Bit(Low(r[4]), 2) != 0 ? Function::Switch : Function::Cycle;
}

void ApplyFunction(Function function, const Record& r, m_felder& entry) {
    switch (function) {
        case Function::Switch:
            entry.modus = modus::kSwitch;
            entry.schaltzustand = static_cast<std::uint8_t>(Bit(Low(r[4]), 3));
            break;
        case Function::Cycle:
            entry.modus = modus::kCycle;
            entry.zyklusNr = Low(r[4]) & 0x03;
            entry.schaltzustand = 1;
            break;
        case Function::Impulse:
            entry.modus = modus::kImpulse;
            entry.impulsDauer = CMyDateTimeTools().SecondsToTime(High(r[3]) | (r[4] << 4));
            entry.schaltzustand = 1;
            break;
    }
}

void DecodePeriodDates(const Record& r, int bezugsJahr, m_felder& entry) {
    const CMyDateTimeTools tools;
    // Bit 7 of R3 selects the Easter form. Its numbers are stored with 366 added so that days
    // before Easter stay positive: R1 = 0x6C with 1 in R2's low nibble is 364, two days before
    // Easter Sunday.
    if (Bit(r[3], 7) != 0) {
        const DateTime easter = EasterOf(bezugsJahr);
        entry.datumVon = tools.AddDays(easter, r[1] + 256 * (Low(r[2]) & 0x03) - 366);
        entry.datumBis = tools.AddDays(easter, High(r[2]) + 16 * (r[3] & 0x3F) - 366);
    } else {
        entry.datumVon = DayOf2004(r[1] + 256 * (Low(r[2]) & 0x01));
        entry.datumBis = DayOf2004(High(r[2]) + 16 * r[3]);
    }
    SetZusatz(entry, Bit(r[0], 6) != 0, Bit(r[3], 7) != 0, false);
}

void DecodeAstro(const Record& r, const DecodeContext& context, m_felder& entry) {
    entry.modus = modus::kAstro;
    // The offset is stored with 90 added, so 60 in R1 means -30.
    entry.astroOffset = r[1] - 90;
    entry.astroReserve = 0;
    entry.schaltzustand = static_cast<std::uint8_t>(Bit(Low(r[4]), 3));
    // The state has to be decoded before this call, which takes it as an argument. Both times are
    // computed here because the record holds only the offset.
    const SunTimes times = CAstroStuff().SunTime(
        entry.schaltzustand != 0, context.astroReferenceDate, entry.astroOffset, context.position);
    entry.uhrzeit = times.schaltzeit;
    entry.astroZeit = times.sonnenzeit;
}

void DecodeWeekly(const Record& r, const DecodeContext& context, m_felder& entry) {
    const bool night = Bit(r[0], 7) != 0;
    entry.art = art::kWeekly;
    DecodeWeekdays(r, entry);
    // Night records can have bit 3 of R2 set too, so R0's bit 7 must rule them out before this is
    // read as astro.
    if (Low(r[2]) >= 8 && !night) {
        DecodeAstro(r, context, entry);
        return;
    }
    entry.uhrzeit = TimeOfDay(r);
    const Function function = FunctionOf(r);
    ApplyFunction(function, r, entry);
    if (function == Function::Switch && night)
        entry.modus = modus::kNight;
}

void DecodeSpecialDay(const Record& r, int bezugsJahr, m_felder& entry) {
    entry.art = RecordType(r) + 2;
    entry.uhrzeit = TimeOfDay(r);
    DecodeWeekdays(r, entry);
    const Function function = FunctionOf(r);
    // A range has 0xF0 in R4, which FunctionOf reports as a cycle, so R0's bit 7 is what separates
    // the two.
    if (function == Function::Cycle && Bit(r[0], 7) != 0) {
        entry.modus = modus::kSpecialDayRange;
        entry.schaltzustand = 1;
        DecodePeriodDates(r, bezugsJahr, entry);
        return;
    }
    ApplyFunction(function, r, entry);
}

void DecodeFixedDate(const Record& r, m_felder& entry) {
    entry.art = art::kDate;
    entry.uhrzeit = CMyDateTimeTools().MinutesToTime(r[1] + 256 * Low(r[2]));
    // The nine bits of the day index lie in three bytes: 31 December is 365 = 13 + 16 * 6 + 256.
    entry.datumVon = DayOf2004(High(r[2]) + 16 * Low(r[3]) + 256 * Bit(r[0], 7));
    ApplyFunction(FunctionOf(r), r, entry);
    SetZusatz(entry, Bit(r[0], 6) != 0, false, false);
}

void DecodeNthWeekday(const Record& r, int bezugsJahr, m_felder& entry) {
    entry.art = art::kDate;
    entry.uhrzeit = TimeOfDay(r);
    // The weekday's three bits fill gaps in R0, R2 and R3; for 6 the first is 0 and the other two
    // are 1.
    const int weekday = Bit(r[0], 7) + 2 * Bit(r[2], 3) + 4 * Bit(r[3], 3);
    entry.datumVon =
        CMyDateTimeTools().NthWeekdayOfMonth(bezugsJahr, High(r[2]), weekday, Low(r[3]) & 0x07);
    ApplyFunction(FunctionOf(r), r, entry);
    SetZusatz(entry, Bit(r[0], 6) != 0, false, true);
}

void DecodePeriod(const Record& r, int bezugsJahr, m_felder& entry) {
    entry.art = art::kPeriod;
    entry.modus = modus::kSwitch;
    entry.schaltzustand = static_cast<std::uint8_t>(Bit(Low(r[4]), 3));
    DecodePeriodDates(r, bezugsJahr, entry);
}

}  // namespace

std::optional<m_felder> DecodeRecord(const Record& record, int channel,
                                     const DecodeContext& context) {
    const int type = RecordType(record);
    if (type == record_type::kEnd)
        return std::nullopt;
    m_felder entry;
    entry.belegt = 1;
    entry.geloescht = 0;
    // The caller chooses the channel; the one coded in R0 is not compared with it.
    entry.kanal[static_cast<std::size_t>(channel & 0x03)] = 1;
    switch (type) {
        case record_type::kWeekly:
            DecodeWeekly(record, context, entry);
            break;
        case record_type::kFixedDate:
            DecodeFixedDate(record, entry);
            break;
        case record_type::kNthWeekday:
            DecodeNthWeekday(record, context.bezugsJahr, entry);
            break;
        case record_type::kPeriod:
            DecodePeriod(record, context.bezugsJahr, entry);
            break;
        default:
            DecodeSpecialDay(record, context.bezugsJahr, entry);
            break;
    }
    return entry;
}

}  // namespace vorlan
