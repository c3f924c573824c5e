/*
 * Checks the arithmetic of window placement without opening a window: the byte record a placement
 * is stored as, the rules that fit a stored placement onto the present screens, and the centring
 * of dialogs over their owner. Screens are passed in as plain Desktop values, each with its full
 * area and the work area left beside panels. A placement that cannot be used gives an empty
 * optional, and OpeningPlacement then turns to the default.
 */
#include "resources/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vorlan {

// GoogleTest finds PrintTo through the namespace of the argument, so both overloads have to stay
// in vorlan itself; inside the unnamed namespace below they would not be found.
void PrintTo(const WindowRect& r, std::ostream* out) {
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

void PrintTo(const WindowPlacement& p, std::ostream* out) {
    PrintTo(p.normal, out);
    *out << (p.maximized ? " maximised" : " normal");
}

namespace {

// One 1920 x 1080 screen with a 30-pixel panel at the top.
const Desktop kOneScreen = {{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}}};
// The same screen with a 1280 x 1024 screen to its right.
const Desktop kTwoScreens = {{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}},
                             {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}}};
// A netbook: smaller than the minimum window.
const Desktop kSmallScreen = {{{0, 0, 1024, 600}, {0, 0, 1024, 576}}};

// Lays the fields out low byte first whatever the byte order of the machine: 1300 becomes 14 05 00
// 00 in hex, and -1 becomes four FF bytes.
std::vector<std::uint8_t> Bytes(std::initializer_list<std::int32_t> fields) {
    std::vector<std::uint8_t> bytes;
    for (const std::int32_t field : fields) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(field) >> (8 * i)));
    }
    return bytes;
}

TEST(PlacementRecord, IsFortyFourLittleEndianBytes) {
    const WindowPlacement placement{{100, -20, 1200, 800}, true};
    const std::vector<std::uint8_t> record = EncodePlacement(placement);
    // The record holds edges, not sizes: right is 100 + 1200 = 1300 and bottom is -20 + 800 = 780.
    // The third field is 3 for maximised and 1 for normal.
    EXPECT_EQ(record, Bytes({44, 0, 3, -1, -1, -1, -1, 100, -20, 1300, 780}));
    EXPECT_EQ(DecodePlacement(record), placement);
    const WindowPlacement normal{{5, 6, 1024, 700}, false};
    // Byte 8 is the low byte of the third field, after two fields of four bytes.
    EXPECT_EQ(EncodePlacement(normal)[8], 1);
    EXPECT_EQ(DecodePlacement(EncodePlacement(normal)), normal);
}

TEST(PlacementRecord, WhatIsNoRecordIsRefused) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> longer = Bytes({48, 0, 1, -1, -1, -1, -1, 0, 0, 100, 100, 0});
    // The geometry blob earlier versions stored: another length and magic.
    const std::vector<std::uint8_t> qtBlob = {0x01, 0xD9, 0xD0, 0xCB, 0x00, 0x03, 0x00, 0x00};
    // The cases with eleven fields have the right length, so they are refused for their content
    // alone: a wrong length field, a show state other than 1 or 3, edges that leave no positive
    // width or height, or coordinates far out. The width of "far left", 2000000100, still fits a
    // 32-bit int, so its refusal does not hang on an overflow.
    const Case cases[] = {
        {"empty", {}},
        {"earlier geometry blob", qtBlob},
        {"one byte short",
         std::vector<std::uint8_t>(kPlacementRecordBytes - 1, static_cast<std::uint8_t>(0))},
        {"48 bytes", longer},
        {"length field", Bytes({40, 0, 1, -1, -1, -1, -1, 0, 0, 100, 100})},
        {"minimised", Bytes({44, 0, 2, -1, -1, -1, -1, 0, 0, 100, 100})},
        {"show state 0", Bytes({44, 0, 0, -1, -1, -1, -1, 0, 0, 100, 100})},
        {"zero width", Bytes({44, 0, 1, -1, -1, -1, -1, 100, 0, 100, 100})},
        {"turned over", Bytes({44, 0, 1, -1, -1, -1, -1, 0, 500, 100, 100})},
        {"far away", Bytes({44, 0, 1, -1, -1, -1, -1, 0, 0, 2000000000, 100})},
        {"far left", Bytes({44, 0, 1, -1, -1, -1, -1, -2000000000, 0, 100, 100})},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DecodePlacement(c.bytes)) << c.what;
}

TEST(PlacementRules, WithoutRecordTheWindowIsMaximisedOverACentredMinimum) {
    // Centred in the work area, not the full screen: left is (1920 - 1024) / 2 = 448 and top is 30
    // + (1050 - 700) / 2 = 205. On the small screen the height is cut to 576, and with no screen
    // the minimum size sits at the origin.
    EXPECT_EQ(DefaultPlacement(kOneScreen), (WindowPlacement{{448, 205, 1024, 700}, true}));
    EXPECT_EQ(DefaultPlacement(kSmallScreen), (WindowPlacement{{0, 0, 1024, 576}, true}));
    EXPECT_EQ(DefaultPlacement({}), (WindowPlacement{{0, 0, 1024, 700}, true}));
}

