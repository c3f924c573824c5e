#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "datakey/image_layout.h"
#include "project/entry.h"
#include "project/sc_data.h"
#include "timecalc/astro.h"
#include "timecalc/date_time.h"

namespace vorlan {

// One 5-byte record (R0..R4) of the data key.
using Record = std::array<std::uint8_t, kRecordBytes>;
inline constexpr Record kEmptyRecord = {kFillByte, kFillByte, kFillByte, kFillByte, kFillByte};

// Record types (low nibble of R0). Types 1..10 are the special days, `art` - 2.
namespace record_type {
inline constexpr int kWeekly = 0;
inline constexpr int kFirstSpecialDay = 1;
inline constexpr int kFixedDate = 11;
inline constexpr int kNthWeekday = 12;
inline constexpr int kPeriod = 13;
inline constexpr int kEnd = 15;
}  // namespace record_type

inline int RecordType(const Record& record) {
    return record[0] & 0x0F;
}
inline int RecordChannel(const Record& record) {
    return (record[0] >> 4) & 0x03;
}

// The record of one compiled entry on channel `channel` (0..3). `bezugsJahr` anchors the
// Easter-relative periods and the n-th weekday rule. Values wider than their fields are cut.
Record EncodeRecord(const _SCData& entry, int channel, int bezugsJahr);

// What decoding needs beyond the record: the project year for Easter-relative periods and the
// n-th weekday rule, and the reference date and place for which astro times are computed.
struct DecodeContext {
    int bezugsJahr = 0;
    DateTime astroReferenceDate;
    GeoPosition position;
};

// The editable entry of one record, on channel `channel` (0..3) only. A record of type 15
// marks the end of the records and gives nothing.
std::optional<m_felder> DecodeRecord(const Record& record, int channel,
                                     const DecodeContext& context);

// Day index of the date's day and month in the leap year 2004 (0 = 1 January).
int DayIndex2004(const DateTime& date);
// Days from Easter Sunday of `year` to the date's day and month in that year, plus 366.
int EasterDayNumber(const DateTime& date, int year);

}  // namespace vorlan
