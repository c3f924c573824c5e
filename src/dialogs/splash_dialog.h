#pragma once

#include "resources/program_folders.h"

class QWidget;

namespace vorlan {

// The splash dialog shown at start-up for clocks of the second adapter kind: no caption, the
// picture PIC/Splash1.bmp of the active language (none when it is missing) and an OK button.
void ShowSplash(const ProgramFolders& folders, QWidget* parent = nullptr);

}  // namespace vorlan
