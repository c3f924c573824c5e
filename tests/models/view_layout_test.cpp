#include "models/view_layout.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(ViewLayout, ScrollSizeTakesTheWiderScreenAndAFixedHeight) {
    struct Case {
        int screenWidth;
        int offset;
        int width;
    };
    for (const Case c :
         {Case{1024, 0, 1280}, Case{1280, 40, 1320}, Case{1920, 0, 1920}, Case{2560, 25, 2585}}) {
        const FormSize size = ScrollSize(c.screenWidth, c.offset);
        EXPECT_EQ(size.width, c.width) << c.screenWidth;
        EXPECT_EQ(size.height, 904);
    }
}

TEST(ViewLayout, BandsFollowTheLayoutValues) {
    ProjectState state;
    EXPECT_EQ(StripLeft(state), 68);
    const int tops[] = {320, 526, 732};
    for (int strip = 0; strip < kStripCount; ++strip) {
        EXPECT_EQ(StripBand(state, strip).top, tops[strip]);
        EXPECT_EQ(StripBand(state, strip).Height(), 146);
    }
    EXPECT_EQ(TableBand(state, false, 2000).top, 50);
    EXPECT_EQ(TableBand(state, false, 2000).bottom, 260);
    EXPECT_EQ(TableBand(state, true, 700).bottom, 700);
    EXPECT_EQ(TableBand(state, true, 100).bottom, 260);
}

}  // namespace
}  // namespace vorlan
