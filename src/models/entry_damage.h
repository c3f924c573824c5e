#pragma once

#include "models/family.h"
#include "project/entry.h"

namespace vorlan {

// What of an entry read from a project file holds a value the family cannot hold. The format
// has no checksum, so a damaged byte is found only where it leaves the range of its field.
enum class EntryDamage {
    None = 0,
    Kind = 15,  // key of section DATEI naming it: "Art ungültig"
    Mode = 16,
    Time = 17,
    Date = 18,
    Impulse = 19,
    Cycle = 20,
    AstroOffset = 21,
    Flags = 22,  // a yes/no byte (active, state, days, channels, options) that is neither
};

// The first damaged field of `entry` in the fields its kind and mode use; None when it is sound.
EntryDamage DamageOf(const m_felder& entry, const FamilyDescription& family);

}  // namespace vorlan
