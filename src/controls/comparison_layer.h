#pragma once

// The layer a compared data key lays over a strip chart: a band in FEHLER along the bottom of
// each channel row under every column or step in which a minute differs between key and project
// (KWMARK is the selected week's).

#include <array>

#include "controls/strip_geometry.h"
#include "models/comparison_marks.h"
#include "resources/colours.h"

class QPainter;

namespace vorlan {

// `marks` holds the view grid's columns (year) or steps (week, day); hidden rows stay bare.
void PaintComparisonLayer(QPainter& painter, const StripGeometry& geometry, ChartMode mode,
                          const ComparisonMarks& marks, const std::array<bool, kChannels>& shown,
                          const ColourTable& colours);

// The band of a row the layer paints in: its lower fifth, at least three pixels.
PixelRect ComparisonBand(const StripGeometry& geometry, int row, int left, int right);

}  // namespace vorlan
