#pragma once

#include <optional>

#include "resources/window_placement.h"

class QWidget;

namespace vorlan {

// The placement record of a main window as it is now: its normal rectangle and whether it is
// maximised (also while it is minimised).
WindowPlacement CurrentPlacement(const QWidget& window);

// Gives a window that is not shown yet the placement it opens with (the stored one where it
// applies); showing it then shows it maximised or at its normal rectangle. A shown window stays
// as the user made it: resizing a maximised window would leave the window manager's frame and
// the area the program paints apart.
void PlaceBeforeShowing(QWidget& window, const std::optional<WindowPlacement>& stored);

}  // namespace vorlan
