#pragma once

#include <string>
#include <string_view>

namespace vorlan {

// The text of a cycle's pulse or pause field, "hh:mm:ss", and the seconds it stands for. A cycle
// time runs from 00:00:01 to 09:59:59.
inline constexpr int kShortestCycleSeconds = 1;
inline constexpr int kLongestCycleSeconds = 9 * 3600 + 59 * 60 + 59;

std::string CycleTimeText(int seconds);

// The seconds of a typed field: blanks are passed over ("5 " is 5, an empty section 0), a minute or
// second above 59 as 59, and the whole brought into the cycle range, so that what the user left in
// the field is what is taken.
int CycleSecondsFromText(std::string_view text);

// The field's seconds after one arrow step of `section` (0 hours, 1 minutes, 2 seconds) by
// `direction`, within the cycle range.
int StepCycleSeconds(int seconds, int section, int direction);

}  // namespace vorlan
