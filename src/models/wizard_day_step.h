#pragma once

#include <string>

#include "models/wizard_port.h"
#include "models/wizard_texts.h"
#include "project/entry.h"
#include "timecalc/cycles.h"

namespace vorlan {

// The wizard's weekday step: shows the weekday page, cleared, with the prompt made of key 8,
// the summary and the impulse or cycle line of the entry. On next `alleTage` and `tage` are
// stored. Returns the page code: next, back or cancel.
int RunDayStep(WizardPort& port, const WizardTexts& texts, const CZyklus& zyklen,
               const std::string& caption, const std::string& summary, m_felder& entry);

}  // namespace vorlan
