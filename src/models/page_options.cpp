/*
 * Keeps the wizard's option boxes consistent with the entry's kind: the constructor and later
 * clicks both go through SetChecked, which asks IsEnabled first.
 */
#include "models/page_options.h"

#include <utility>

#include "project/entry.h"

namespace vorlan {

OptionsPage::OptionsPage(int art, std::array<std::string, kBoxes> labels,
                         std::array<std::uint8_t, kBoxes> checked)
    : m_art(art), m_labels(std::move(labels)) {
    // Options kept from another kind may not fit this one.
    for (int box = kBoxes - 1; box >= 0; --box) {
        // Running from the last box down lets the lowest enabled one win: with boxes 0 and 1 both
        // set, box 1 is checked first, then cleared by box 0.
        if (checked[box] != 0)
            SetChecked(box, true);
    }
}

bool OptionsPage::IsEnabled(int box) const {
    const bool specialDay = m_art >= art::kFirstSpecialDay && m_art <= art::kLastSpecialDay;
    switch (box) {
        case 0:
            return true;
        case 1:
            return m_art != art::kDate;
        case 2:
            return m_art != art::kPeriod && !specialDay;
        default:
            return false;
    }
}

void OptionsPage::SetChecked(int box, bool checked) {
    if (!IsEnabled(box))
        return;
    if (checked)
        m_checked.fill(false);
    m_checked[box] = checked;
}

std::array<std::uint8_t, OptionsPage::kBoxes> OptionsPage::Zusatz() const {
    return {m_checked[0], m_checked[1], m_checked[2]};
}

}  // namespace vorlan
