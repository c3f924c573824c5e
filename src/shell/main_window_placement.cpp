/*
 * Reads a main window's placement for storing, and gives a window that is not visible yet its
 * opening placement on the current desktop.
 */
#include "shell/main_window_placement.h"

#include <QWidget>

#include "dialogs/dialog_placement.h"

namespace vorlan {

WindowPlacement CurrentPlacement(const QWidget& window) {
    // The normal geometry is used because geometry() of a maximised window would give the
    // maximised rectangle.
    return {ToWindowRect(window.normalGeometry()), window.isMaximized()};
}

void PlaceBeforeShowing(QWidget& window, const std::optional<WindowPlacement>& stored) {
    if (window.isVisible())
        return;
    const WindowPlacement placement = OpeningPlacement(stored, CurrentDesktop());
    // Maximising keeps the rectangle the window has as its normal one.
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(ToQRect(placement.normal));
    if (placement.maximized)
        window.setWindowState(Qt::WindowMaximized);
}

}  // namespace vorlan
