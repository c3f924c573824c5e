/*
 * Builds the plain text listing of a key image. KeyDumpText puts the sections together in a fixed
 * order, and each section reads the image on its own, so no state passes between them. For a slot,
 * the raw bytes are copied into a Record, DecodeRecord turns that into an m_felder, and Meaning
 * picks the wording from the record type. Period and NthWeekday go back to the raw record for bits
 * they print themselves. Checksum mismatches and unnamed modes are written into the text and do
 * not stop the listing.
 */
#include "cli/key_dump.h"

#include <algorithm>
#include <cstdio>

#include "datakey/hex_bytes.h"
#include "datakey/name_block.h"
#include "timecalc/byte_codec.h"

namespace vorlan::cli {

namespace {

// Text beyond 159 characters is cut off, a trailing newline included, so a line has to stay
// shorter than that. The arguments go through C varargs: strings must be passed as c_str(), and
// each type must fit its specifier.
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

std::string DayMonth(const DateTime& date) {
    return date.Format("%d.%m.");
}

// `alleTage` wins over the single days. Otherwise index 0 is Monday: tage[0] and tage[2] set give
// "Mo We".
std::string Days(const m_felder& e) {
    static constexpr const char* kNames[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    if (e.alleTage != 0)
        return "every day";
    std::string text;
    for (std::size_t d = 0; d < 7; ++d) {
        if (e.tage[d] != 0)
            text += (text.empty() ? "" : " ") + std::string(kNames[d]);
    }
    return text.empty() ? "no day" : text;
}

std::string OnOff(const m_felder& e) {
    return e.schaltzustand != 0 ? "ON" : "OFF";
}

std::string Function(const m_felder& e) {
    const std::string at = " at " + e.uhrzeit.Format("%H:%M");
    switch (e.modus) {
        case modus::kSwitch:
            return "switch " + OnOff(e) + at;
        case modus::kNight:
            return "night switch " + OnOff(e) + at;
        case modus::kImpulse:
            return "impulse " + e.impulsDauer.Format("%M:%S") + at;
        case modus::kCycle:
            return "cycle " + std::to_string(e.zyklusNr + 1) + at;
        case modus::kAstro:
            // Here `schaltzustand` selects the sun event instead of ON or OFF, and a signed offset
            // replaces the time of day, as in "sunset offset -15 min".
            return std::string(e.schaltzustand != 0 ? "sunset" : "sunrise") +
                   Format(" offset %+d min", e.astroOffset);
        default:
            return "mode " + std::to_string(e.modus);
    }
}

// Easter-relative periods are kept as day distances from Easter Sunday.
std::string Period(const Record& r, const m_felder& e) {
    std::string text = DayMonth(e.datumVon) + "-" + DayMonth(e.datumBis);
    // Bit 7 of r[3] marks the Easter-relative form. Each distance is a 10-bit number stored with
    // 366 added. For r[1] = 0x6C, r[2] = 0xF1, r[3] = 0x96, `from` is 108 + 256 - 366 = -2 and
    // `to` is 15 + 16 * 22 - 366 = 1, shown as "(Easter -2 to +1 days)".
    if ((r[3] & 0x80) != 0) {
        const int from = r[1] + 256 * (r[2] & 0x03) - 366;
        const int to = (r[2] >> 4) + 16 * (r[3] & 0x3F) - 366;
        text += Format(" (Easter %+d to %+d days)", from, to);
    }
    return text;
}

std::string Ordinal(int n) {
    static constexpr const char* kSuffix[] = {"th", "st", "nd", "rd"};
    // Good for 0 to 7, which is what the caller's three-bit mask can yield; 0 and 4 to 7 take
    // "th".
    return std::to_string(n) + kSuffix[n >= 1 && n <= 3 ? n : 0];
}

std::string NthWeekday(const Record& r, const m_felder& e) {
    static constexpr const char* kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday",    "weekday 7"};
    // The weekday's three bits are spread over three bytes, lowest first: bit 7 of r[0], bit 3 of
    // r[2], bit 3 of r[3]. The result can be 7, hence the eighth table entry. With r[0] = 0x80,
    // r[2] = 0x58, r[3] = 0x02 it is 1 + 2 = 3, giving "2nd Thursday of month 5".
    const int weekday = (r[0] >> 7) + 2 * ((r[2] >> 3) & 1) + 4 * ((r[3] >> 3) & 1);
    // The temporary strings behind the c_str() pointers live until the whole expression ends,
    // after Format has copied their text.
    return Format("%s %s of month %d (%s)", Ordinal(r[3] & 0x07).c_str(), kDays[weekday], r[2] >> 4,
                  e.datumVon.Format("%d.%m.%Y").c_str());
}

// Each option brings its own leading comma, so the result can be appended directly and is empty
// when none is set.
std::string Options(const m_felder& e) {
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) {
        if (e.zusatz[i] != 0)
            text += Format(", option %d", static_cast<int>(i + 1));
    }
    return text;
}

std::string Meaning(const Record& r, int bezugsJahr) {
    const DecodeContext context{bezugsJahr, DateTime::FromDate(bezugsJahr, 1, 1), {}};
    const std::optional<m_felder> decoded = DecodeRecord(r, RecordChannel(r), context);
    if (!decoded)
        return "end of records";
    const m_felder& e = *decoded;
    const std::string channel = "channel " + std::to_string(RecordChannel(r) + 1) + ": ";
    switch (RecordType(r)) {
        case record_type::kWeekly:
            return channel + "weekly " + Function(e) + ", " + Days(e);
        case record_type::kFixedDate:
            return channel + "on " + DayMonth(e.datumVon) + " " + Function(e) + Options(e);
        case record_type::kNthWeekday:
            return channel + NthWeekday(r, e) + " " + Function(e) + Options(e);
        case record_type::kPeriod:
            return channel + "period " + OnOff(e) + " " + Period(r, e) + Options(e);
        // Every type without a case of its own is worded as a special day. The decoded mode, not
        // the type, then tells a range from a switching function.
        default: {
            const std::string day = "special day " + std::to_string(RecordType(r)) + " ";
            if (e.modus == modus::kSpecialDayRange)
                return channel + day + "range " + Period(r, e) + Options(e);
            return channel + day + Function(e) + ", " + Days(e);
        }
    }
}

// The caller must pass an offset with kRecordBytes bytes left in the image.
bool IsEmpty(const DataKeyImage& image, std::size_t offset) {
    for (std::size_t i = 0; i < kRecordBytes; ++i) {
        if (image[offset + i] != kFillByte)
            return false;
    }
    return true;
}

// Every slot up to the first end record, then only slots that hold something.
std::string Slots(const DataKeyImage& image, int bezugsJahr) {
    const bool alternative = (ImageClockCode(image) & 0x02) != 0;
    std::string text;
    bool ended = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::size_t offset = SlotOffset(slot);
        const bool outside = slot < FirstSlot(alternative);
        // A blank slot inside the layout and before the end is still listed, so gaps between
        // records stay visible.
        if (IsEmpty(image, offset) && (outside || ended))
            continue;
        Record r;
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(offset), kRecordBytes, r.begin());
        text += Format("slot %3d  offset %4zu  %s  ", slot, offset,
                       HexBytes({r.data(), kRecordBytes}).c_str());
        text += Meaning(r, bezugsJahr);
        // The order of these tests matters. An end record outside the layout must not set `ended`,
        // and the record that does set it gets no "behind the end" note itself.
        if (outside) {
            text += "  (outside the layout: not read)";
        } else if (ended) {
            text += "  (behind the end: not read)";
        } else if (RecordType(r) == record_type::kEnd) {
            ended = true;
        }
        text += "\n";
    }
    return text;
}

