#pragma once

// Painting the views share around their charts.

#include <QFont>
#include <QPoint>
#include <vector>

#include "models/view_grid.h"
#include "resources/colours.h"

class QPainter;

namespace vorlan {

// The legend boxes left to right from (left, top): a framed box in the kind's colour and its
// text, frame and text in LEGTEXT.
void PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                 const ColourTable& colours);
// The same in a font of the caller's (the report's, which scales with the page).
void PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                 const ColourTable& colours, const QFont& font);

// Where the hover pop-up goes relative to the pointer, clear of the cursor.
inline constexpr QPoint kToolTipOffset(12, 18);

}  // namespace vorlan
