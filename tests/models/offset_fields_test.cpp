#include <gtest/gtest.h>

#include "models/offset_fields.h"

namespace vorlan {
namespace {

struct ClampCase {
    bool timeMode;
    int field;
    int typed;
    std::optional<int> clamped;
};

// Typed values above the field's limit come back as the limit; time mode allows one more than
// its arrows.
TEST(OffsetFieldsTest, TypedValuesAreClampedPerModeAndField) {
    const ClampCase cases[] = {
        {true, 0, 23, std::nullopt},
        {true, 0, 24, std::nullopt},
        {true, 0, 25, 24},
        {true, 0, 99, 24},
        {true, 1, 60, std::nullopt},
        {true, 1, 61, 60},
        {false, 0, 31, std::nullopt},
        {false, 0, 32, 31},
        {false, 1, 12, std::nullopt},
        {false, 1, 13, 12},
        {true, 1, 0, std::nullopt},
    };
    for (const ClampCase& c : cases) {
        EXPECT_EQ(ClampTypedOffset(c.timeMode, c.field, c.typed), c.clamped)
            << "time " << c.timeMode << " field " << c.field << " typed " << c.typed;
    }
}

}  // namespace
}  // namespace vorlan
