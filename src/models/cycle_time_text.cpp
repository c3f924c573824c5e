/*
 * Converts a cycle time between seconds and "hh:mm:ss" and steps it by one section. Each result
 * passes through Clamp, so neither typing nor stepping can leave the cycle range.
 */
#include "models/cycle_time_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vorlan {

namespace {

constexpr std::array<int, 3> kSectionSeconds{3600, 60, 1};

int Clamp(int seconds) {
    return std::clamp(seconds, kShortestCycleSeconds, kLongestCycleSeconds);
}

// The number the digits of `section` in "hh:mm:ss" make; blanks and other signs are passed over,
// so that a half-typed "5 " reads as 5.
int SectionValue(std::string_view text, int section) {
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
        // Sections start three characters apart: section 1 reads places 3 and 4. Places past the
        // end of a short text are skipped.
        const std::size_t at = static_cast<std::size_t>(section * 3 + digit);
        if (at < text.size() && text[at] >= '0' && text[at] <= '9')
            value = value * 10 + (text[at] - '0');
    }
    return value;
}

}  // namespace

std::string CycleTimeText(int seconds) {
    seconds = Clamp(seconds);
    std::array<char, 12> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text.data();
}

int CycleSecondsFromText(std::string_view text) {
    // Hours have no cap of their own: "12:00:00" is cut to 09:59:59 by Clamp, and "00:00:00"
    // becomes one second.
    const int hours = SectionValue(text, 0);
    const int minutes = std::min(SectionValue(text, 1), 59);
    const int seconds = std::min(SectionValue(text, 2), 59);
    return Clamp(hours * 3600 + minutes * 60 + seconds);
}

int StepCycleSeconds(int seconds, int section, int direction) {
    const int step = kSectionSeconds[static_cast<std::size_t>(std::clamp(section, 0, 2))];
    // The step carries over: 00:59:30 plus one minute is 01:00:30.
    return Clamp(Clamp(seconds) + direction * step);
}

}  // namespace vorlan
