/*
 * Describes the four clock families as constant tables and answers questions from them: which
 * cells of a row are in use, its colour, its text keys and what each column holds. Family() picks
 * the description by number, and the member functions then work on its fields. A row mask has one
 * bit per table column, bit 0 for column 0; the family's mask function supplies the bits by kind
 * and mode, and RowMask adds the channels. The column numbers in the masks, the order of the extra
 * columns and firstChannelColumn therefore have to change together.
 */
#include "models/family.h"

#include <array>

#include "project/entry.h"

namespace vorlan {

namespace {

// Both ends are included: Bits(0, 4) is 0x1F. Columns must lie within 0 to 31, the width of the
// mask; a `last` below `first` gives an empty mask.
constexpr std::uint32_t Bits(int first, int last) {
    std::uint32_t mask = 0;
    for (int c = first; c <= last; ++c)
        mask |= 1u << c;
    return mask;
}

constexpr std::uint32_t Bit(int column) {
    return 1u << column;
}

// Columns shared by every weekly row: 0 to 4 and the days.
constexpr std::uint32_t kWeeklySwitch = Bits(0, 4) | Bits(7, 14);
// A period row: active, kind, mode, state and the two dates.
constexpr std::uint32_t kPeriod = Bits(0, 3) | Bit(5) | Bit(6);
// Impulse and cycle rows have no state column.
constexpr std::uint32_t kWeeklyTimed = Bits(0, 2) | Bit(4) | Bits(7, 14);
// The date-bound counterpart of kWeeklyTimed: column 5, the first date, takes the place of the day
// columns 7 to 14.
constexpr std::uint32_t kDateTimed = Bits(0, 2) | Bit(4) | Bit(5);

// The kind is tested before the mode, so a period gets its own cells whatever mode it carries. A
// mode the family does not know yields 0, which leaves just the channel bits in RowMask.
std::uint32_t TalaAstroMask(int art, int modus) {
    if (art == art::kPeriod)
        return kPeriod;
    switch (modus) {
        case modus::kSwitch:
        case modus::kNight:
            return kWeeklySwitch;
        case modus::kAstro:
            // Columns 15 and 16 are the astro offset and astro time, in the order of
            // kAstroColumns.
            return kWeeklySwitch | Bit(15) | Bit(16);
        default:
            return 0;
    }
}

std::uint32_t TalaListMask(int art, int modus) {
    if (art == art::kPeriod)
        return kPeriod;
    if (modus == modus::kSwitch)
        return kWeeklySwitch;
    if (modus == modus::kImpulse)
        return kWeeklyTimed | Bit(15);
    // Every mode number from kCycle upwards counts as a cycle here, so the switching and impulse
    // tests have to come first.
    if (modus >= modus::kCycle)
        return kWeeklyTimed | Bit(16) | Bit(17);
    return 0;
}

// Gives the cells that depend on the mode, before MeroQuinMask adds the Zusatz columns. Date-bound
// entries show the first date where weekly ones show the days.
std::uint32_t MeroQuinBaseMask(int art, int modus) {
    const bool dateBound = art == art::kDate;
    switch (modus) {
        case modus::kSwitch:
            return dateBound ? Bits(0, 5) : kWeeklySwitch;
        case modus::kImpulse:
            return (dateBound ? kDateTimed : kWeeklyTimed) | Bit(15);
        case modus::kCycle:
            return (dateBound ? kDateTimed : kWeeklyTimed) | Bit(16) | Bit(17);
        // A special-day range has two dates but neither a state nor a time cell.
        case modus::kSpecialDayRange:
            return Bits(0, 2) | Bit(5) | Bit(6);
        default:
            return 0;
    }
}

// Columns 18 to 20 are the Zusatz cells 0 to 2: periods and special-day ranges use 0 and 1,
// date-bound entries 0 and 2. A date-bound impulse thus ends up with columns 0, 1, 2, 4, 5, 15, 18
// and 20.
std::uint32_t MeroQuinMask(int art, int modus) {
    if (art == art::kPeriod)
        return kPeriod | Bit(18) | Bit(19);
    std::uint32_t mask = MeroQuinBaseMask(art, modus);
    if (art == art::kDate)
        mask |= Bit(18) | Bit(20);
    const bool specialDay = art >= art::kFirstSpecialDay && art <= art::kLastSpecialDay;
    if (specialDay && modus == modus::kSpecialDayRange)
        mask |= Bit(18) | Bit(19);
    return mask;
}

// Position i holds what KindTextKey returns for kind i in the families that use the list. The
// second and third lists leave out key 1, which goes with kindKeysSkipOne being true.
constexpr std::array kTwoKinds = {0, 1};
constexpr std::array kMeroKinds = {0, 2};
constexpr std::array kQuinKinds = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Keys and values are paired by position, so both arrays must keep the same length and order. Key
// 6 for the switching mode matches the special case in ModeTextKey.
constexpr std::array kAstroModeKeys = {3, 5, 6};
constexpr std::array kAstroModeValues = {modus::kAstro, modus::kNight, modus::kSwitch};
constexpr std::array kListModeKeys = {0, 1};
constexpr std::array kListModeValues = {modus::kSwitch, modus::kImpulse};
constexpr std::array kQuinModeKeys = {0, 1, 4};
constexpr std::array kQuinModeValues = {modus::kSwitch, modus::kImpulse, modus::kSpecialDayRange};

// The first element is table column 15 and the others follow without gaps, as Column() subtracts
// 15 to find its element. firstChannelColumn must be 15 plus the length of the list: 17 here, 18
// for kListColumns and 21 for kOptionColumns.
constexpr std::array kAstroColumns = {
    ExtraColumn{ColumnKind::AstroOffset, 0, "CLK1", "M2", "99:59"},
    ExtraColumn{ColumnKind::AstroTime, 0, "CLK1", "M3", "99:59"},
};
constexpr std::array kListColumns = {
    ExtraColumn{ColumnKind::Impulse, 0, "CLK2", "M1", "59:59"},
    ExtraColumn{ColumnKind::CyclePulse, 0, "CLK2", "M2", "09:59:59"},
    ExtraColumn{ColumnKind::CyclePause, 0, "CLK2", "M3", "09:59:59"},
};
constexpr std::array kOptionColumns = {
    ExtraColumn{ColumnKind::Impulse, 0, "CLK2", "M1", "59:59"},
    ExtraColumn{ColumnKind::CyclePulse, 0, "CLK2", "M2", "09:59:59"},
    ExtraColumn{ColumnKind::CyclePause, 0, "CLK2", "M3", "09:59:59"},
    ExtraColumn{ColumnKind::Zusatz, 0, "CLK3", "M1", ""},
    ExtraColumn{ColumnKind::Zusatz, 1, "CLK3", "M2", ""},
    ExtraColumn{ColumnKind::Zusatz, 2, "CLK3", "M3", ""},
};

constexpr std::array kAstroCsvHeaders = {HeaderKey{"CLK1", "M2"}, HeaderKey{"CLK1", "M3"}};
// kTalaList uses these six headers as well, although its table has just the first three columns;
// its zusatzInCsv is set to match.
constexpr std::array kOptionCsvHeaders = {
    HeaderKey{"CLK2", "M1"}, HeaderKey{"CLK2", "M2"}, HeaderKey{"CLK2", "M3"},
    HeaderKey{"CLK3", "M1"}, HeaderKey{"CLK3", "M2"}, HeaderKey{"CLK3", "M3"},
};

// Sets one bit per mode number, the form IsWeeklyInYear tests; modes 1 and 3 would give 2 + 8 =
// 10. Modes must lie within 0 to 31.
constexpr std::uint32_t ModeBits(std::initializer_list<int> modes) {
    std::uint32_t bits = 0;
    for (int m : modes)
        bits |= 1u << m;
    return bits;
}

using CK = ColourKey;

// modeColours is indexed by the mode number, not by the position in modeValues, so unused modes
// need a DELMARK filler to keep the later colours in place.
const FamilyDescription kTalaAstro{
    .familie = 1,
    .kindKeys = kTwoKinds,
    .kindKeysSkipOne = false,
    .modeKeys = kAstroModeKeys,
    .modeValues = kAstroModeValues,
    .extraColumns = kAstroColumns,
    .csvExtraHeaders = kAstroCsvHeaders,
    .firstChannelColumn = 17,
    .thirdLabelKey = "9",
    .thirdLabelFirst = 16,
    .thirdLabelLast = 16,
    .modeColours = {CK::SCHALTZEIT, CK::DELMARK, CK::DELMARK, CK::ASTRO, CK::DELMARK, CK::NACHT},
    .markedColour = CK::INAKTIV,
    .maskWithoutChannels = TalaAstroMask,
    .astro = true,
    .impulse = false,
    .cycles = false,
    .cyclesInFile = false,
    .zusatzInCsv = false,
    .zusatzRule = ZusatzRule::None,
    .periodChannels = true,
    .checkConflict = true,
    .refusesRepeatOfNightAndAstro = true,
    .specialDays = false,
    .adjustsModeListPerRow = false,
    .modeChoiceKeepsKind = false,
    .weeklyYearModes = ModeBits({modus::kSwitch, modus::kAstro}),
    .weeklyYearSkipsPeriods = false,
};

// modeValues lists switching and impulse alone, while the mask, the colours and weeklyYearModes
// also cover cycle rows.
const FamilyDescription kTalaList{
    .familie = 2,
    .kindKeys = kTwoKinds,
    .kindKeysSkipOne = false,
    .modeKeys = kListModeKeys,
    .modeValues = kListModeValues,
    .extraColumns = kListColumns,
    .csvExtraHeaders = kOptionCsvHeaders,
    .firstChannelColumn = 18,
    .thirdLabelKey = "5",
    .thirdLabelFirst = 16,
    .thirdLabelLast = 17,
    .modeColours = {CK::SCHALTZEIT, CK::IMPULS, CK::ZYKLUS, CK::ZYKLUS, CK::ZYKLUS, CK::ZYKLUS},
    .markedColour = CK::INAKTIV,
    .maskWithoutChannels = TalaListMask,
    .astro = false,
    .impulse = true,
    .cycles = true,
    .cyclesInFile = true,
    .zusatzInCsv = true,
    .zusatzRule = ZusatzRule::None,
    .periodChannels = true,
    .checkConflict = false,
    .refusesRepeatOfNightAndAstro = false,
    .specialDays = false,
    .adjustsModeListPerRow = false,
    .modeChoiceKeepsKind = false,
    .weeklyYearModes = ModeBits({modus::kSwitch, modus::kImpulse, modus::kCycle}),
    .weeklyYearSkipsPeriods = true,
};

// Shares its columns and mask function with kQuin, so a change to MeroQuinMask affects both
// families.
const FamilyDescription kMero{
    .familie = 3,
    .kindKeys = kMeroKinds,
    .kindKeysSkipOne = true,
    .modeKeys = kListModeKeys,
    .modeValues = kListModeValues,
    .extraColumns = kOptionColumns,
    .csvExtraHeaders = kOptionCsvHeaders,
    .firstChannelColumn = 21,
    .thirdLabelKey = "5",
    .thirdLabelFirst = 16,
    .thirdLabelLast = 17,
    .modeColours = {CK::SCHALTZEIT, CK::IMPULS, CK::ZYKLUS, CK::ZYKLUS, CK::ZYKLUS, CK::ZYKLUS},
    .markedColour = CK::INAKTIV,
    .maskWithoutChannels = MeroQuinMask,
    .astro = false,
    .impulse = true,
    .cycles = true,
    .cyclesInFile = true,
    .zusatzInCsv = true,
    .zusatzRule = ZusatzRule::FirstTwoExclusive,
    .periodChannels = false,
    .checkConflict = false,
    .refusesRepeatOfNightAndAstro = false,
    .specialDays = false,
    .adjustsModeListPerRow = false,
    .modeChoiceKeepsKind = false,
    .weeklyYearModes = ModeBits({modus::kSwitch, modus::kImpulse, modus::kCycle}),
    .weeklyYearSkipsPeriods = false,
};

// Builds on the layout of kMero but adds the special-day kinds and their range mode, and applies a
// different Zusatz rule.
const FamilyDescription kQuin{
    .familie = 4,
    .kindKeys = kQuinKinds,
    .kindKeysSkipOne = true,
    .modeKeys = kQuinModeKeys,
    .modeValues = kQuinModeValues,
    .extraColumns = kOptionColumns,
    .csvExtraHeaders = kOptionCsvHeaders,
    .firstChannelColumn = 21,
    .thirdLabelKey = "5",
    .thirdLabelFirst = 16,
    .thirdLabelLast = 17,
    .modeColours = {CK::SCHALTZEIT, CK::IMPULS, CK::ZYKLUS, CK::DELMARK, CK::AKTIV, CK::DELMARK},
    .markedColour = CK::AKTIV,
    .maskWithoutChannels = MeroQuinMask,
    .astro = false,
    .impulse = true,
    .cycles = true,
    .cyclesInFile = true,
    .zusatzInCsv = true,
    .zusatzRule = ZusatzRule::AllExclusive,
    .periodChannels = false,
    .checkConflict = false,
    .refusesRepeatOfNightAndAstro = false,
    .specialDays = true,
    .adjustsModeListPerRow = true,
    .modeChoiceKeepsKind = true,
    .weeklyYearModes =
        ModeBits({modus::kSwitch, modus::kImpulse, modus::kCycle, modus::kSpecialDayRange}),
    .weeklyYearSkipsPeriods = false,
};

}  // namespace

// Four channels from column 17 give bits 17 to 20; a count of zero or less gives none. The last
// channel must not lie beyond column 31.
std::uint32_t ChannelBits(int firstChannelColumn, int kanalAnzahl) {
    return kanalAnzahl > 0 ? Bits(firstChannelColumn, firstChannelColumn + kanalAnzahl - 1) : 0;
}

bool FamilyDescription::IsWeeklyInYear(int art, int modus) const {
    // The range test comes first because shifting a 32-bit value by a negative amount or by more
    // than 31 is undefined.
    if (modus < 0 || modus > 31 || (weeklyYearModes & (1u << modus)) == 0)
        return false;
    return !(weeklyYearSkipsPeriods && art == art::kPeriod);
}

// Channel bits are added for every kind and mode, periods included; periodChannels plays no part
// here.
std::uint32_t FamilyDescription::RowMask(int art, int modus, int kanalAnzahl) const {
    return maskWithoutChannels(art, modus) | ChannelBits(firstChannelColumn, kanalAnzahl);
}

// The order sets the priority: a deletion mark hides the period colour, and a period hides the
// colour of its mode. Mode numbers outside the table fall back to DELMARK.
ColourKey FamilyDescription::RowColour(int art, int modus, bool geloescht) const {
    if (geloescht)
        return markedColour;
    if (art == art::kPeriod)
        return ColourKey::FERIEN;
    if (modus < 0 || modus >= static_cast<int>(modeColours.size()))
        return ColourKey::DELMARK;
    return modeColours[static_cast<std::size_t>(modus)];
}

int FamilyDescription::ModeTextKey(int modus) const {
    // The astro family lists its switching mode under its own text.
    return astro && modus == modus::kSwitch ? 6 : modus;
}

// With the gap, kind 0 stays 0, kind 1 becomes 2 and kind 12 becomes 13, the last key in
// kQuinKinds.
int FamilyDescription::KindTextKey(int art) const {
    return kindKeysSkipOne && art > 0 ? art + 1 : art;
}

// Each test relies on the ones before it having ruled out the lower columns. `column` must not be
// negative, since it is used to index the fixed list.
ColumnInfo FamilyDescription::Column(int column) const {
    if (column == 0)
        return {ColumnKind::Active, 0};
    if (column <= 6) {
        static constexpr std::array kFixed = {ColumnKind::Kind,     ColumnKind::Mode,
                                              ColumnKind::State,    ColumnKind::Time,
                                              ColumnKind::DateFrom, ColumnKind::DateTo};
        return {kFixed[static_cast<std::size_t>(column - 1)], 0};
    }
    if (column == 7)
        return {ColumnKind::AllDays, 0};
    if (column <= kLastCommonColumn)
        return {ColumnKind::Day, column - 8};
    if (column < firstChannelColumn) {
        // With kOptionColumns, column 19 reads element 4, which is Zusatz number 1.
        const ExtraColumn& extra = extraColumns[static_cast<std::size_t>(column - 15)];
        return {extra.kind, extra.index};
    }
    // There is no upper limit here: a column past the last channel is still reported as a channel,
    // so the caller has to know the channel count.
    return {ColumnKind::Channel, column - firstChannelColumn};
}

// Returns a pointer to a constant that lives as long as the program, so nobody frees it. Any
// number outside 1 to 4 gives nullptr, which callers must check.
const FamilyDescription* Family(int familie) {
    switch (familie) {
        case 1:
            return &kTalaAstro;
        case 2:
            return &kTalaList;
        case 3:
            return &kMero;
        case 4:
            return &kQuin;
        default:
            return nullptr;
    }
}

// Together with IsComboColumn this sorts the columns by cell type; state, time, date, impulse,
// cycle and astro columns are in neither group.
bool IsCheckBoxColumn(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Active:
        case ColumnKind::AllDays:
        case ColumnKind::Day:
        case ColumnKind::Zusatz:
        case ColumnKind::Channel:
            return true;
        default:
            return false;
    }
}

bool IsComboColumn(ColumnKind kind) {
    return kind == ColumnKind::Kind || kind == ColumnKind::Mode;
}

}  // namespace vorlan
