#pragma once

#include "models/clock_editor.h"
#include "models/wizard_port.h"
#include "project/entry.h"

namespace vorlan {

// An entry as the wizard starts it: no channels, no days, no cycle, no options, weekly
// switching, in use.
m_felder FreshEntry();

// "neue Schaltzeit": runs the wizard, adds each finished entry to the editor's table (which
// may refuse it for lack of places) and asks whether another entry follows. Returns the result
// of the last wizard run.
int NewEntries(CClockEditor& editor, WizardPort& port);

}  // namespace vorlan
