#pragma once

#include <array>
#include <string>

namespace vorlan {

// The switching-state page of the new-entry wizard: box 1018 and box 1019. In two-choice mode
// the boxes act as a pair of radio buttons (the wizard puts the off text on the first and the
// on text on the second) and back is offered; in one-choice mode only the first box is shown,
// as a plain check box, and there is no way back.
class SwitchStatePage {
  public:
    static constexpr int kFirst = 0;
    static constexpr int kSecond = 1;

    SwitchStatePage() = default;
    SwitchStatePage(std::array<std::string, 2> labels, std::array<bool, 2> checked, bool twoChoice);

    bool IsTwoChoice() const { return m_twoChoice; }
    bool IsShown(int box) const { return box == kFirst || m_twoChoice; }
    bool BackShown() const { return m_twoChoice; }
    const std::string& Label(int box) const { return m_labels.at(box); }
    bool IsChecked(int box) const { return m_checked.at(box); }

    void SetChecked(int box, bool checked);

    friend bool operator==(const SwitchStatePage&, const SwitchStatePage&) = default;

  private:
    std::array<std::string, 2> m_labels;
    std::array<bool, 2> m_checked{};
    bool m_twoChoice = true;
};

}  // namespace vorlan
