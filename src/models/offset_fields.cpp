/*
 * Holds the ranges of the offset dialog's fields and corrects typed numbers against them.
 */
#include "models/offset_fields.h"

namespace vorlan {

OffsetFieldLimits OffsetLimits(bool timeMode, int field) {
    if (timeMode)
        return field == 0 ? OffsetFieldLimits{23, 24} : OffsetFieldLimits{59, 60};
    return field == 0 ? OffsetFieldLimits{31, 31} : OffsetFieldLimits{12, 12};
}

std::optional<int> ClampTypedOffset(bool timeMode, int field, int value) {
    // For hours in time mode 24 stands, 25 becomes 24 and -1 becomes 0.
    const int maximum = OffsetLimits(timeMode, field).typedMaximum;
    if (value > maximum)
        return maximum;
    if (value < 0)
        return 0;
    return std::nullopt;
}

}  // namespace vorlan