std::string Checksums(const DataKeyImage& image) {
    std::string text;
    for (std::size_t b = 0; b < kRecordBlocks.size(); ++b) {
        const RecordBlock& block = kRecordBlocks[b];
        const int number = static_cast<int>(b);
        const std::uint16_t stored = StoredBlockChecksum(image, number);
        const std::uint16_t computed = ComputedBlockChecksum(image, number);
        // The checksum lies directly behind the bytes it covers, so the last covered offset is
        // ChecksumOffset() - 1.
        text +=
            Format("block %zu  offsets %4zu-%4zu  checksum at %4zu  stored %5u  computed %5u  %s\n",
                   b, block.offset, block.ChecksumOffset() - 1, block.ChecksumOffset(), stored,
                   computed, stored == computed ? "ok" : "WRONG");
    }
    return text;
}

std::string Names(const DataKeyImage& image, const CharMap& map) {
    std::string text;
    for (std::size_t k = 0; k < kChannels; ++k) {
        const std::uint8_t* bytes = image.data() + kNameBlockOffset + kNameBytes * k;
        // A view into the image, not a copy. Decoding gets all kNameBytes, while the hex column
        // shows the first kNameChars bytes.
        const std::span<const std::uint8_t, kNameBytes> name(bytes, kNameBytes);
        text +=
            Format("name %zu  offset %4zu  \"%s\"  %s\n", k + 1, kNameBlockOffset + kNameBytes * k,
                   DecodeChannelName(name, map).c_str(), HexBytes({bytes, kNameChars}).c_str());
    }
    return text;
}

