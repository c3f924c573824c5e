#pragma once

#include "models/clock_editor.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// After OK in the location dialog: the astro entries of the table take the times of the new
// location for the reference date at once, and with rows in the table the user is told that
// their times were computed again. The caller tells the change.
void LocationChosen(CClockEditor* editor, const CVermischtes& texts, UserPort& port);

}  // namespace vorlan
