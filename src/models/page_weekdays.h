#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorlan {

// The weekday page of the new-entry wizard: an all-days box and one box per weekday, Monday
// first. It always starts cleared.
class WeekdayPage {
  public:
    static constexpr int kDays = 7;

    WeekdayPage() = default;
    // `labels`: the all-days label, then Monday to Sunday.
    explicit WeekdayPage(std::array<std::string, kDays + 1> labels);

    const std::string& AllDaysLabel() const { return m_labels[0]; }
    const std::string& DayLabel(int day) const { return m_labels.at(day + 1); }

    bool AllDays() const { return m_allDays; }
    bool Day(int day) const { return m_days.at(day); }
    std::array<std::uint8_t, kDays> Days() const;

    // Checking the all-days box checks every day; clearing it leaves the days alone.
    void SetAllDays(bool checked);
    // Clearing a day takes the all-days box with it.
    void SetDay(int day, bool checked);
    bool NextEnabled() const;

    friend bool operator==(const WeekdayPage&, const WeekdayPage&) = default;

  private:
    std::array<std::string, kDays + 1> m_labels;
    bool m_allDays = false;
    std::array<bool, kDays> m_days{};
};

}  // namespace vorlan
