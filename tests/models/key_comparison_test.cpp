// Comparing a data key with the open project: each kind of difference is found and named, and
// a key written from the project is identical with it.
#include "models/key_comparison.h"

#include <gtest/gtest.h>

#include <functional>

#include "project/channel_lists.h"
#include "support/entry_builder.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

constexpr int kYear = 2025;  // 1 January is a Wednesday
// 300 sits above the low seven bits: 300 * 128 + 16 = 38416, which still fits into 16 bits. The
// case with another clock type changes the 300 and keeps the low bits.
constexpr std::uint16_t kClockCode = (300 << 7) | 0x10;
constexpr WriteChannels kAll = {true, true, true, true};

// Maps each code to the character of the same value, from 'A' (65) to 'z' (122). That fills the
// first 58 places, including the six signs between 'Z' and 'a', and leaves the rest zero.
CharMap Letters() {
    CharMap map{};
    std::size_t i = 0;
    for (char32_t c = 'A'; c <= 'z'; ++c)
        map[i++] = {static_cast<std::int32_t>(c), c};
    return map;
}

// The state both sides start from. A test changes the key's copy only, so whatever the comparison
// reports comes from that change.
ProjectState Clock() {
    ProjectState state;
    state.StartUp(kYear);
    state.modellFamilie = familie::kQuin;
    state.uhrTypCode = kClockCode;
    state.kanalAnzahl = 4;
    state.maxPlaetze = 300;
    state.location = {50, 7, 'N', 8, 16, 'E', 1};
    state.zeichenTabelle = Letters();
    state.kanalName = {"Flur", "Hof", "", ""};
    state.kanalNameGesetzt = {1, 1, 0, 0};
    state.zyklen.SetActive(0, true);
    state.zyklen.SetPulse(0, DateTime::TimeOn1980(0, 2, 0));
    state.zyklen.SetPause(0, DateTime::TimeOn1980(0, 3, 0));
    return state;
}

// Light on channel 1 every day but over Christmas, a cycle at noon on channel 2, an hour in the
// morning on channel 3.
std::vector<m_felder> Program() {
    return {
        test::Switch(true, 6, 30).Channels("1000"),
        test::Switch(false, 22, 0).Channels("1000"),
        test::Period(false, {24, 12}, {26, 12}).Channels("1000"),
        test::Cycle(0, 12, 0).Channels("0100"),
        test::Switch(false, 13, 0).Channels("0100"),
        test::Switch(true, 7, 0, test::kMondayToFriday).Channels("0010"),
        test::Switch(false, 8, 0, test::kMondayToFriday).Channels("0010"),
    };
}

// The key as writing a (changed) program would leave it.
DataKeyImage Written(ProjectState state, const std::vector<m_felder>& entries) {
    // The state is a copy, so building the lists does not touch the caller's.
    BuildChannelLists(entries, state);
    return BuildImage(state, kAll).image;
}

// What the key is written from. It starts out equal to the project, and a case's change is applied
// to it before the image is built.
struct Sides {
    ProjectState keyState = Clock();
    std::vector<m_felder> keyEntries = Program();
};

// A change to the key and what the comparison must report for it. Fields left out mean no
// difference, and channels and cycles count from 0, so the light on channel 1 appears as 0.
struct Case {
    const char* name;
    std::function<void(Sides&)> change;
    bool clockMatches = true;
    std::vector<int> names;   // channels whose name differs
    std::vector<int> cycles;  // cycles that differ
    // channel, records only on the key, only in the project
    std::vector<std::array<int, 3>> records;
    std::vector<int> minuteChannels;
    int days = 0;  // days with a differing minute
};

class KeyComparisonTest : public ::testing::TestWithParam<Case> {};

