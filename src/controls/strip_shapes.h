#pragma once

// The filled marks of the strip chart as corner lists, computed from a rectangle: the cell
// shapes of the year and hour charts and the trace shapes of the week and day charts.

#include <vector>

#include "controls/strip_geometry.h"

namespace vorlan {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

using Corners = std::vector<PixelPoint>;

enum class CellShape {
    RisingWedge = 1,   // rises to the rectangle's left edge, outside it
    FallingWedge = 2,  // falls from the rectangle's right edge, outside it
    Peak = 3,          // apex at the top middle
    Mark = 4,          // four-cornered mark of a change of cycle number
    Arrow = 5,         // points right, spanning the rectangle
};

// The year chart insets its peak and arrow by a fifth of the rectangle; the hour chart does not.
enum class ShapeInsets { Year, None };

Corners CellShapeCorners(CellShape shape, const PixelRect& rect, ShapeInsets insets);

// A wedge ten rectangle widths long rising to the rectangle's left edge.
Corners TraceWedgeCorners(const PixelRect& rect);
// A diamond standing on the rectangle's middle.
Corners TraceDiamondCorners(const PixelRect& rect);

}  // namespace vorlan
