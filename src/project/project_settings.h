#pragma once

#include "project/project_state.h"
#include "resources/configuration.h"

namespace vorlan {

// The start-up configuration's share of the project state: program and project folders,
// colours and character map.
void ApplyConfiguration(const Configuration& config, ProjectState& state);
void ApplyMetrics(const Metrics& metrics, ProjectState& state);

}  // namespace vorlan
