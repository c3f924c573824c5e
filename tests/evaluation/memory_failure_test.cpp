// When memory cannot be had, the evaluation says which buffer failed and stops.

#include <algorithm>
#include <new>

#include "evaluation/evaluation_frame.h"
#include "evaluation_fixture.h"

namespace vorlan::test {
namespace {

struct FailureCase {
    EvaluationBuffer buffer;
    const char* message;
    int gridsLeft;  // grids that stay allocated (and zeroed)
};

TEST_F(EvaluationTest, EachRefusedBufferShowsItsMessageAndEndsTheEvaluation) {
    // The rows follow the order in which the buffers are taken, so gridsLeft counts the grids
    // obtained before the refusal: when B is refused, only channel 1 keeps its grid.
    const FailureCase cases[] = {
        {EvaluationBuffer::GridA, "Error MALLOC A", 0},
        {EvaluationBuffer::GridB, "Error MALLOC B", 1},
        {EvaluationBuffer::GridC, "Error MALLOC C", 2},
        {EvaluationBuffer::GridD, "Error MALLOC D", 3},
        {EvaluationBuffer::EntryCopy, "Fehler malloc RATT", 4},
        {EvaluationBuffer::HitList, "Fehler malloc gefunden", 4},
    };
    const std::vector<m_felder> entries = {Switch(true, 8, 0), Bystander()};
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(Evaluate(entries));  // grids full of a previous result
        port.shown.clear();
        // Set after the successful run, which counts the places itself. If 99 is still there at
        // the end, the failed run stopped before its count.
        state.belegtePlaetze = 99;
        // Refuses one buffer and grants the others, so the evaluation gets exactly as far as that
        // buffer.
        const AllocationPolicy refuse = [&](EvaluationBuffer buffer, std::size_t) {
            return buffer != c.buffer;
        };
        EXPECT_FALSE(CSchaltToMin(state, port, refuse).Evaluate(entries, writeChannels, false));
        EXPECT_EQ(port.Messages(), std::vector<std::string>{c.message});
        for (int k = 0; k < kChannels; ++k) {
            const auto& grid = state.Minutenraster[k];
            if (k < c.gridsLeft) {
                EXPECT_EQ(grid.size(), 525600u);
                EXPECT_EQ(std::count(grid.begin(), grid.end(), 0u), 525600);
            } else {
                // The previous run filled these grids, so an empty one shows that the old result
                // was dropped as well.
                EXPECT_TRUE(grid.empty());
            }
        }
        EXPECT_EQ(state.belegtePlaetze, 99);
    }
}

TEST(TakeBuffer, AFailedAllocationIsReportedLikeARefusal) {
    test::ScriptedUser port;
    // The empty policy refuses nothing here; the failure comes from the callback, whose bad_alloc
    // must end as false plus the message and not leave TakeBuffer.
    EXPECT_FALSE(
        TakeBuffer(EvaluationBuffer::HitList, 8, {}, port, [] { throw std::bad_alloc(); }));
    EXPECT_EQ(port.Messages(), std::vector<std::string>{"Fehler malloc gefunden"});
}

}  // namespace
}  // namespace vorlan::test
