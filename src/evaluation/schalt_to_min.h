#pragma once

#include <vector>

#include "evaluation/evaluation.h"
#include "resources/user_port.h"

namespace vorlan {

// The evaluation of the program: fills the four minute grids of the project year from the
// editor's entries. It indexes the entries once and then visits only the minutes that have
// hits, so its time is dominated by writing the grids, not by the size of the project.
class CSchaltToMin : public SwitchingEvaluation {
  public:
    CSchaltToMin(ProjectState& state, UserPort& port, AllocationPolicy policy = {});

    bool Evaluate(const std::vector<m_felder>& entries, const WriteChannels& writeChannels,
                  bool clearOnly) override;

  private:
    // A run that stops before its walk leaves the grids as it found them taken: zeroed.
    void ClearGrids();

    ProjectState& m_state;
    UserPort& m_port;
    AllocationPolicy m_policy;
};

}  // namespace vorlan
