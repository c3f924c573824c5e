#include "timecalc/date_tools.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(DateTools, Smoke) {
    CMyDateTimeTools t;
    EXPECT_EQ(t.DayOfWeek(1, 1, 2000), 6);
}

}  // namespace
}  // namespace vorlan
