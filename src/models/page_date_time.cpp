/*
 * Holds two picker values and derives their visibility, pattern and allowed span from the mode.
 * Only Duration has a span, so in the other modes SetValue stores what it is given.
 */
#include "models/page_date_time.h"

#include <utility>

namespace vorlan {

DateTimePage::DateTimePage(DateTimeMode mode, std::array<std::string, 2> labels,
                           std::array<DateTime, 2> values)
    : m_mode(mode), m_labels(std::move(labels)) {
    // Both starting values take the same path as later ones; the mode must already be set, because
    // the limits depend on it.
    SetValue(kFirst, values[kFirst]);
    SetValue(kSecond, values[kSecond]);
}

bool DateTimePage::IsShown(int picker) const {
    return picker == kFirst || m_mode == DateTimeMode::TwoDates || m_mode == DateTimeMode::Both;
}

std::string DateTimePage::Pattern() const {
    switch (m_mode) {
        case DateTimeMode::Time:
            return "HH:mm";
        case DateTimeMode::TwoDates:
        case DateTimeMode::OneDate:
            return "dd.MM";
        case DateTimeMode::Duration:
            return "mm:ss";
        case DateTimeMode::Year:
            return "yyyy";
        // Leaves the switch for the empty pattern, which stands for the default form.
        case DateTimeMode::Both:
            break;
    }
    return {};
}

std::optional<DateTime> DateTimePage::Minimum() const {
    if (m_mode == DateTimeMode::Duration)
        return DateTime::TimeOn1970(0, 0, 1);
    return std::nullopt;
}

std::optional<DateTime> DateTimePage::Maximum() const {
    if (m_mode == DateTimeMode::Duration)
        return DateTime::TimeOn1970(0, 59, 59);
    return std::nullopt;
}

void DateTimePage::SetValue(int picker, const DateTime& value) {
    DateTime& target = m_values.at(picker);
    target = value;
    const auto low = Minimum();
    const auto high = Maximum();
    // In Duration an invalid value becomes 00:01 like one that is too low; without a lower limit
    // it is kept as invalid.
    if (low && (!value.IsValid() || value.Value() < low->Value()))
        target = *low;
    else if (high && value.Value() > high->Value())
        target = *high;
}

}  // namespace vorlan
