#pragma once

#include <string>
#include <vector>

namespace vorlan {

// The list page of the new-entry wizard: a drop-down list with one selection. It may leave out
// the third item of its list; indexes it hands in and out still count that item, so callers
// always speak of positions in the full list.
class ListPage {
  public:
    ListPage() = default;
    // `preselected` is a position in the full list; the left-out item, or a position outside
    // the list, selects nothing.
    ListPage(const std::vector<std::string>& items, int preselected, bool leaveOutThird);

    // The items as shown.
    const std::vector<std::string>& Items() const { return m_items; }
    bool LeavesOutThird() const { return m_leavesOut; }

    // Position among the shown items, -1 for none.
    int Selection() const { return m_selection; }
    void Select(int shownIndex);

    // The position in the full list that next answers, -1 for none.
    int Result() const;

    friend bool operator==(const ListPage&, const ListPage&) = default;

  private:
    static constexpr int kLeftOut = 2;

    std::vector<std::string> m_items;
    bool m_leavesOut = false;
    int m_selection = -1;
};

}  // namespace vorlan
