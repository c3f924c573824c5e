#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlan {

// The 22 named colours of the colours table, in the order in which COLORS.TXT is read.
enum class ColourKey : std::size_t {
    VIEWBG,
    DLGBG,
    FERIEN,
    SCHALTZEIT,
    ZYKLUS,
    IMPULS,
    ASTRO,
    PERM,
    SP,
    ZUSATZ,
    SCHWARZ,
    WEISS,
    DELMARK,
    INAKTIV,
    FEHLER,
    TTCOL,
    SIGNAL,
    BGSIGNAL,
    LEGTEXT,
    KWMARK,
    AKTIV,
    NACHT,
};

inline constexpr std::size_t kColourCount = 22;

inline constexpr std::array<std::string_view, kColourCount> kColourKeyNames = {
    "VIEWBG", "DLGBG",    "FERIEN",  "SCHALTZEIT", "ZYKLUS",  "IMPULS",  "ASTRO",  "PERM",
    "SP",     "ZUSATZ",   "SCHWARZ", "WEISS",      "DELMARK", "INAKTIV", "FEHLER", "TTCOL",
    "SIGNAL", "BGSIGNAL", "LEGTEXT", "KWMARK",     "AKTIV",   "NACHT"};

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A missing key reads black, so the default table is all black.
struct ColourTable {
    std::array<Colour, kColourCount> colours{};
    const Colour& operator[](ColourKey key) const { return colours[static_cast<std::size_t>(key)]; }
    Colour& operator[](ColourKey key) { return colours[static_cast<std::size_t>(key)]; }
};

}  // namespace vorlan
