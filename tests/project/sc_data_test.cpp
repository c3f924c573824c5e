#include "project/sc_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorlan {
namespace {

_SCData Record(int art, int modus, int hour, int minute) {
    _SCData r;
    r.art = art;
    r.modus = modus;
    r.uhrzeit = DateTime::TimeOnDayZero(hour, minute, 0);
    return r;
}

_SCData WithDate(_SCData r, int year, int month, int day) {
    r.datumVon = DateTime::FromDate(year, month, day);
    return r;
}

// Tags records by their minute so the order can be read back.
std::vector<int> Minutes(const CSCData& list) {
    std::vector<int> out;
    for (const _SCData& r : list)
        out.push_back(r.uhrzeit.Minute());
    return out;
}

CSCData ListOf(std::initializer_list<_SCData> records) {
    CSCData list;
    for (const _SCData& r : records)
        list.AddEntry(r);
    return list;
}

TEST(SCData, ContainerOperations) {
    CSCData list;
    list.AddEntry(Record(0, 3, 0, 0));
    list.AddEntry(Record(0, 1, 0, 0));
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.At(0)->modus, 3);
    EXPECT_FALSE(list.At(2).has_value());
    list.RemoveAll();
    EXPECT_EQ(list.Count(), 0u);
    list.Sort(2);  // empty list: nothing to do
}

TEST(SCData, OrderingModes) {
    // Mode 2 by hour then minute; ties keep their order (stable).
    CSCData byTime =
        ListOf({Record(0, 0, 8, 5), Record(0, 0, 7, 9), Record(0, 1, 8, 1), Record(0, 2, 7, 9)});
    byTime.Sort(2);
    EXPECT_EQ(Minutes(byTime), (std::vector<int>{9, 9, 1, 5}));
    EXPECT_EQ(byTime.At(0)->modus, 0);

    // Mode 4 is the only descending one.
    CSCData byCycle;
    for (int cycle : {1, 3, 2}) {
        _SCData r = Record(0, 2, 0, cycle);
        r.zyklusNr = cycle;
        byCycle.AddEntry(r);
    }
    byCycle.Sort(4);
    EXPECT_EQ(Minutes(byCycle), (std::vector<int>{3, 2, 1}));

    // Mode 5 ignores the year.
    CSCData byDay = ListOf(
        {WithDate(Record(1, 0, 0, 1), 2011, 12, 24), WithDate(Record(1, 0, 0, 2), 2030, 1, 6)});
    byDay.Sort(5);
    EXPECT_EQ(Minutes(byDay), (std::vector<int>{2, 1}));
}

TEST(SCData, ConditionalModesGiveTheAdjacentExchangeResult) {
    // Mode 7 only compares neighbours of equal kind: the range of kind 3 behind a kind-4 record
    // cannot pass it, although a general sort would move it before the first kind-3 record.
    CSCData list = ListOf({Record(3, 0, 0, 1), Record(4, 0, 0, 2), Record(3, 4, 0, 3)});
    list.Sort(7);
    EXPECT_EQ(Minutes(list), (std::vector<int>{1, 2, 3}));

    // Neighbours of equal kind do move.
    CSCData equalKinds = ListOf({Record(3, 0, 0, 1), Record(3, 4, 0, 2)});
    equalKinds.Sort(7);
    EXPECT_EQ(Minutes(equalKinds), (std::vector<int>{2, 1}));
}

TEST(SCData, NthWeekdayModeComparesInsideOneMonthOfTheReferenceYear) {
    // 2011: 14 March is the 2nd Monday, 8 March the 2nd Tuesday, 1 March the 1st Tuesday.
    CSCData list = ListOf(
        {WithDate(Record(2, 0, 0, 1), 2004, 3, 14), WithDate(Record(2, 0, 0, 2), 2004, 3, 8),
         WithDate(Record(2, 0, 0, 3), 2004, 3, 1), WithDate(Record(2, 0, 0, 4), 2004, 2, 1)});
    list.Sort(13, 2011);
    // Within March: 1st Tuesday, then 2nd Monday before 2nd Tuesday. The February record
    // never compares with a March neighbour and stays last.
    EXPECT_EQ(Minutes(list), (std::vector<int>{3, 1, 2, 4}));
}

}  // namespace
}  // namespace vorlan
