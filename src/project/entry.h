#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "timecalc/date_time.h"

namespace vorlan {

// Values of `art` (entry kind).
namespace art {
inline constexpr int kWeekly = 0;
inline constexpr int kPeriod = 1;
inline constexpr int kDate = 2;
inline constexpr int kFirstSpecialDay = 3;
inline constexpr int kLastSpecialDay = 12;
}  // namespace art

// Values of `modus` (switching function).
namespace modus {
inline constexpr int kSwitch = 0;
inline constexpr int kImpulse = 1;
inline constexpr int kCycle = 2;
inline constexpr int kAstro = 3;
inline constexpr int kSpecialDayRange = 4;
inline constexpr int kNight = 5;  // fixed-time switching of the Tala astro family
}  // namespace modus

// The switching entry as the user edits it; stored byte for byte (104 bytes) in project files.
struct m_felder {
    std::uint8_t geloescht = 0;
    std::uint8_t belegt = 0;
    std::int32_t art = 0;
    std::int32_t modus = 0;
    std::uint8_t schaltzustand = 0;
    DateTime uhrzeit;
    DateTime datumVon;
    DateTime datumBis;
    std::uint8_t alleTage = 0;
    std::array<std::uint8_t, 7> tage{};  // Monday first
    DateTime impulsDauer;
    std::int32_t zyklusNr = -1;
    std::array<std::uint8_t, 4> kanal{};
    std::int32_t astroReserve = 0;
    std::int32_t astroOffset = 0;
    DateTime astroZeit;
    std::array<std::uint8_t, 3> zusatz{};

    // An entry takes part in compiling and evaluating only when in use and not marked.
    bool TakesPart() const { return geloescht == 0 && belegt != 0; }

    friend bool operator==(const m_felder&, const m_felder&) = default;
};

inline constexpr std::size_t kFelderBytes = 104;
using FelderBytes = std::array<std::uint8_t, kFelderBytes>;

// Explicit little-endian layout; padding bytes are written as zero, `astroReserve` as stored.
FelderBytes EncodeFelder(const m_felder& entry);
m_felder DecodeFelder(std::span<const std::uint8_t, kFelderBytes> bytes);

}  // namespace vorlan
