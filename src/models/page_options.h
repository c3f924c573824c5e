#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorlan {

// The additional-options page of the new-entry wizard: three boxes of which at most one is
// checked. Which boxes can be used depends on the entry's kind.
class OptionsPage {
  public:
    static constexpr int kBoxes = 3;
    static constexpr int kEasterBox = 1;  // relative to Easter (`zusatz[1]`)

    OptionsPage() = default;
    OptionsPage(int art, std::array<std::string, kBoxes> labels,
                std::array<std::uint8_t, kBoxes> checked);

    int Art() const { return m_art; }
    const std::string& Label(int box) const { return m_labels.at(box); }
    bool IsEnabled(int box) const;
    bool IsChecked(int box) const { return m_checked.at(box); }

    // Checking a box clears the other two; disabled boxes do not react.
    void SetChecked(int box, bool checked);

    std::array<std::uint8_t, kBoxes> Zusatz() const;

    friend bool operator==(const OptionsPage&, const OptionsPage&) = default;

  private:
    int m_art = 0;
    std::array<std::string, kBoxes> m_labels;
    std::array<bool, kBoxes> m_checked{};
};

}  // namespace vorlan
