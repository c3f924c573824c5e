#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "project/entry.h"
#include "project/project_state.h"

namespace vorlan {

// The buffers an evaluation takes memory for, in the order it takes them.
enum class EvaluationBuffer { GridA, GridB, GridC, GridD, EntryCopy, HitList };

// Asked before each buffer is taken; false refuses the buffer as if memory had run out. The
// program leaves it empty (every buffer allowed); tests refuse one buffer to see its message.
using AllocationPolicy = std::function<bool(EvaluationBuffer, std::size_t bytes)>;

// Computes the four minute grids of the project year from the editor's entries into the
// project state (`Minutenraster`, `gesicherterZustand`, `belegtePlaetze`).
class SwitchingEvaluation {
  public:
    virtual ~SwitchingEvaluation() = default;

    // clearOnly (after opening a project) leaves four grids of zeros. False only when memory
    // could not be had; the user has then been told which buffer failed.
    virtual bool Evaluate(const std::vector<m_felder>& entries, const WriteChannels& writeChannels,
                          bool clearOnly) = 0;
};

}  // namespace vorlan
