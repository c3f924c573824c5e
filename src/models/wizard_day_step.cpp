#include "models/wizard_day_step.h"

namespace vorlan {

int RunDayStep(WizardPort& port, const WizardTexts& texts, const CZyklus& zyklen,
               const std::string& caption, const std::string& summary, m_felder& entry) {
    const PageRequest request{caption, texts.Neu(8) + summary + texts.FunctionLine(entry, zyklen),
                              texts.Buttons(false), WeekdayPage(texts.WeekdayLabels())};
    for (;;) {
        const PageAnswer answer = port.ShowPage(request);
        const PageMove move = MoveOf<WeekdayPage>(answer);
        if (move == PageMove::Cancel)
            return page_code::kCancel;
        if (move == PageMove::Back)
            return page_code::kBack;
        const auto* page = std::get_if<WeekdayPage>(&answer.page);
        // Next is offered only with a day chosen; a page that let it through is shown again.
        if (!page->NextEnabled())
            continue;
        entry.alleTage = page->AllDays() ? 1 : 0;
        entry.tage = page->Days();
        return page_code::kNext;
    }
}

}  // namespace vorlan
