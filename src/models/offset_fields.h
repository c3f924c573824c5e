#pragma once

#include <optional>

namespace vorlan {

// The two number fields of the offset dialog (CDateTimeOffset): hours and minutes in time mode,
// days and months in date mode.
struct OffsetFieldLimits {
    int arrowMaximum;  // the up-down arrows run from 0 to this
    int typedMaximum;  // a typed value above this is brought back to it
};

// `field` 0 is the first field, 1 the second. Time mode lets a typed value reach one more than
// the arrows (24 hours, 60 minutes).
OffsetFieldLimits OffsetLimits(bool timeMode, int field);

// The value a typed number is brought back to, or nothing when it stands.
std::optional<int> ClampTypedOffset(bool timeMode, int field, int value);

}  // namespace vorlan