std::string Cycles(const DataKeyImage& image) {
    const std::uint8_t flags = image[kCycleFlagsOffset];
    const std::uint16_t stored = StoredCycleChecksum(image);
    const std::uint16_t computed = ComputedCycleChecksum(image);
    std::string text =
        Format("cycles  flags 0x%02X  checksum at %zu  stored %5u  computed %5u  %s\n", flags,
               kCycleChecksumOffset, stored, computed, stored == computed ? "ok" : "WRONG");
    for (int k = 0; k < 4; ++k) {
        // Each cycle takes four bytes: the pulse, then the pause, both 16-bit counts of seconds.
        // 3725 is shown as 01:02:05, and the largest value, 65535, as 18:12:15.
        const int pulse = GetU16(image, kCycleTimesOffset + 4 * static_cast<std::size_t>(k));
        const int pause = GetU16(image, kCycleTimesOffset + 4 * static_cast<std::size_t>(k) + 2);
        // The upper four flag bits belong to cycles 1 to 4: flags 0x50 makes cycles 1 and 3
        // active. Inactive cycles are listed with their times too.
        text += Format("cycle %d  %-8s  pulse %02d:%02d:%02d  pause %02d:%02d:%02d\n", k + 1,
                       (flags >> (4 + k) & 1) != 0 ? "active" : "inactive", pulse / 3600,
                       pulse / 60 % 60, pulse % 60, pause / 3600, pause / 60 % 60, pause % 60);
    }
    return text;
}

}  // namespace

std::string KeyDumpText(const DataKeyImage& image, const std::string& clockName, int bezugsJahr,
                        const CharMap& map) {
    const std::uint16_t code = ImageClockCode(image);
    // Must stay the same test as in Slots, or the layout line would contradict the "outside the
    // layout" notes.
    const bool alternative = (code & 0x02) != 0;
    std::string text = Format(
        "header  0x%04X  %s\n", code,
        clockName.empty() ? "(no clock type of this code in the catalogue)" : clockName.c_str());
    text += Format("layout  %s, records from slot %d (offset %zu), %d slots\n",
                   alternative ? "alternative" : "standard", FirstSlot(alternative),
                   SlotOffset(FirstSlot(alternative)), SlotCapacity(alternative));
    text += Slots(image, bezugsJahr);
    text += Checksums(image);
    text += Names(image, map);
    text += Cycles(image);
    return text;
}

}  // namespace vorlan::cli
