#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "resources/colours.h"

namespace vorlan {

// What a table column shows and how it reacts. Columns 0 to 14 are the same in every family;
// the columns after 14 and the position of the channel columns are the family's.
enum class ColumnKind {
    Active,       // `belegt`, check box
    Kind,         // `art`, in-cell combo
    Mode,         // `modus` / `zyklusNr`, in-cell combo
    State,        // `schaltzustand`, a click toggles it
    Time,         // `uhrzeit`, a click opens the time dialog
    DateFrom,     // `datumVon`, a click opens the date dialog
    DateTo,       // `datumBis`, a click opens the date dialog
    AllDays,      // `alleTage`, check box
    Day,          // one of `tage`, check box
    AstroOffset,  // `astroOffset`, a click opens the offset dialog
    AstroTime,    // `astroZeit`, text only
    Impulse,      // `impulsDauer`, a click opens the minutes-and-seconds dialog
    CyclePulse,   // pulse of the entry's cycle, text only
    CyclePause,   // pause of the entry's cycle, text only
    Zusatz,       // one of `zusatz`, check box
    Channel,      // one of `kanal`, check box
};

// Columns whose cells hold a check box, and those that open the in-cell combo.
bool IsCheckBoxColumn(ColumnKind kind);
bool IsComboColumn(ColumnKind kind);

struct ColumnInfo {
    ColumnKind kind = ColumnKind::Active;
    int index = 0;  // weekday 0..6 (Monday first), option 0..2 or channel 0..3; else 0
};

// A family column after column 14: its header in HEADERS.TXT and the sample text its width
// is measured with (empty: the header alone).
struct ExtraColumn {
    ColumnKind kind;
    int index;
    std::string_view headerSection;
    std::string_view headerKey;
    std::string_view widthSample;
};

// A header of the CSV export beyond columns 0 to 14.
struct HeaderKey {
    std::string_view section;
    std::string_view key;
};

// How the three additional options of a row exclude each other when one is checked.
enum class ZusatzRule {
    None,               // the family has no option columns
    FirstTwoExclusive,  // Mero: the first two exclude each other, the third is free
    AllExclusive,       // Quin: at most one of the three
};

using RowMaskFunction = std::uint32_t (*)(int art, int modus);

// Everything in which the four model families differ, as data, so that one editor serves all
// four. Get a description with `Family(familie)`.
struct FamilyDescription {
    int familie;

    std::span<const int> kindKeys;    // section JAF of TYPES.TXT, index = `art`
    bool kindKeysSkipOne;             // JAF key 1 is not used: kind n > 0 is key n + 1
    std::span<const int> modeKeys;    // section TYP of TYPES.TXT, the items before any cycle item
    std::span<const int> modeValues;  // `modus` of each of those items

    std::span<const ExtraColumn> extraColumns;  // columns 15.. before the channel columns
    std::span<const HeaderKey> csvExtraHeaders;
    int firstChannelColumn;

    std::string_view thirdLabelKey;  // section DIV: over the astro time or the cycle columns
    int thirdLabelFirst;
    int thirdLabelLast;

    // Row colours: by `modus` 0..5, for kind 1 and for marked (`geloescht`) rows.
    std::array<ColourKey, 6> modeColours;
    ColourKey markedColour;

    RowMaskFunction maskWithoutChannels;

    bool astro;         // astro times, reference date, offset column and dialog
    bool impulse;       // impulse length column
    bool cycles;        // cycle items and columns when the clock has cycles
    bool cyclesInFile;  // the project file holds the cycle table
    bool zusatzInCsv;   // three option fields in the CSV export
    ZusatzRule zusatzRule;
    bool periodChannels;  // one period entry per channel
    bool checkConflict;   // CheckConflict on table edits
    bool refusesRepeatOfNightAndAstro;
    bool specialDays;  // date-bound and special-day kinds, mode 4
    bool adjustsModeListPerRow;
    bool modeChoiceKeepsKind;  // choosing a mode resets only a period entry to weekly

    // The year overview: modes that colour every week, and whether a period entry of such a
    // mode is left out.
    std::uint32_t weeklyYearModes;  // bit m = `modus` m
    bool weeklyYearSkipsPeriods;

    bool IsWeeklyInYear(int art, int modus) const;
    // Shown and editable columns of a row of the given kind and mode for a clock with
    // `kanalAnzahl` channels.
    std::uint32_t RowMask(int art, int modus, int kanalAnzahl) const;
    // Colour of the row (column 0, and every cell inside the row mask).
    ColourKey RowColour(int art, int modus, bool geloescht) const;
    // Key of the mode's text in section TYP (the CSV, the repeat dialog and column 2).
    int ModeTextKey(int modus) const;
    // Key of the kind's text in section JAF.
    int KindTextKey(int art) const;

    int ColumnCount(int kanalAnzahl) const { return firstChannelColumn + kanalAnzahl; }
    ColumnInfo Column(int column) const;
};

// The description of family 1..4, or nullptr for any other number.
const FamilyDescription* Family(int familie);

// Column bits of the channel columns of a family.
std::uint32_t ChannelBits(int firstChannelColumn, int kanalAnzahl);

inline constexpr int kLastCommonColumn = 14;
inline constexpr int kMaxColumns = 25;

}  // namespace vorlan
