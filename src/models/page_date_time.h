#pragma once

#include <array>
#include <optional>
#include <string>

#include "timecalc/date_time.h"

namespace vorlan {

// How the date and time page shows its two pickers.
enum class DateTimeMode {
    Time = 0,      // "HH:mm", second picker hidden
    TwoDates = 1,  // "dd.MM" each
    Duration = 2,  // "mm:ss" from 00:01 to 59:59, second picker hidden
    Both = 3,      // both pickers in their default form
    Year = 4,      // "yyyy", second picker hidden
    OneDate = 5,   // "dd.MM", second picker hidden
};

// The date and time page of the new-entry wizard: two pickers with their labels.
class DateTimePage {
  public:
    static constexpr int kFirst = 0;
    static constexpr int kSecond = 1;

    DateTimePage() = default;
    DateTimePage(DateTimeMode mode, std::array<std::string, 2> labels,
                 std::array<DateTime, 2> values);

    DateTimeMode Mode() const { return m_mode; }
    bool IsShown(int picker) const;
    const std::string& Label(int picker) const { return m_labels.at(picker); }
    // The display pattern of a picker ("HH:mm", "dd.MM", ...); empty for the default form.
    std::string Pattern() const;
    // The pickers are day-and-month fields taken whole as typed: an impossible day reads as an
    // invalid value, which the wizard refuses.
    bool TypedWhole() const {
        return m_mode == DateTimeMode::TwoDates || m_mode == DateTimeMode::OneDate;
    }

    // The allowed span of a picker; none means any date and time.
    std::optional<DateTime> Minimum() const;
    std::optional<DateTime> Maximum() const;

    const DateTime& Value(int picker) const { return m_values.at(picker); }
    // Values outside the allowed span are moved to its nearer end.
    void SetValue(int picker, const DateTime& value);

    friend bool operator==(const DateTimePage&, const DateTimePage&) = default;

  private:
    DateTimeMode m_mode = DateTimeMode::Time;
    std::array<std::string, 2> m_labels;
    std::array<DateTime, 2> m_values;
};

}  // namespace vorlan
