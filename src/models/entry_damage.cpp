/*
 * Checks an entry field by field and returns the first one whose value its family cannot hold. The
 * order matters: the kind is proved first and then the mode, because both choose the row mask, and
 * the mask decides whether the time and the dates are looked at. The length, cycle and offset that
 * belong to single modes follow, and the yes/no bytes come last, whatever the kind.
 */
#include "models/entry_damage.h"

#include <algorithm>

namespace vorlan {

namespace {

constexpr int kTimeColumn = 4;
constexpr int kDateFromColumn = 5;
constexpr int kDateToColumn = 6;
constexpr int kCycleCount = 4;
constexpr int kAstroOffsetLimit = 90;

bool Readable(const DateTime& value) {
    return value.Hour() >= 0;
}

bool IsFlag(std::uint8_t value) {
    return value <= 1;
}

bool FlagsSound(const m_felder& entry) {
    const auto flags = [](const auto& bytes) {
        return std::all_of(bytes.begin(), bytes.end(), IsFlag);
    };
    return IsFlag(entry.geloescht) && IsFlag(entry.belegt) && IsFlag(entry.schaltzustand) &&
           IsFlag(entry.alleTage) && flags(entry.tage) && flags(entry.kanal) && flags(entry.zusatz);
}

bool ModeKnown(const m_felder& entry, const FamilyDescription& family) {
    if (family.cycles && entry.modus == modus::kCycle)
        return true;
    return std::find(family.modeValues.begin(), family.modeValues.end(), entry.modus) !=
           family.modeValues.end();
}

}  // namespace

EntryDamage DamageOf(const m_felder& entry, const FamilyDescription& family) {
    if (entry.art < 0 || entry.art >= static_cast<int>(family.kindKeys.size()))
        return EntryDamage::Kind;
    // A period entry skips this check and the block on impulse, cycle and astro offset further
    // down, so its `modus` may hold any number and still pass.
    if (entry.art != art::kPeriod && !ModeKnown(entry, family))
        return EntryDamage::Mode;
    // Bit n of the mask stands for table column n. With bit 5 set and bit 6 clear, an unreadable
    // `datumBis` passes, since the row does not use it.
    const std::uint32_t mask = family.maskWithoutChannels(entry.art, entry.modus);
    if ((mask >> kTimeColumn & 1) != 0 && !Readable(entry.uhrzeit))
        return EntryDamage::Time;
    if (((mask >> kDateFromColumn & 1) != 0 && !Readable(entry.datumVon)) ||
        ((mask >> kDateToColumn & 1) != 0 && !Readable(entry.datumBis))) {
        return EntryDamage::Date;
    }
    if (entry.art != art::kPeriod) {
        if (family.impulse && entry.modus == modus::kImpulse && !Readable(entry.impulsDauer))
            return EntryDamage::Impulse;
        if (entry.modus == modus::kCycle && (entry.zyklusNr < 0 || entry.zyklusNr >= kCycleCount))
            return EntryDamage::Cycle;
        if (family.astro && entry.modus == modus::kAstro &&
            (entry.astroOffset < -kAstroOffsetLimit || entry.astroOffset > kAstroOffsetLimit)) {
            return EntryDamage::AstroOffset;
        }
    }
    if (!FlagsSound(entry))
        return EntryDamage::Flags;
    return EntryDamage::None;
}

}  // namespace vorlan
