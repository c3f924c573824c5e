#pragma once

// Painting the views share around their charts.

#include <QBrush>
#include <QFont>
#include <QPoint>
#include <vector>

#include "models/view_grid.h"
#include "resources/colours.h"

class QPainter;

namespace vorlan {

// The legend boxes left to right from (left, top): a framed box in the kind's colour and its
// text, frame and text in LEGTEXT. Answers where a next box would begin.
int PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                const ColourTable& colours);
// The same in a font of the caller's (the report's, which scales with the page).
int PaintLegend(QPainter& painter, int left, int top, const std::vector<LegendBox>& legend,
                const ColourTable& colours, const QFont& font);

// One legend box filled with `fill` over white, and its label in the painter's font.
int PaintLegendBox(QPainter& painter, int left, int top, const QBrush& fill, const QString& label,
                   const ColourTable& colours);

// The hatching laid over an hour the clock skips (lines) or runs twice (cross-hatched); none for
// an ordinary hour.
QBrush ClockChangeBrush(ClockChange change);

// Where the hover pop-up goes relative to the pointer, clear of the cursor.
inline constexpr QPoint kToolTipOffset(12, 18);

}  // namespace vorlan