TEST(PlacementRules, StoredPlacementComesBackWholeAndOnScreen) {
    struct Case {
        const char* what;
        const Desktop& desktop;
        WindowPlacement stored;
        std::optional<WindowPlacement> applied;
    };
    // Size is settled before position: a window grows to 1024 x 700, or to the work area where
    // that is smaller, and then moves inside. So 300 pixels at 1200 become 1024 at 1920 - 1024 =
    // 896, and a top of 900 with height 800 becomes 1080 - 800 = 280. Being visible is not enough
    // to be kept: 500 pixels at 1280 would end at 1780, still on the screen, yet are refused,
    // while 1279 is accepted. The maximised flag passes through unchanged.
    const Case cases[] = {
        {"as left", kOneScreen, {{100, 80, 1300, 900}, false}, {{{100, 80, 1300, 900}, false}}},
        {"maximised stays maximised",
         kOneScreen,
         {{100, 80, 1300, 900}, true},
         {{{100, 80, 1300, 900}, true}}},
        {"too small grows to the minimum",
         kOneScreen,
         {{10, 40, 400, 350}, true},
         {{{10, 40, 1024, 700}, true}}},
        {"grown past the right edge moves left",
         kOneScreen,
         {{1200, 40, 300, 300}, false},
         {{{896, 40, 1024, 700}, false}}},
        {"under the panel moves down",
         kOneScreen,
         {{0, 0, 1200, 800}, false},
         {{{0, 30, 1200, 800}, false}}},
        {"partly below the screen moves up",
         kOneScreen,
         {{50, 900, 1200, 800}, false},
         {{{50, 280, 1200, 800}, false}}},
        {"larger than the screen shrinks to it",
         kOneScreen,
         {{-100, -100, 3000, 2000}, false},
         {{{0, 30, 1920, 1050}, false}}},
        {"small screen: the screen is the minimum",
         kSmallScreen,
         {{0, 0, 300, 200}, false},
         {{{0, 0, 1024, 576}, false}}},
        {"on no screen", kOneScreen, {{-3000, 100, 1200, 800}, false}, std::nullopt},
        {"below every screen", kOneScreen, {{100, 1200, 1200, 800}, false}, std::nullopt},
        {"second monitor gone, left edge at 1280",
         kOneScreen,
         {{1280, 100, 500, 500}, false},
         std::nullopt},
        {"second monitor gone, left edge at 1279",
         kOneScreen,
         {{1279, 100, 500, 500}, false},
         {{{896, 100, 1024, 700}, false}}},
        {"on the second monitor",
         kTwoScreens,
         {{2000, 100, 1100, 800}, false},
         {{{2000, 100, 1100, 800}, false}}},
        {"mostly on the second monitor fits onto it",
         kTwoScreens,
         {{1800, 10, 1200, 900}, true},
         {{{1920, 10, 1200, 900}, true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacementToApply(c.stored, c.desktop), c.applied) << c.what;
    // With no screens there is nothing to fit the window to, so even an ordinary placement is
    // refused.
    EXPECT_FALSE(PlacementToApply({{0, 0, 1200, 800}, false}, {}));
}

TEST(PlacementRules, AWindowOpensAsStoredOrElseMaximised) {
    const WindowPlacement left{{200, 100, 1100, 800}, false};
    EXPECT_EQ(OpeningPlacement(left, kOneScreen), left);
    EXPECT_EQ(OpeningPlacement(std::nullopt, kOneScreen), DefaultPlacement(kOneScreen));
    // A stored placement that lies on no screen is treated like a missing one.
    EXPECT_EQ(OpeningPlacement(WindowPlacement{{-3000, 0, 1100, 800}, false}, kOneScreen),
              DefaultPlacement(kOneScreen));
}

TEST(PlacementRules, DialogsOpenCentredOverTheirOwnerAndOnScreen) {
    struct Case {
        const char* what;
        const Desktop& desktop;
        DialogOwner owner;
        int width;
        int height;
        WindowRect dialog;
    };
    // The dialog is centred first and then pushed into the work area. Centred over the owner at
    // 1500, it would start at 1500 and moves to 1920 - 600 = 1320. The top edge wins over the
    // bottom: 790 pixels do not fit into 576, so the top stays at 0 and the lower part hangs over.
    // A maximised owner counts as its screen's work area, whatever its own rectangle says: 30 +
    // (1050 - 400) / 2 = 355.
    const Case cases[] = {
        {"centred", kOneScreen, {{100, 100, 1000, 800}, false}, 600, 400, {300, 300, 600, 400}},
        {"owner near the right edge",
         kOneScreen,
         {{1500, 100, 600, 600}, false},
         600,
         400,
         {1320, 200, 600, 400}},
        {"taller than the owner stays below the panel",
         kOneScreen,
         {{100, 40, 800, 200}, false},
         600,
         760,
         {200, 30, 600, 760}},
        {"taller than the screen keeps its top on it",
         kSmallScreen,
         {{0, 0, 1024, 576}, false},
         603,
         790,
         {210, 0, 603, 790}},
        {"owner on the second monitor",
         kTwoScreens,
         {{2000, 100, 1100, 900}, false},
         600,
         400,
         {2250, 350, 600, 400}},
        {"owner on no screen: the primary one",
         kOneScreen,
         {{5000, 5000, 400, 400}, false},
         600,
         400,
         {1320, 680, 600, 400}},
        {"maximised owner not yet sized: its screen",
         kOneScreen,
         {{100, 120, 1200, 800}, true},
         600,
         400,
         {660, 355, 600, 400}},
        {"maximised on the second monitor",
         kTwoScreens,
         {{1800, 0, 1400, 1024}, true},
         600,
         400,
         {2260, 312, 600, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogPlacement(c.width, c.height, c.owner, c.desktop), c.dialog) << c.what;
    // Without screens even a maximised owner is taken by its own rectangle: (1000 - 600) / 2 and
    // (800 - 400) / 2 both give 200.
    EXPECT_EQ(DialogPlacement(600, 400, {{0, 0, 1000, 800}, true}, {}),
              (WindowRect{200, 200, 600, 400}));
}

}  // namespace
}  // namespace vorlan
