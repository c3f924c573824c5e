#pragma once

#include "project/project_state.h"

namespace vorlan {

// The main view's form: the entry table on top and the year, week and day strips below it,
// at the pixel rows of the project state's view layout on the 1280 x 1024 reference screen.

inline constexpr int kReferenceScreenWidth = 1280;
inline constexpr int kReferenceScreenHeight = 1024;
inline constexpr int kStripCount = 3;  // year, week, day

struct FormSize {
    int width = 0;
    int height = 0;
};

// The scroll size: as wide as the view's visible area (`viewWidth`), so that a window of any
// width shows the whole table without scrolling sideways, but never narrower than the strips
// (`stripsWidth`: they keep their reference layout where it fits and are squeezed sideways down
// to half of it where it does not), plus `hScrollOffset`; always 1024 - 120 high, whatever the
// screen.
FormSize ScrollSize(int viewWidth, int stripsWidth, int hScrollOffset);

struct Band {
    int top = 0;
    int bottom = 0;
    int Height() const { return bottom - top; }
};

// The table's rows: 50..260 normally; table-only, down to the bottom of the visible area
// (`visibleBottom` in form coordinates), but never shorter than normally.
Band TableBand(const ProjectState& state, bool tableOnly, int visibleBottom);
// The channel rows the strips draw: the clock's channels, 1..4; all four while no clock with a
// known channel count is chosen.
int ChannelRows(const ProjectState& state);
// Strip 0 (year), 1 (week) or 2 (day). A clock with fewer than four channels has shorter
// strips, by the `rowHeight` pixels of each row it lacks, and each strip moves up by what the
// ones above it lost.
Band StripBand(const ProjectState& state, int strip, int rowHeight);
// The strips start this far from the left edge of the form.
int StripLeft(const ProjectState& state);

}  // namespace vorlan
