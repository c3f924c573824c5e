#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "models/key_comparison.h"
#include "models/view_grid.h"
#include "resources/texts.h"

namespace vorlan {

// The layer of a compared key over a view: per channel, for each column of the year view or
// each step of a week or day view's grid, whether one of its minutes differs between the key
// and the project.
using ComparisonMarks = std::array<std::vector<std::uint8_t>, kChannels>;

// Year: the columns of the year strip, one view week each, Monday to Sunday (year_weeks.h).
// Week: view week `selection.week` in its 10-minute
// steps. Day: the minutes of day `selection.day` of that week. Steps outside the reference
// year are never marked.
ComparisonMarks MarksForView(ViewKind view, const KeyComparison& comparison,
                             const ViewSelection& selection);

// The legend box of the layer.
LegendBox ComparisonLegendBox(const CVermischtes& texts);

}  // namespace vorlan
