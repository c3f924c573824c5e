/*
 * Checks how BuildChannelLists sorts a project's entries into the per-channel lists of a
 * ProjectState. The tests make entries with small helpers, pass them in an order that differs from
 * the expected one, and then read state.kanalListen, which is indexed from zero by channel. The
 * clock family in the state selects the variant of the rules, so a state must have its family
 * before the lists are built. Expected contents are mostly written as triples, with single record
 * fields checked where a triple can't tell two records apart.
 */
#include "project/channel_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/entry_builder.h"

namespace vorlan {
namespace {

// An entry on channel 1, Monday to Friday.
m_felder Entry(int art, int modus, int on, int hour, int minute) {
    return test::EntryBuilder(art, modus).On(on != 0).At(hour, minute).Days(test::kMondayToFriday);
}

// Arguments come as month then day, but the builder takes {day, month}, so the pairs are swapped
// here. Period(1, 8, 1, 8, 5) runs from 1 to 5 August.
m_felder Period(int on, int fromMonth, int fromDay, int toMonth, int toDay) {
    return test::Period(on != 0, {fromDay, fromMonth}, {toDay, toMonth}, 2011)
        .Days(test::kMondayToFriday);
}

ProjectState StateOf(int family) {
    ProjectState state;
    state.modellFamilie = family;
    state.bezugsJahr = 2011;
    return state;
}

// (art, modus, schaltzustand) of a channel list, in order.
std::vector<std::tuple<int, int, int>> Shape(const CSCData& list) {
    // The triples keep the list order, so comparing two of these vectors checks both the contents
    // and the sequence.
    std::vector<std::tuple<int, int, int>> out;
    for (const _SCData& r : list)
        out.emplace_back(r.art, r.modus, r.schaltzustand);
    return out;
}

// The marked and the unused entry would belong to channel 1 but must not be counted. That leaves
// the 7:00 entry as the one record of channels 1, 3 and 4, while channel 2 also gets otherChannel
// and so holds two.
TEST(ChannelLists, OnlyTakingPartEntriesOfTheChannel) {
    for (int family : {familie::kTalaAstro, familie::kQuin}) {
        m_felder marked = Entry(0, 0, 1, 6, 0);
        marked.geloescht = 1;
        m_felder unused = Entry(0, 0, 1, 6, 0);
        unused.belegt = 0;
        m_felder otherChannel = Entry(0, 0, 1, 6, 0);
        otherChannel.kanal = {0, 1, 0, 0};
        m_felder everywhere = Entry(0, 0, 1, 7, 0);
        everywhere.kanal = {1, 1, 1, 1};
        ProjectState state = StateOf(family);
        BuildChannelLists({marked, unused, otherChannel, everywhere}, state);
        EXPECT_EQ(state.kanalListen[0].Count(), 1u) << family;
        EXPECT_EQ(state.kanalListen[1].Count(), 2u) << family;
        EXPECT_EQ(state.kanalListen[2].Count(), 1u) << family;
        EXPECT_EQ(state.kanalListen[3].Count(), 1u) << family;
    }
}

// Expected order is astro ON, night OFF, night ON, astro OFF, then period OFF before period ON.
// The input is the reverse of the groups, so keeping the input order would fail.
TEST(ChannelLists, ShortVariantGroupOrder) {
    m_felder astroOn = Entry(0, modus::kAstro, 1, 21, 0);
    astroOn.astroOffset = -90;
    m_felder astroOff = Entry(0, modus::kAstro, 0, 6, 0);
    astroOff.astroOffset = 90;
    ProjectState state = StateOf(familie::kTalaAstro);
    BuildChannelLists(
        {Period(1, 1, 1, 1, 5), Period(0, 12, 1, 12, 5), astroOff, Entry(0, modus::kNight, 1, 5, 0),
         Entry(0, modus::kNight, 0, 22, 0), astroOn},
        state);
    using T = std::tuple<int, int, int>;
    EXPECT_EQ(Shape(state.kanalListen[0]),
              (std::vector<T>{{0, 3, 1}, {0, 5, 0}, {0, 5, 1}, {0, 3, 0}, {1, 0, 0}, {1, 0, 1}}));
    EXPECT_EQ(state.astroListeFlag, 0);
    // The record holds the offset moved up by 90 minutes, so it isn't negative here: -90 gives
    // 00:00 and +90 gives 180 minutes, or 03:00.
    EXPECT_EQ(state.kanalListen[0].At(0)->astroVersatz.Format("%H:%M"), "00:00");
    EXPECT_EQ(state.kanalListen[0].At(3)->astroVersatz.Format("%H:%M"), "03:00");
}

// The same entry is treated differently by family. With kTalaList it is dropped while its cycle is
// inactive, whereas kTalaAstro keeps it with cycle number -1 and sets astroListeFlag.
TEST(ChannelLists, CycleWithoutDefinedCycle) {
    m_felder cycle = Entry(0, modus::kCycle, 1, 6, 0);
    cycle.zyklusNr = 1;  // cycle 2 is not active in a new table

    ProjectState full = StateOf(familie::kTalaList);
    BuildChannelLists({cycle}, full);
    EXPECT_EQ(full.kanalListen[0].Count(), 0u);

    ProjectState tala = StateOf(familie::kTalaAstro);
    BuildChannelLists({cycle}, tala);
    ASSERT_EQ(tala.kanalListen[0].Count(), 1u);
    EXPECT_EQ(tala.kanalListen[0].At(0)->zyklusNr, -1);
    EXPECT_EQ(tala.astroListeFlag, 1);

    // Cycle numbers count from zero, so index 1 is the cycle the entry refers to. Once it is
    // active the entry is listed and its record carries the cycle's pulse.
    full.zyklen.SetActive(1, true);
    full.zyklen.SetPulse(1, DateTime::TimeOn1980(0, 2, 0));
    BuildChannelLists({cycle}, full);
    ASSERT_EQ(full.kanalListen[0].Count(), 1u);
    EXPECT_EQ(full.kanalListen[0].At(0)->zyklusNr, 1);
    EXPECT_EQ(full.kanalListen[0].At(0)->zyklusPuls.Format("%H:%M:%S"), "00:02:00");
}

// The weekly entries come first by time, followed by the special day range, the special day, the
// plain date, the nth date, and last the periods with ON before OFF and the Easter one at the end.
TEST(ChannelLists, FullVariantAssemblesPoolsInOrder) {
    m_felder special = Entry(5, 0, 1, 5, 0);
    m_felder range = Entry(5, modus::kSpecialDayRange, 1, 0, 0);
    m_felder astroSpecial = Entry(5, modus::kAstro, 1, 4, 0);  // no group: dropped
    m_felder date = Entry(art::kDate, 0, 0, 3, 0);
    date.datumVon = DateTime::FromDate(2011, 5, 1);
    m_felder nth = date;
    nth.zusatz = {0, 0, 1};
    m_felder easterPeriod = Period(1, 4, 1, 4, 5);
    easterPeriod.zusatz = {0, 1, 0};
    ProjectState state = StateOf(familie::kQuin);
    // Weekly switch OFF and astro ON at the same minute: astro ON stays first.
    BuildChannelLists(
        {easterPeriod, Period(1, 8, 1, 8, 5), Period(0, 9, 1, 9, 5), nth, date, special, range,
         astroSpecial, Entry(0, 0, 0, 6, 0), Entry(0, 3, 1, 6, 0), Entry(0, 0, 1, 5, 0)},
        state);
    using T = std::tuple<int, int, int>;
    EXPECT_EQ(Shape(state.kanalListen[0]), (std::vector<T>{{0, 0, 1},
                                                           {0, 3, 1},
                                                           {0, 0, 0},
                                                           {5, 4, 1},
                                                           {5, 0, 1},
                                                           {2, 0, 0},
                                                           {2, 0, 0},
                                                           {1, 0, 1},
                                                           {1, 0, 0},
                                                           {1, 0, 1}}));
    // The plain date at index 5 and this record have the same triple. The extra field shows that
    // the plain one comes first.
    EXPECT_EQ(state.kanalListen[0].At(6)->zusatz[2], 1);
    // Likewise separates the Easter period from the August period at index 7, which has the same
    // triple.
    EXPECT_EQ(state.kanalListen[0].At(9)->zusatz[1], 1);
}

// With equal times the group decides. The input has switch ON first and switch OFF last, so a sort
// that merely kept the input order for ties would fail.
TEST(ChannelLists, WeeklyTiesKeepGroupOrder) {
    ProjectState state = StateOf(familie::kTalaList);
    m_felder impulse = Entry(0, modus::kImpulse, 1, 6, 0);
    impulse.impulsDauer = DateTime::TimeOn1980(0, 1, 0);
    BuildChannelLists({Entry(0, 0, 1, 6, 0), impulse, Entry(0, 0, 0, 6, 0)}, state);
    using T = std::tuple<int, int, int>;
    // switch OFF, impulse, switch ON at the same minute.
    EXPECT_EQ(Shape(state.kanalListen[0]), (std::vector<T>{{0, 0, 0}, {0, 1, 1}, {0, 0, 1}}));
    EXPECT_EQ(state.kanalListen[0].At(1)->impulsDauer.Format("%M:%S"), "01:00");
}

}  // namespace
}  // namespace vorlan
