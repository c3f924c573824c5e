#pragma once

#include <string>

#include "resources/texts.h"

class QWidget;

namespace vorlan {

// "Speicherort für Projekte": a folder browser starting at the project folder, titled with
// key 1 of PROMPTS and the configured folder. The chosen folder is written to PATH/SLPATH of
// CONFIG.INI; only when that succeeds does `projektOrdner` become it (ending with '/'). A
// failed write is shown with its reason. True when the folder was stored.
bool ChooseProjectFolder(const CVermischtes& texts, const std::string& configIniPath,
                         std::string& projektOrdner, QWidget* parent = nullptr);

// After the main window appears: when CONFIG.INI names no project folder yet, asks whether to
// choose one now and, on Yes, runs ChooseProjectFolder.
void OfferProjectFolderAtStart(const CVermischtes& texts, const std::string& configIniPath,
                               std::string& projektOrdner, QWidget* parent = nullptr);

}  // namespace vorlan