TEST_P(KeyComparisonTest, FindsAndNamesWhatDiffers) {
    const Case& c = GetParam();
    Sides sides;
    c.change(sides);
    const DataKeyImage key = Written(sides.keyState, sides.keyEntries);
    // The changed key must still be a valid one, or the case would test a broken image instead of
    // the comparison.
    ASSERT_FALSE(CheckComparedKey(key).Found());

    const ProjectState project = Clock();
    const std::vector<m_felder> entries = Program();
    test::ScriptedUser port;
    const auto result =
        CompareKeyWithProject(key, {project, entries, kAll, DateTime::FromDate(kYear, 6, 1)}, port);
    ASSERT_TRUE(result);

    EXPECT_EQ(result->ClockMatches(), c.clockMatches);
    std::vector<int> names, cycles, minuteChannels;
    // The results are boiled down to numbers and counts, so that each kind of difference can be
    // held against the case's lists in one step.
    for (const NameDifference& n : result->names)
        names.push_back(n.channel);
    for (const CycleDifference& d : result->cycles)
        cycles.push_back(d.cycle);
    std::vector<std::array<int, 3>> records;
    for (const ChannelRecords& r : result->records) {
        records.push_back({r.channel, static_cast<int>(r.onlyOnKey.size()),
                           static_cast<int>(r.onlyInProject.size())});
    }
    for (const ChannelMinutes& m : result->minutes)
        minuteChannels.push_back(m.channel);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(cycles, c.cycles);
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(minuteChannels, c.minuteChannels);
    EXPECT_EQ(static_cast<int>(result->Days().size()), c.days);
    // One difference of whatever kind must be enough to deny that the sides are identical. The
    // other clock type shows this best, as its lists are all empty.
    EXPECT_EQ(result->Identical(), c.clockMatches && c.names.empty() && c.cycles.empty() &&
                                       c.records.empty() && c.minuteChannels.empty());
    // Comparing must not put anything in front of the user.
    EXPECT_TRUE(port.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyComparisonTest,
    ::testing::Values(
        Case{"Identical", [](Sides&) {}, true, {}, {}, {}, {}},
        // 06:30 -> 06:45 every day the light is not off for Christmas.
        Case{"RecordChanged",
             [](Sides& s) { s.keyEntries[0] = test::Switch(true, 6, 45).Channels("1000"); },
             true,
             {},
             {},
             {{0, 1, 1}},
             {0},
             365 - 3},
        Case{"RecordAdded",
             [](Sides& s) {
                 // Channel 3 is on from 07:00 to 08:00, and this switches it off halfway on
                 // working days. 2025 has 52 weeks and one more Wednesday: 52 * 5 + 1 = 261 days.
                 // The next case removes entry 5, the switch-on itself, and so loses the whole
                 // hour on the same days.
                 s.keyEntries.push_back(
                     test::Switch(false, 7, 30, test::kMondayToFriday).Channels("0010"));
             },
             true,
             {},
             {},
             {{2, 1, 0}},
             {2},
             261},
        Case{"RecordRemoved",
             [](Sides& s) { s.keyEntries.erase(s.keyEntries.begin() + 5); },
             true,
             {},
             {},
             {{2, 0, 1}},
             {2},
             261},
        Case{"Name", [](Sides& s) { s.keyState.kanalName[1] = "Garten"; }, true, {1}, {}, {}, {}},
        Case{"Cycle",
             [](Sides& s) { s.keyState.zyklen.SetPulse(0, DateTime::TimeOn1980(0, 4, 0)); },
             true,
             {},
             {0},
             {},
             {1},
             365},
        Case{"OtherClockType",
             [](Sides& s) { s.keyState.uhrTypCode = (200 << 7) | 0x10; },
             false,
             {},
             {},
             {},
             {}},
        // The light is also off on 27 December: only that day differs.
        Case{"HolidayPeriod",
             [](Sides& s) {
                 // A changed record counts twice, once as held only by the key and once as held
                 // only by the project, even though a single day comes out different.
                 s.keyEntries[2] = test::Period(false, {24, 12}, {27, 12}).Channels("1000");
             },
             true,
             {},
             {},
             {{0, 1, 1}},
             {0},
             1}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// The differing minutes of a record that moved, as the strips and the command line show them.
TEST(KeyComparison, DifferingMinutesFormIntervals) {
    ProjectState keyState = Clock();
    std::vector<m_felder> keyEntries = Program();
    // Entry 0 is the light's switch-on, so the key turns it on a quarter of an hour after the
    // project does.
    keyEntries[0] = test::Switch(true, 6, 45).Channels("1000");
    const ProjectState project = Clock();
    const std::vector<m_felder> entries = Program();
    test::ScriptedUser port;
    const auto result =
        CompareKeyWithProject(Written(keyState, keyEntries),
                              {project, entries, kAll, DateTime::FromDate(kYear, 6, 1)}, port);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->minutes.size(), 1u);
    const ChannelMinutes& light = result->minutes[0];
    // 06:30 to 06:44 makes 15 minutes, on every day but the three of the Christmas period: 15 *
    // 362 = 5430.
    EXPECT_EQ(light.differ, 15 * (365 - 3));
    // Each day gives an interval of its own, as the two sides agree again from 06:45 until the
    // next morning.
    ASSERT_EQ(light.intervals.size(), 365u - 3);
    const MinuteInterval& first = light.intervals[0];
    // Both ends belong to the interval: it runs from minute 390 to minute 404, and 405 is already
    // equal.
    EXPECT_EQ(first.from, 6 * 60 + 30);
    EXPECT_EQ(first.to, 6 * 60 + 44);
    // In between, the project's light is on already and the key's is still off.
    EXPECT_FALSE(first.keyOn);
    EXPECT_TRUE(first.projectOn);
    // Probes both ends of the interval, the minute on either side of it, and the same time on a
    // channel without differences.
    EXPECT_TRUE(result->MinuteDiffers(0, 6 * 60 + 30));
    EXPECT_TRUE(result->MinuteDiffers(0, 6 * 60 + 44));
    EXPECT_FALSE(result->MinuteDiffers(0, 6 * 60 + 45));
    EXPECT_FALSE(result->MinuteDiffers(0, 6 * 60 + 29));
    EXPECT_FALSE(result->MinuteDiffers(1, 6 * 60 + 30));
    // The total stays at 2 although 5430 minutes differ, so minutes are not counted one by one.
    EXPECT_EQ(result->Differences(), 2);
    EXPECT_EQ(result->Channels(), std::vector<int>{0});
    // Taking the key's program over gives back what the key holds.
    EXPECT_EQ(result->keyEntries.size(), keyEntries.size());
    EXPECT_EQ(result->keyNames[0], "Flur");
}

TEST(KeyComparison, RefusesKeysThatCannotBeCompared) {
    const DataKeyImage good = Written(Clock(), Program());
    // The braces alone would give an image of zeros; it takes 0xFF in every byte to count as
    // blank.
    DataKeyImage blank{};
    blank.fill(0xFF);
    // Each of the two copies gets one flipped bit, in a record block or in the cycle times. These
    // have checksums of their own, so the check can tell which part is damaged.
    DataKeyImage damaged = good;
    damaged[kRecordBlocks[0].offset] ^= 0x01;
    DataKeyImage cycles = good;
    cycles[kCycleTimesOffset] ^= 0x01;

    EXPECT_EQ(CheckComparedKey(good).kind, ImageFault::Kind::None);
    EXPECT_EQ(CheckComparedKey(blank).kind, ImageFault::Kind::Blank);
    EXPECT_EQ(CheckComparedKey(damaged).kind, ImageFault::Kind::BlockChecksum);
    EXPECT_EQ(CheckComparedKey(cycles).kind, ImageFault::Kind::CycleChecksum);
}

}  // namespace
}  // namespace vorlan
