/*
 * Packs a compiled entry into the five bytes of a record. EncodeRecord picks an encoder by art;
 * each starts from kEmptyRecord, writes type, channel and flags to R0, then fills the rest
 * directly or through PutWeekdayRecord, PutPeriod and PutFunction. Bytes that a mode does not use
 * keep the fill value. PutFunction changes only R3's high nibble and R4, so it has to run after
 * R3's low nibble is set.
 */
#include "datakey/record_codec.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

// Both values are cut to four bits, so a caller can pass a whole number and have only its low
// nibble stored: 365 (0x16D) gives 0xD.
std::uint8_t Nibbles(int low, int high) {
    return static_cast<std::uint8_t>((low & 0x0F) | ((high & 0x0F) << 4));
}

void SetHighNibble(std::uint8_t& byte, int high) {
    byte = Nibbles(byte & 0x0F, high);
}

int MinuteOfDay(const DateTime& time) {
    return time.Hour() * 60 + time.Minute();
}

// Hours are left out, so the result is at most 3599 and R4 stays at 0xE0 or below, clear of the
// 0xF that marks other functions.
int ImpulseSeconds(const DateTime& length) {
    return length.Minute() * 60 + length.Second();
}

// Bit 3 carries the state, bit 2 marks a plain switching record.
int StateNibble(const _SCData& entry) {
    return entry.schaltzustand != 0 ? 0xC : 0x4;
}

int MondayToThursday(const _SCData& entry) {
    int bits = 0;
    for (int day = 0; day < 4; ++day)
        bits |= (entry.tage[day] != 0 ? 1 : 0) << day;
    return bits;
}

int FridayToSunday(const _SCData& entry) {
    int bits = 0;
    for (int day = 4; day < 7; ++day)
        bits |= (entry.tage[day] != 0 ? 1 : 0) << (day - 4);
    return bits;
}

// R3's high nibble and R4: what the entry does at its time.
void PutFunction(const _SCData& entry, Record& r) {
    switch (entry.modus) {
        case modus::kImpulse: {
            const int s = ImpulseSeconds(entry.impulsDauer);
            // 90 seconds are 0x5A: 0xA goes into R3's high nibble and 0x05 into R4.
            SetHighNibble(r[3], s);
            r[4] = static_cast<std::uint8_t>(s >> 4);
            break;
        }
        case modus::kCycle:
            // A cycle that is not defined (-1) comes out as 0xFF, which reads back as ON.
            SetHighNibble(r[3], 0);
            r[4] = static_cast<std::uint8_t>(0xF0 | ((entry.zyklusNr | 8) & 0x0F));
            break;
        default:
            SetHighNibble(r[3], 0);
            r[4] = Nibbles(StateNibble(entry), 0xF);
            break;
    }
}

bool HasTimedFunction(int m) {
    return m == modus::kSwitch || m == modus::kImpulse || m == modus::kCycle;
}

// R1..R4 of a record with time of day and weekdays (types 0 to 10).
void PutWeekdayRecord(const _SCData& entry, Record& r) {
    const bool astro = entry.modus == modus::kAstro;
    const int minute = astro ? MinuteOfDay(entry.astroVersatz) : MinuteOfDay(entry.uhrzeit);
    // For astro, bit 3 is the mark and R1 alone holds the value, so no time bits are added.
    int highBits = astro ? 8 : (minute >> 8) & 0x07;
    // Time bits reach 7 at most, so adding 8 stays within the nibble; the flag in R0 tells night
    // from astro.
    if (entry.modus == modus::kNight)
        highBits += 8;
    r[1] = static_cast<std::uint8_t>(minute);
    r[2] = Nibbles(highBits, MondayToThursday(entry));
    r[3] = Nibbles(FridayToSunday(entry), 0);
    PutFunction(entry, r);
}

// R1..R3 of a period: day indexes in 2004, or day numbers relative to Easter.
void PutPeriod(const _SCData& entry, int bezugsJahr, Record& r) {
    if (entry.zusatz[1] == 0) {
        const int from = DayIndex2004(entry.datumVon);
        const int to = DayIndex2004(entry.datumBis);
        r[1] = static_cast<std::uint8_t>(from);
        // Only the low nibble of the end day fits here, and R3 takes the rest: 365 gives 0xD here
        // and 0x16 there.
        r[2] = Nibbles((from >> 8) & 0x01, to);
        r[3] = static_cast<std::uint8_t>((to >> 4) & 0x1F);
    } else {
        const int from = EasterDayNumber(entry.datumVon, bezugsJahr);
        const int to = EasterDayNumber(entry.datumBis, bezugsJahr);
        r[1] = static_cast<std::uint8_t>(from);
        // Dates late in the year give numbers above 511, so two high bits are kept where the 2004
        // form needs one.
        r[2] = Nibbles((from >> 8) & 0x03, to);
        r[3] = static_cast<std::uint8_t>(0x80 | ((to >> 4) & 0x3F));
    }
}

