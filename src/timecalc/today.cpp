/*
 * Floors the system clock to whole days since the epoch and converts that count to a civil date.
 */
#include "timecalc/today.h"

#include <chrono>

namespace vorlan {

DateTime Today() {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    int year, month, day;
    CivilFromDays(days.time_since_epoch().count(), year, month, day);
    return DateTime::FromDate(year, month, day);
}

}  // namespace vorlan
