#pragma once

#include <optional>

#include "models/holiday_takeover.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// "Feiertage übernehmen": region, what each holiday becomes (a period with its state, or for
// Quin also a special day), the channels, and before anything is created the list of what the
// choice creates, with the holidays right in the reference year only first, and the places it
// takes. The choice after OK; nothing after Abbrechen, Escape or the close box.
std::optional<HolidayTakeoverChoice> ChooseHolidayTakeover(const HolidayTakeoverSetup& setup,
                                                           const CVermischtes& texts,
                                                           QWidget* parent = nullptr);

}  // namespace vorlan
