#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "evaluation/evaluation.h"
#include "resources/user_port.h"

namespace vorlan {

// The steps every evaluation shares around its minute walk: taking the grids and the working
// buffers, with the fixed messages when memory runs out, and recounting the used places.

// "Error MALLOC A" .. "Error MALLOC D", "Fehler malloc RATT", "Fehler malloc gefunden".
const char* AllocationFailureText(EvaluationBuffer buffer);

// Releases the four grids and their source grids and takes them anew with one zero cell per
// minute of `bezugsJahr` (`minutenImJahr` is kept in step with the year). On failure the grids
// taken so far stay, zeroed, the others stay released, and the user is told which grid failed. With
// `keepOldCells` a grid of the right size is kept as it is, for a caller that writes every
// cell anyway.
bool AllocateGrids(ProjectState& state, const AllocationPolicy& policy, UserPort& port,
                   bool keepOldCells = false);

// Runs `take`, which allocates `buffer`, unless the policy refuses it; a refusal or a failed
// allocation shows the buffer's message and gives false.
template <class Take>
bool TakeBuffer(EvaluationBuffer buffer, std::size_t bytes, const AllocationPolicy& policy,
                UserPort& port, Take&& take) {
    bool taken = !policy || policy(buffer, bytes);
    if (taken) {
        try {
            std::forward<Take>(take)();
        } catch (const std::bad_alloc&) {
            taken = false;
        }
    }
    if (!taken)
        port.ShowMessage(AllocationFailureText(buffer), MessageIcon::Error);
    return taken;
}

// Pairs (entry, channel) with the channel flag set and the channel's write box checked, over
// every entry of the editor.
int CountPlaces(const std::vector<m_felder>& entries, const WriteChannels& writeChannels);

}  // namespace vorlan
