#include <gtest/gtest.h>

#include "models/cycle_time_text.h"

namespace vorlan {
namespace {

// What a cycle time field gives for what was left typed in it.
TEST(CycleTimeTextTest, TypedTextGivesSecondsInTheCycleRange) {
    const struct {
        const char* text;
        int seconds;
    } cases[] = {
        {"01:23:45", 3600 + 23 * 60 + 45},
        {"00:5 :01", 5 * 60 + 1},  // a half-typed section counts its digit
        {"00:  :30", 30},
        {"00:75:99", 59 * 60 + 59},
        {"00:00:00", 1},
        {"  :  :  ", 1},
        {"12:00:00", 9 * 3600 + 59 * 60 + 59},
        {"", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CycleSecondsFromText(c.text), c.seconds) << c.text;
    EXPECT_EQ(CycleTimeText(3600 + 23 * 60 + 45), "01:23:45");
    EXPECT_EQ(CycleTimeText(0), "00:00:01");
}

// An arrow steps one section, carries into the next and stops at the ends of the range.
TEST(CycleTimeTextTest, ArrowStepsStayInTheRange) {
    EXPECT_EQ(StepCycleSeconds(59, 2, 1), 60);
    EXPECT_EQ(StepCycleSeconds(30, 1, 1), 90);
    EXPECT_EQ(StepCycleSeconds(1, 2, -1), 1);
    EXPECT_EQ(StepCycleSeconds(30, 0, -1), 1);
    EXPECT_EQ(StepCycleSeconds(9 * 3600, 0, 1), kLongestCycleSeconds);
}

}  // namespace
}  // namespace vorlan
