#pragma once

#include <string>

#include "models/recovery_offer.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The start-up question about a recovery copy: Wiederherstellen (the default), Verwerfen and
// Später (keys 5, 6 and 7 of DATEI); Escape and the close box are Später, so nothing is lost.
RecoveryAnswer AskRecoveryBox(QWidget* parent, const std::string& text, const CVermischtes& texts);

}  // namespace vorlan
