/*
 * Checks that configuration values and display metrics are carried over into ProjectState.
 */
#include "project/project_settings.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(ProjectSettings, ConfigurationAndMetricsReachTheState) {
    Configuration config;
    config.folders = {"/opt/vorlan/", "/home/u/.local/share/vorlan/"};
    config.projektOrdner = "/srv/p/";
    config.farben[ColourKey::ASTRO] = {1, 2, 3};
    config.zeichenTabelle[5] = {65, U'A'};
    ProjectState state;
    ApplyConfiguration(config, state);
    // Font size, font quotient and scroll offset, in this order; three different values make a
    // mix-up visible in the checks below.
    ApplyMetrics(Metrics{10, 130, 4}, state);
    EXPECT_EQ(state.programmOrdner, "/opt/vorlan/");
    EXPECT_EQ(state.projektOrdner, "/srv/p/");
    EXPECT_EQ(state.farben[ColourKey::ASTRO], (Colour{1, 2, 3}));
    EXPECT_EQ(state.zeichenTabelle[5], (CharMapPair{65, U'A'}));
    EXPECT_EQ(state.schriftGroesse, 10);
    EXPECT_EQ(state.schriftQuotient, 130);
    EXPECT_EQ(state.hScrollOffset, 4);
}

}  // namespace
}  // namespace vorlan
