#pragma once

#include "resources/configuration.h"

class QWidget;

namespace vorlan {

// The About box: the application name as caption, the program's icon, the product version,
// "File-Version: " with the program's version, the legal notice and the company text of
// CONFIG.INI (shown even when empty), and the licence notice of the active language.
void ShowAbout(const Configuration& config, const CVermischtes& texts, QWidget* parent = nullptr);

}  // namespace vorlan