int Flag(std::uint8_t value, int weight) {
    return value != 0 ? weight : 0;
}

Record EncodeWeekly(const _SCData& entry, int channel) {
    Record r = kEmptyRecord;
    const bool night = entry.modus == modus::kNight;
    r[0] = Nibbles(record_type::kWeekly, channel + (night ? 8 : 0));
    if (HasTimedFunction(entry.modus) || entry.modus == modus::kAstro || night) {
        PutWeekdayRecord(entry, r);
    }
    return r;
}

Record EncodeSpecialDay(const _SCData& entry, int channel, int bezugsJahr) {
    Record r = kEmptyRecord;
    const int type = entry.art - 2;
    r[0] = Nibbles(type, channel);
    if (HasTimedFunction(entry.modus)) {
        PutWeekdayRecord(entry, r);
    } else if (entry.modus == modus::kSpecialDayRange) {
        // Bit 7 of R0 marks the range and bit 6 carries zusatz[0]: channel 1 with it set gives 1 +
        // 8 + 4 = 0xD.
        r[0] = Nibbles(type, channel + 8 + Flag(entry.zusatz[0], 4));
        PutPeriod(entry, bezugsJahr, r);
        r[4] = 0xF0;
    }
    return r;
}

Record EncodeFixedDate(const _SCData& entry, int channel) {
    Record r = kEmptyRecord;
    const int day = DayIndex2004(entry.datumVon);
    const int minute = MinuteOfDay(entry.uhrzeit);
    // The ninth bit of the day index goes to R0's bit 7. 1 October is 274 = 256 + 18, so that bit
    // is set, R2 takes 2 and R3 takes 1.
    r[0] =
        Nibbles(record_type::kFixedDate, channel + Flag(entry.zusatz[0], 4) + ((day >> 8) & 1) * 8);
    r[1] = static_cast<std::uint8_t>(minute);
    r[2] = Nibbles((minute >> 8) & 0x07, day);
    r[3] = Nibbles(day >> 4, 0);
    if (HasTimedFunction(entry.modus))
        PutFunction(entry, r);
    return r;
}

Record EncodeNthWeekday(const _SCData& entry, int channel, int bezugsJahr) {
    const CMyDateTimeTools tools;
    // The weekday depends on the year, so day and month are moved to bezugsJahr before it is
    // looked up.
    const DateTime date =
        DateTime::FromDate(bezugsJahr, entry.datumVon.Month(), entry.datumVon.Day());
    const int weekday = tools.WeekdayMondayBased(date);
    const int occurrence = tools.WeekdayOccurrence(date);
    const int minute = MinuteOfDay(entry.uhrzeit);
    Record r = kEmptyRecord;
    r[0] = Nibbles(record_type::kNthWeekday, channel + (weekday & 1) * 8);
    r[1] = static_cast<std::uint8_t>(minute);
    // The time leaves bit 3 of this nibble free, so it takes the weekday's middle bit; weekday 4
    // sets only the one in R3.
    r[2] = Nibbles(((minute >> 8) & 0x07) + ((weekday >> 1) & 1) * 8, date.Month());
    r[3] = Nibbles((occurrence & 0x07) + ((weekday >> 2) & 1) * 8, 0);
    if (HasTimedFunction(entry.modus))
        PutFunction(entry, r);
    return r;
}

Record EncodePeriod(const _SCData& entry, int channel, int bezugsJahr) {
    Record r = kEmptyRecord;
    r[0] = Nibbles(record_type::kPeriod, channel + Flag(entry.zusatz[0], 4));
    PutPeriod(entry, bezugsJahr, r);
    r[4] = Nibbles(StateNibble(entry), 0xF);
    return r;
}

}  // namespace

int DayIndex2004(const DateTime& date) {
    return CMyDateTimeTools().DayOfYear(date.Day(), date.Month(), 2004) - 1;
}

int EasterDayNumber(const DateTime& date, int year) {
    const CMyDateTimeTools tools;
    const DayMonth easter = tools.EasterSunday(year);
    // Easter 2004 is 11 April, day 102, so 9 April, day 100, gives 364.
    return tools.DayOfYear(date.Day(), date.Month(), year) -
           tools.DayOfYear(easter.day, easter.month, year) + 366;
}

Record EncodeRecord(const _SCData& entry, int channel, int bezugsJahr) {
    // The encoders add flags of 4 and 8 to the channel; a larger value would spill into them.
    channel &= 0x03;
    switch (entry.art) {
        case art::kWeekly:
            return EncodeWeekly(entry, channel);
        case art::kPeriod:
            return EncodePeriod(entry, channel, bezugsJahr);
        case art::kDate:
            return entry.zusatz[2] != 0 ? EncodeNthWeekday(entry, channel, bezugsJahr)
                                        : EncodeFixedDate(entry, channel);
        default:
            return EncodeSpecialDay(entry, channel, bezugsJahr);
    }
}

}  // namespace vorlan
