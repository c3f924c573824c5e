#pragma once

#include <string>

#include "resources/colours.h"

class QLabel;
class QWidget;

namespace vorlan {

// Shows the picture file in the label. A picture that is missing or cannot be read leaves the
// label hidden; the dialog then simply has no picture.
void ShowPictureFile(QLabel* label, const std::string& path);

// Fills the dialog's background with a colour of the colours table.
void FillBackground(QWidget* dialog, const Colour& colour);

}  // namespace vorlan
