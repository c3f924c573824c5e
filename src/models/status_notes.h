#pragma once

#include <string>

#include "resources/texts.h"

namespace vorlan {

// What a command wrote, as the status bar tells it for a few seconds.
enum class WrittenFile {
    Project,  // Speichern, Speichern unter
    Csv,      // Als CSV exportieren
    Pdf,      // Als PDF exportieren
};

// The note after `path` was written: the kind's text (keys 2, 3 and 4 of section STATUS) and
// the path.
std::string WrittenNote(const CVermischtes& texts, WrittenFile kind, const std::string& path);

}  // namespace vorlan
