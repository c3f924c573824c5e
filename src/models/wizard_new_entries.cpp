#include "models/wizard_new_entries.h"

#include "models/wizard_flow.h"

namespace vorlan {

m_felder FreshEntry() {
    m_felder entry;
    entry.belegt = 1;
    return entry;
}

int NewEntries(CClockEditor& editor, WizardPort& port) {
    int result = 0;
    for (;;) {
        // On a full clock the wizard would end in the place-limit warning after all its pages.
        if (editor.RefuseWhenFull())
            return result;
        m_felder entry = FreshEntry();
        result = CEntryWizard(editor, port).RunWizard(entry);
        if (result < 1)
            return result;
        editor.AddEntryRow(entry);
        if (!port.AskYesNo(editor.Texts().GetString("NEU", "11"), MessageIcon::None))
            return result;
    }
}

}  // namespace vorlan
