/*
 * Translates between the full list and the shown one: with the third item left out, full position
 * 3 is selected as 2, and Result turns it back into 3.
 */
#include "models/page_list.h"

namespace vorlan {

ListPage::ListPage(const std::vector<std::string>& items, int preselected, bool leaveOutThird)
    : m_items(items), m_leavesOut(leaveOutThird && items.size() > 2) {
    if (m_leavesOut) {
        m_items.erase(m_items.begin() + kLeftOut);
        if (preselected == kLeftOut)
            preselected = -1;
        else if (preselected > kLeftOut)
            --preselected;
    }
    // Comes after the erase, since Select checks against the shortened list.
    Select(preselected);
}

void ListPage::Select(int shownIndex) {
    m_selection =
        shownIndex >= 0 && shownIndex < static_cast<int>(m_items.size()) ? shownIndex : -1;
}

int ListPage::Result() const {
    if (m_selection < 0)
        return -1;
    return m_leavesOut && m_selection >= kLeftOut ? m_selection + 1 : m_selection;
}

}  // namespace vorlan
