#pragma once

#include <QObject>
#include <QRect>

#include "resources/window_placement.h"

namespace vorlan {

// The screens as the placement rules see them, the primary screen first.
Desktop CurrentDesktop();
WindowRect ToWindowRect(const QRect& rect);
QRect ToQRect(const WindowRect& rect);

// Opens every dialog that has an owner window centred over it and wholly on the screen, unless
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
