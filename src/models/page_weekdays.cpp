/*
 * Couples the all-days box with the seven day boxes, so that a set all-days box implies seven set
 * days.
 */
#include "models/page_weekdays.h"

#include <algorithm>
#include <utility>

namespace vorlan {

WeekdayPage::WeekdayPage(std::array<std::string, kDays + 1> labels) : m_labels(std::move(labels)) {}

std::array<std::uint8_t, WeekdayPage::kDays> WeekdayPage::Days() const {
    std::array<std::uint8_t, kDays> days{};
    std::ranges::transform(m_days, days.begin(), [](bool day) -> std::uint8_t { return day; });
    return days;
}

void WeekdayPage::SetAllDays(bool checked) {
    m_allDays = checked;
    if (checked)
        m_days.fill(true);
}

void WeekdayPage::SetDay(int day, bool checked) {
    m_days.at(day) = checked;
    // Checking the seventh day singly does not set the all-days box; only SetAllDays does that.
    if (!checked)
        m_allDays = false;
}

bool WeekdayPage::NextEnabled() const {
    return m_allDays || std::ranges::any_of(m_days, [](bool day) { return day; });
}

}  // namespace vorlan
