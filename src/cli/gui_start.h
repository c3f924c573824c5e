#pragma once

#include <QApplication>
#include <memory>

namespace vorlan::cli {

// The application object of the commands that paint through the GUI's code: the offscreen
// platform unless the caller chose one, and only Qt's failures on standard error.
std::unique_ptr<QApplication> StartGui();

}  // namespace vorlan::cli
