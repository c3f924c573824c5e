/*
 * Sizes the minute grids to the project year, supplies the message for each buffer that fails and
 * counts the used places. AllocateGrids takes a channel's cells and sources in one step through
 * TakeBuffer, which turns a refusal or a failed allocation into a message and false. Both the
 * year's minute count and the vectors' storage may change here, so views of the grids have to be
 * made afterwards.
 */
#include "evaluation/evaluation_frame.h"

#include <algorithm>

#include "timecalc/date_tools.h"

namespace vorlan {

const char* AllocationFailureText(EvaluationBuffer buffer) {
    switch (buffer) {
        case EvaluationBuffer::GridA:
            return "Error MALLOC A";
        case EvaluationBuffer::GridB:
            return "Error MALLOC B";
        case EvaluationBuffer::GridC:
            return "Error MALLOC C";
        case EvaluationBuffer::GridD:
            return "Error MALLOC D";
        case EvaluationBuffer::EntryCopy:
            return "Fehler malloc RATT";
        case EvaluationBuffer::HitList:
            return "Fehler malloc gefunden";
    }
    return "";
}

bool AllocateGrids(ProjectState& state, const AllocationPolicy& policy, UserPort& port,
                   bool keepOldCells) {
    static constexpr EvaluationBuffer kGrids[kChannels] = {
        EvaluationBuffer::GridA, EvaluationBuffer::GridB, EvaluationBuffer::GridC,
        EvaluationBuffer::GridD};
    // A stale `minutenImJahr` (the year changed after start-up) would give grids that the
    // views index past their end.
    state.minutenImJahr = CMyDateTimeTools().MinutesInYear(state.bezugsJahr);
    const auto cells = static_cast<std::size_t>(state.minutenImJahr);
    for (int k = 0; k < kChannels; ++k) {
        std::vector<std::uint32_t>& grid = state.Minutenraster[k];
        std::vector<std::uint16_t>& sources = state.Quellraster[k];
        // A grid that is large enough is reused: recalculating then costs no fresh pages. A
        // smaller one is released first, so that old and new never exist together.
        if (grid.capacity() < cells) {
            // Swapping with an empty vector gives the memory back, which clear() would not do.
            std::vector<std::uint32_t>().swap(grid);
            std::vector<std::uint16_t>().swap(sources);
        }
        if (!TakeBuffer(kGrids[k], cells * sizeof(std::uint32_t), policy, port, [&] {
                // Old cells stay only if both vectors already fit the year; otherwise both are
                // zeroed, so cells and sources keep matching.
                if (!keepOldCells || grid.size() != cells || sources.size() != cells) {
                    grid.assign(cells, 0);
                    sources.assign(cells, 0);
                }
            })) {
            // With keepOldCells these grids may still hold the previous result, so they are zeroed
            // here.
            for (int taken = 0; taken < k; ++taken) {
                std::fill(state.Minutenraster[taken].begin(), state.Minutenraster[taken].end(), 0u);
                std::fill(state.Quellraster[taken].begin(), state.Quellraster[taken].end(), 0);
            }
            // Starts at k itself, because its cells may have been allocated before its sources
            // failed.
            for (int rest = k; rest < kChannels; ++rest) {
                std::vector<std::uint32_t>().swap(state.Minutenraster[rest]);
                std::vector<std::uint16_t>().swap(state.Quellraster[rest]);
            }
            return false;
        }
    }
    return true;
}

// An entry flagged for channels 0 and 2 adds 2 when both write boxes are checked, and 1 when only
// one of them is.
int CountPlaces(const std::vector<m_felder>& entries, const WriteChannels& writeChannels) {
    int places = 0;
    for (const m_felder& entry : entries) {
        for (int k = 0; k < kChannels; ++k) {
            if (entry.kanal[k] != 0 && writeChannels[k])
                ++places;
        }
    }
    return places;
}

}  // namespace vorlan
