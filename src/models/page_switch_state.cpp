#include "models/page_switch_state.h"

#include <utility>

namespace vorlan {

SwitchStatePage::SwitchStatePage(std::array<std::string, 2> labels, std::array<bool, 2> checked,
                                 bool twoChoice)
    : m_labels(std::move(labels)), m_twoChoice(twoChoice) {
    if (!twoChoice) {
        m_checked = {checked[kFirst], false};
        return;
    }
    // A pair of radio buttons always has exactly one of them checked.
    SetChecked(kSecond, checked[kSecond]);
}

void SwitchStatePage::SetChecked(int box, bool checked) {
    if (!IsShown(box))
        return;
    m_checked.at(box) = checked;
    if (m_twoChoice)
        m_checked[1 - box] = !checked;
}

}  // namespace vorlan
