/*
 * Covers what ProjectState derives from a clock type and the year, and what closing a project
 * resets. It also checks the lookup of a clock by name in the catalogue.
 */
#include "project/project_state.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(ProjectState, ClockTypeAndFeatureBits) {
    // The number of places sits above the low seven bits, which hold features: 300 * 128 + 18 =
    // 38418 still fits into 16 bits, and 0x12 sets bits 1 and 4.
    _uhrdata clock{"Quin 4", static_cast<std::uint16_t>((300 << 7) | 0x12), 4, 2, 4, 1, 1};
    ProjectState state;
    state.SetClockType(clock, "Gruppe 2");
    EXPECT_EQ(state.maxPlaetze, 300);
    EXPECT_EQ(state.kanalAnzahl, 4);
    EXPECT_EQ(state.modellFamilie, 4);
    EXPECT_EQ(state.uhrGruppe, "Gruppe 2");
    EXPECT_TRUE(state.TestClockTypeBit(1));
    EXPECT_TRUE(state.TestClockTypeBit(4));
    EXPECT_FALSE(state.TestClockTypeBit(0));
    // Bit 16 lies just outside the 16-bit code and must read as not set.
    EXPECT_FALSE(state.TestClockTypeBit(16));

    for (auto [family, active] :
         {std::pair{1, 1}, std::pair{4, 4}, std::pair{0, 10000}, std::pair{5, 10000}}) {
        state.modellFamilie = family;
        state.UpdateAktiveFamilie();
        EXPECT_EQ(state.aktiveFamilie, active);
    }

    CUhrenList catalogue;
    catalogue.Add(clock);
    EXPECT_NE(catalogue.Find("Quin 4"), nullptr);
    // The lookup distinguishes upper and lower case.
    EXPECT_EQ(catalogue.Find("quin 4"), nullptr);
}

TEST(ProjectState, CloseProjectReturnsToStartUpDefaults) {
    ProjectState state;
    state.StartUp(2012);
    // 2012 is a leap year: 366 * 1440 = 527040.
    EXPECT_EQ(state.minutenImJahr, 527040);
    state.uhrTypName = "Tala 1";
    state.projektName = "Haus";
    state.projektPfad = "/tmp/Haus.cld";
    state.kanalName[0] = "Licht";
    state.kanalNameGesetzt[0] = 1;
    state.belegtePlaetze = 5;
    state.zyklen.SetActive(0, true);
    state.Minutenraster[0].assign(10, 1);
    state.CloseProject();
    EXPECT_TRUE(state.projektName.empty());
    EXPECT_TRUE(state.projektPfad.empty());
    EXPECT_TRUE(state.kanalName[0].empty());
    EXPECT_EQ(state.kanalNameGesetzt[0], 0);
    EXPECT_EQ(state.belegtePlaetze, 0);
    EXPECT_FALSE(state.zyklen.IsActive(0));
    EXPECT_TRUE(state.Minutenraster[0].empty());
    // The chosen clock type outlives the project; only project data is cleared.
    EXPECT_EQ(state.uhrTypName, "Tala 1");
}

}  // namespace
}  // namespace vorlan
