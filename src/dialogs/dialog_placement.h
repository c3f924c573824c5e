#pragma once

#include <QObject>
#include <QRect>

class QWidget;

#include "resources/window_placement.h"

namespace vorlan {

// The screens as the placement rules see them, the primary screen first.
Desktop CurrentDesktop();
WindowRect ToWindowRect(const QRect& rect);
QRect ToQRect(const WindowRect& rect);

// Makes a window at least as large as its layout needs at its width, wrapped labels included.
void FitToLayout(QWidget& dialog);

// Gives every dialog the size its layout needs (FitToLayout) and opens every dialog that has an
// owner window centred over it and wholly on the screen, unless
// the dialog was placed by its own code (the time picker at its cell, the offset dialog where it
// was left). Installed once on the application.
class DialogPlacer : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vorlan
