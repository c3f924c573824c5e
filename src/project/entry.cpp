/*
 * Converts a switching entry between its struct form and the fixed 104-byte record kept in project
 * files. Both directions take their byte positions from one table, so a position changed there
 * changes for writing and reading alike. Neither function checks the range of a value or keeps
 * state between calls.
 */
#include "project/entry.h"

#include "timecalc/byte_codec.h"

namespace vorlan {

namespace offset {
// Gaps between positions are padding: bytes 2 and 3, 13 to 15, and 103. Date-times are spaced 12
// bytes apart, as in 16, 28, 40. Changing a position makes existing project files decode wrongly.
constexpr std::size_t geloescht = 0;
constexpr std::size_t belegt = 1;
constexpr std::size_t art = 4;
constexpr std::size_t modus = 8;
constexpr std::size_t schaltzustand = 12;
constexpr std::size_t uhrzeit = 16;
constexpr std::size_t datumVon = 28;
constexpr std::size_t datumBis = 40;
constexpr std::size_t alleTage = 52;
constexpr std::size_t tage = 53;
constexpr std::size_t impulsDauer = 60;
constexpr std::size_t zyklusNr = 72;
constexpr std::size_t kanal = 76;
constexpr std::size_t astroReserve = 80;
constexpr std::size_t astroOffset = 84;
constexpr std::size_t astroZeit = 88;
constexpr std::size_t zusatz = 100;
}  // namespace offset

FelderBytes EncodeFelder(const m_felder& e) {
    // The braces zero the whole array. The padding bytes are not assigned below, so without them
    // equal entries could encode differently.
    FelderBytes out{};
    out[offset::geloescht] = e.geloescht;
    out[offset::belegt] = e.belegt;
    PutU32(out, offset::art, static_cast<std::uint32_t>(e.art));
    PutU32(out, offset::modus, static_cast<std::uint32_t>(e.modus));
    out[offset::schaltzustand] = e.schaltzustand;
    PutDateTime(out, offset::uhrzeit, e.uhrzeit);
    PutDateTime(out, offset::datumVon, e.datumVon);
    PutDateTime(out, offset::datumBis, e.datumBis);
    out[offset::alleTage] = e.alleTage;
    // Seven flags fill bytes 53 to 59, right up to impulsDauer at 60; a longer array would run
    // into that field.
    for (std::size_t i = 0; i < e.tage.size(); ++i)
        out[offset::tage + i] = e.tage[i];
    PutDateTime(out, offset::impulsDauer, e.impulsDauer);
    // The cast keeps the bit pattern: the default -1 is stored as four 0xFF bytes, and the cast
    // back in DecodeFelder yields -1 again.
    PutU32(out, offset::zyklusNr, static_cast<std::uint32_t>(e.zyklusNr));
    for (std::size_t i = 0; i < e.kanal.size(); ++i)
        out[offset::kanal + i] = e.kanal[i];
    PutU32(out, offset::astroReserve, static_cast<std::uint32_t>(e.astroReserve));
    PutU32(out, offset::astroOffset, static_cast<std::uint32_t>(e.astroOffset));
    PutDateTime(out, offset::astroZeit, e.astroZeit);
    for (std::size_t i = 0; i < e.zusatz.size(); ++i)
        out[offset::zusatz + i] = e.zusatz[i];
    return out;
}

// The span's fixed length obliges the caller to pass one whole record. Padding is not read, so
// nonzero bytes there are lost when the entry is encoded again.
m_felder DecodeFelder(std::span<const std::uint8_t, kFelderBytes> in) {
    m_felder e;
    e.geloescht = in[offset::geloescht];
    e.belegt = in[offset::belegt];
    e.art = static_cast<std::int32_t>(GetU32(in, offset::art));
    e.modus = static_cast<std::int32_t>(GetU32(in, offset::modus));
    e.schaltzustand = in[offset::schaltzustand];
    e.uhrzeit = GetDateTime(in, offset::uhrzeit);
    e.datumVon = GetDateTime(in, offset::datumVon);
    e.datumBis = GetDateTime(in, offset::datumBis);
    e.alleTage = in[offset::alleTage];
    for (std::size_t i = 0; i < e.tage.size(); ++i)
        e.tage[i] = in[offset::tage + i];
    e.impulsDauer = GetDateTime(in, offset::impulsDauer);
    e.zyklusNr = static_cast<std::int32_t>(GetU32(in, offset::zyklusNr));
    for (std::size_t i = 0; i < e.kanal.size(); ++i)
        e.kanal[i] = in[offset::kanal + i];
    e.astroReserve = static_cast<std::int32_t>(GetU32(in, offset::astroReserve));
    e.astroOffset = static_cast<std::int32_t>(GetU32(in, offset::astroOffset));
    e.astroZeit = GetDateTime(in, offset::astroZeit);
    for (std::size_t i = 0; i < e.zusatz.size(); ++i)
        e.zusatz[i] = in[offset::zusatz + i];
    return e;
}

}  // namespace vorlan
