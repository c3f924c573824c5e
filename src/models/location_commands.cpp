/*
 * Recomputes the astro times first and only then reports it; an empty table is recomputed without
 * a message.
 */
#include "models/location_commands.h"

namespace vorlan {

void LocationChosen(CClockEditor* editor, const CVermischtes& texts, UserPort& port) {
    if (editor == nullptr)
        return;
    editor->RecomputeAstroTimes();
    if (editor->RowCount() > 0)
        port.ShowMessage(texts.GetString("PROMPTS", "7"), MessageIcon::Information);
}

}  // namespace vorlan
