/*
 * Computes the corner points of the chart's marks from a band rectangle, in whole pixels, for the
 * painter to fill as polygons.
 */
#include "controls/strip_shapes.h"

namespace vorlan {

namespace {

// The corners work on a rectangle whose bottom is the given bottom minus 3.
struct ShapeBox {
    int x1, y1, x2, y2;
};

ShapeBox BoxOf(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom - 3};
}

}  // namespace

Corners CellShapeCorners(CellShape shape, const PixelRect& rect, ShapeInsets insets) {
    const auto [x1, y1, x2, y2] = BoxOf(rect);
    const int g = (x2 - x1) / 2;
    const int m = y1 + (y2 - y1) / 2;
    // Dividing first makes the year inset 0 below 10 pixels: width 19 gives 2, height 7 gives 0.
    // With None the whole width swaps the peak's two base corners, so it spans the full box.
    const int iw = insets == ShapeInsets::Year ? ((x2 - x1) / 10) * 2 : x2 - x1;
    const int ih = insets == ShapeInsets::Year ? ((y2 - y1) / 10) * 2 : y2 - y1;
    switch (shape) {
        case CellShape::RisingWedge:
            return {{x1 - g, y2}, {x1, y1}, {x1, y2}};
        case CellShape::FallingWedge:
            return {{x2, y2}, {x2, y1}, {x2 + g, y2}};
        case CellShape::Peak:
            return {{x1 + iw, y2}, {x1 + g, y1}, {x2 - iw, y2}};
        case CellShape::Mark:
            return {{x1, m}, {x1 + g, y1}, {x2, y2 - g}, {x2 - g, y2}};
        case CellShape::Arrow:
            break;
    }
    return {{x1, y1 + ih}, {x2, m}, {x1, y2 - ih}};
}

Corners TraceWedgeCorners(const PixelRect& rect) {
    const auto [x1, y1, x2, y2] = BoxOf(rect);
    // A 1-pixel step gives a wedge 10 pixels long, reaching left over earlier steps.
    return {{x1, y2}, {x1, y1}, {x1 - 10 * (x2 - x1), y2}};
}

Corners TraceDiamondCorners(const PixelRect& rect) {
    const auto [x1, y1, x2, y2] = BoxOf(rect);
    const int mx = x1 + (x2 - x1) / 2;
    // The size comes from the height alone: 10 pixels give k = 4, so the diamond is 8 wide even on
    // a 1-pixel step.
    const int k = (y2 - y1 - 2) / 2;
    return {{mx - k, y1 + 2 + k}, {mx, y1 + 2}, {mx + k, y1 + 2 + k}, {mx, y2}};
}

}  // namespace vorlan
