/*
 * Checks how ClockChoice splits a catalogue into one list per group and turns a selected list
 * position into a clock type in the ProjectState. Groups are counted from zero in the calls but
 * from one in the clock data. List positions start at 1 for the first clock, as 0 is the
 * placeholder.
 */
#include "project/clock_choice.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

_uhrdata Clock(std::string name, std::uint16_t group, std::uint16_t family,
               std::uint16_t code = 0x1910) {
    _uhrdata clock;
    clock.name = std::move(name);
    clock.code = code;
    clock.kanalAnzahl = 2;
    clock.gruppe = group;
    clock.familie = family;
    clock.adapterVariante = 1;
    return clock;
}

CUhrenList Catalogue() {
    CUhrenList list;
    list.Add(Clock("Tala A", 1, 1));
    // Sits between two clocks of group 1, so a position in a group's list differs from the
    // position in the catalogue.
    list.Add(Clock("Quin P", 2, 4, 0x3210));
    list.Add(Clock("Mero S", 1, 3));
    list.Add(Clock("Odd", 3, 2));  // a group no list shows
    return list;
}

TEST(ClockChoice, EachGroupListsItsClocksInCatalogueOrder) {
    const ClockChoice choice(Catalogue(), 2, {"Standard", "Profi"});
    EXPECT_EQ(choice.Names(0), (std::vector<std::string>{"Tala A", "Mero S"}));
    EXPECT_EQ(choice.Names(1), (std::vector<std::string>{"Quin P"}));
    EXPECT_TRUE(choice.IsGroupShown(1));
}

TEST(ClockChoice, OneGroupConfiguredHidesTheSecond) {
    const ClockChoice choice(Catalogue(), 1, {"Standard", "Profi"});
    EXPECT_TRUE(choice.IsGroupShown(0));
    EXPECT_FALSE(choice.IsGroupShown(1));
    // With two groups configured, the same position would give Quin P.
    EXPECT_EQ(choice.Chosen(1, 1), nullptr);
}

TEST(ClockChoice, PlaceholderOrNoSelectionChoosesNothing) {
    const ClockChoice choice(Catalogue(), 2, {"Standard", "Profi"});
    // No selection, the placeholder, and one past the two clocks of the first group.
    for (int index : {-1, 0, 3}) {
        EXPECT_EQ(choice.Chosen(0, index), nullptr) << index;
    }
    ProjectState state;
    EXPECT_FALSE(choice.Apply(0, 0, state));
    EXPECT_EQ(state.uhrTypName, "");
}

TEST(ClockChoice, ApplySetsTheClockTypeWithItsGroupName) {
    const ClockChoice choice(Catalogue(), 2, {"Standard", "Profi"});
    ProjectState state;
    ASSERT_TRUE(choice.Apply(1, 1, state));
    EXPECT_EQ(state.uhrTypName, "Quin P");
    EXPECT_EQ(state.uhrGruppe, "Profi");
    EXPECT_EQ(state.modellFamilie, 4);
    EXPECT_EQ(state.uhrTypCode, 0x3210);
    // 0x3210 is 12816, and 12816 / 128 gives 100 places.
    EXPECT_EQ(state.maxPlaetze, 0x3210 >> 7);
    EXPECT_EQ(state.kanalAnzahl, 2);
    EXPECT_EQ(state.adapterVariante, 1);
}

}  // namespace
}  // namespace vorlan
