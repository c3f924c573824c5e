#pragma once

#include "project/project_state.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The channel names dialog: four names of at most 20 characters (digits, letters a to z, the
// blank and the minus; anything else beeps and the edit keeps its previous text) and the four
// flags that put the names on the data key. A longer name read from a data key is shown as it
// is, and OK refuses it with a message until it is shortened. Works on a copy; OK writes names
// and flags back and returns true. The project is not marked as changed.
bool EditChannelNames(ProjectState& state, const CVermischtes& texts, QWidget* parent = nullptr);

}  // namespace vorlan
