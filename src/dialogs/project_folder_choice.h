#pragma once

#include <string>

#include "resources/texts.h"
#include "resources/user_profile.h"

class QWidget;

namespace vorlan {

// "Speicherort für Projekte": a folder browser starting at the project folder, titled with
// key 1 of PROMPTS and the folder the user chose. The chosen folder is kept in the user's
// profile; only when that succeeds does `projektOrdner` become it (ending with '/'). A failed
// write is shown with its reason. True when the folder was stored.
bool ChooseProjectFolder(const CVermischtes& texts, UserProfile& profile,
                         std::string& projektOrdner, QWidget* parent = nullptr);

// After the main window appears: when the profile names no project folder yet, asks whether to
// choose one now and, on Yes, runs ChooseProjectFolder.
void OfferProjectFolderAtStart(const CVermischtes& texts, UserProfile& profile,
                               std::string& projektOrdner, QWidget* parent = nullptr);

}  // namespace vorlan
