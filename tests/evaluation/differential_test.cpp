// The production engine against the plain one on random projects: every cell must be equal.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "evaluation/schalt_to_min.h"
#include "plain_engine.h"
#include "random_project.h"
#include "support/scripted_user.h"
#include "timecalc/date_tools.h"

namespace vorlan {
namespace {

// Projects per model family and flag. Unoptimised and sanitizer builds run a sample only;
// VORLAN_DIFFERENTIAL_PROJECTS overrides the number, VORLAN_DIFFERENTIAL_SEED runs one seed.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr int kProjects = 6;
#else
constexpr int kProjects = 300;
#endif

// The plain engine branches on family 1 alone and treats 2 to 4 alike, but the family is also
// handed to the project maker.
struct Configuration {
    int modellFamilie;
    bool periodeWiederherstellen;
};

// Gives names such as Family1Restoring. GoogleTest needs them unique and made of letters, digits
// and underscores.
std::string Describe(const testing::TestParamInfo<Configuration>& info) {
    return "Family" + std::to_string(info.param.modellFamilie) +
           (info.param.periodeWiederherstellen ? "Restoring" : "Plain");
}

// Both engines get their state through this one function, so a setting added here reaches both and
// cannot cause a difference by itself.
void Prepare(ProjectState& state, const Configuration& configuration,
             const test::RandomProject& project) {
    state.modellFamilie = configuration.modellFamilie;
    state.periodeWiederherstellen = configuration.periodeWiederherstellen ? 1 : 0;
    state.StartUp(project.year);
    state.zyklen = project.zyklen;
}

// The first cell in which the two grids differ, in words.
std::string FirstDifference(std::uint64_t seed, const ProjectState& fast,
                            const ProjectState& plain) {
    for (int k = 0; k < kChannels; ++k) {
        const auto& a = fast.Minutenraster[k];
        const auto& b = plain.Minutenraster[k];
        if (a.size() != b.size()) {
            return "seed " + std::to_string(seed) + ": grid sizes differ on channel " +
                   std::to_string(k + 1);
        }
        // Only the earliest differing minute of the lowest channel is reported, because carried
        // cells can repeat one wrong minute through many that follow.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i])
                continue;
            const DateTime when =
                CMyDateTimeTools().MinuteOfYearToDate(static_cast<int>(i), fast.bezugsJahr);
            char cells[64];
            std::snprintf(cells, sizeof cells, "engine 0x%X, plain 0x%X", a[i], b[i]);
            return "seed " + std::to_string(seed) + ", channel " + std::to_string(k + 1) +
                   ", minute " + std::to_string(i) + " (" + when.Format("%Y-%m-%d %H:%M") +
                   "): " + cells;
        }
    }
    return {};
}

class Differential : public testing::TestWithParam<Configuration> {};

TEST_P(Differential, EngineEqualsPlainEvaluation) {
    const Configuration configuration = GetParam();
    // The start seeds lie about 500000 apart, so the default runs share none: family 1 plain
    // starts at 1000003, family 1 restoring at 1500004, family 2 plain at 2000006.
    std::uint64_t first = static_cast<std::uint64_t>(configuration.modellFamilie) * 1000003u +
                          (configuration.periodeWiederherstellen ? 500001u : 0u);
    int projects = kProjects;
    // A given seed wins over a given count. It replaces the start in all eight configurations, and
    // since the maker also takes the family, a failure has to be repeated under the configuration
    // that reported it.
    if (const char* seed = std::getenv("VORLAN_DIFFERENTIAL_SEED")) {
        first = std::strtoull(seed, nullptr, 10);
        projects = 1;
    } else if (const char* count = std::getenv("VORLAN_DIFFERENTIAL_PROJECTS")) {
        projects = std::atoi(count);
    }

    test::ScriptedUser port;
    // Kept across projects, so that the grids are reused rather than taken anew each time.
    ProjectState fast;
    ProjectState plain;
    for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(projects); ++seed) {
        const test::RandomProject project =
            test::RandomProjectMaker(seed, configuration.modellFamilie).Make();
        Prepare(fast, configuration, project);
        Prepare(plain, configuration, project);
        ASSERT_TRUE(
            CSchaltToMin(fast, port).Evaluate(project.entries, project.writeChannels, false));
        // The local variable plain does not hide the namespace here, because the lookup of a name
        // before :: skips variables.
        ASSERT_TRUE(plain::PlainSchaltToMin(plain, port)
                        .Evaluate(project.entries, project.writeChannels, false));
        // The cells are compared first because their message names channel and minute. An ASSERT
        // ends this configuration at its first failing seed.
        ASSERT_EQ(FirstDifference(seed, fast, plain), "");
        ASSERT_EQ(fast.gesicherterZustand, plain.gesicherterZustand) << "seed " << seed;
        ASSERT_EQ(fast.belegtePlaetze, plain.belegtePlaetze) << "seed " << seed;
    }
    // Both engines share this port, so one check covers the messages of either, such as a refused
    // buffer.
    EXPECT_TRUE(port.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, Differential,
                         testing::Values(Configuration{1, false}, Configuration{1, true},
                                         Configuration{2, false}, Configuration{2, true},
                                         Configuration{3, false}, Configuration{3, true},
                                         Configuration{4, false}, Configuration{4, true}),
                         Describe);

}  // namespace
}  // namespace vorlan
