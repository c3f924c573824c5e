#pragma once

#include <vector>

#include "project/entry.h"
#include "project/project_state.h"

namespace vorlan {

// Compiles the editor's entries into the four channel lists of the project state, in the order
// the data key wants them: the short variant for the Tala astro family, the full variant for
// every other family. The entries themselves are not changed.
void BuildChannelLists(const std::vector<m_felder>& entries, ProjectState& state);

}  // namespace vorlan
