/*
 * Checks the pixel geometry of the view: the scrollable size, the table band, and the strips below
 * it with their channel rows. The expected numbers are written out by hand, so a change to a
 * layout value shows up here as a failed comparison.
 */
#include "models/view_layout.h"

#include <gtest/gtest.h>

#include <array>

namespace vorlan {
namespace {

TEST(ViewLayout, ScrollSizeFollowsTheViewDownToTheStripsAndHasAFixedHeight) {
    struct Case {
        int viewWidth;
        int stripsWidth;
        int offset;
        int width;
    };
    // The width is view width plus offset, with the strips width as its floor: 1265 + 40 gives
    // 1305, while 1009 + 0 is below 1180 and gives 1180.
    for (const Case c : {Case{1351, 1180, 0, 1351}, Case{1265, 1180, 40, 1305},
                         Case{1009, 1180, 0, 1180}, Case{1905, 0, 25, 1930}}) {
        const FormSize size = ScrollSize(c.viewWidth, c.stripsWidth, c.offset);
        EXPECT_EQ(size.width, c.width) << c.viewWidth;
        EXPECT_EQ(size.height, 904);
    }
}

TEST(ViewLayout, BandsFollowTheLayoutValues) {
    ProjectState state;
    EXPECT_EQ(StripLeft(state), 68);
    const int tops[] = {320, 526, 732};
    for (int strip = 0; strip < kStripCount; ++strip) {
        EXPECT_EQ(StripBand(state, strip, 24).top, tops[strip]);
        EXPECT_EQ(StripBand(state, strip, 24).Height(), 146);
    }
    EXPECT_EQ(TableBand(state, false, 2000).top, 50);
    EXPECT_EQ(TableBand(state, false, 2000).bottom, 260);
    // With the flag set the bottom follows the last argument, but not below 260; without it, 2000
    // has no effect.
    EXPECT_EQ(TableBand(state, true, 700).bottom, 700);
    EXPECT_EQ(TableBand(state, true, 100).bottom, 260);
}

TEST(ViewLayout, StripsOfClocksWithFewerChannelsLoseTheMissingRows) {
    struct Case {
        int channels;
        // Two channels drop two rows: 146 - 48 = 98, and the third strip rises by 2 * 48 to 636.
        // Counts of 0 and 7 give four rows.
        int rows;
        std::array<int, kStripCount> tops;
        int height;
    };
    // Row height 24: a missing row takes 24 pixels off each strip and moves the ones below up.
    for (const Case c : {Case{4, 4, {320, 526, 732}, 146}, Case{2, 2, {320, 478, 636}, 98},
                         Case{1, 1, {320, 454, 588}, 74}, Case{0, 4, {320, 526, 732}, 146},
                         Case{7, 4, {320, 526, 732}, 146}}) {
        ProjectState state;
        state.kanalAnzahl = c.channels;
        EXPECT_EQ(ChannelRows(state), c.rows) << c.channels;
        for (int strip = 0; strip < kStripCount; ++strip) {
            const Band band = StripBand(state, strip, 24);
            EXPECT_EQ(band.top, c.tops[static_cast<std::size_t>(strip)]) << c.channels;
            EXPECT_EQ(band.Height(), c.height) << c.channels;
        }
    }
}

}  // namespace
}  // namespace vorlan
