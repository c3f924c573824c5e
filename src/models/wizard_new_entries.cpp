/*
 * Repeats the wizard, with a fresh entry and a fresh CEntryWizard each time so that no answers
 * carry over, until a run yields no entry or the user declines another.
 */
#include "models/wizard_new_entries.h"

#include "models/wizard_flow.h"

namespace vorlan {

m_felder FreshEntry() {
    m_felder entry;
    entry.belegt = 1;
    return entry;
}

int NewEntries(CClockEditor& editor, WizardPort& port) {
    for (;;) {
        m_felder entry = FreshEntry();
        const int result = CEntryWizard(editor, port).RunWizard(entry);
        if (result < 1)
            return result;
        editor.AddEntryRow(entry);
        if (!port.AskYesNo(editor.Texts().GetString("NEU", "11"), MessageIcon::None))
            return result;
    }
}

}  // namespace vorlan
