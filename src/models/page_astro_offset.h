#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// The astro offset page: one whole number of minutes with up and down arrows, a one-line text
// above it and an optional back button. Used by the new-entry wizard and by the offset column
// of the astro editor.
class AstroOffsetPage {
  public:
    static constexpr int kMinimum = -90;
    static constexpr int kMaximum = 90;

    AstroOffsetPage() = default;
    AstroOffsetPage(std::string line, int value, bool backShown);

    const std::string& Line() const { return m_line; }
    bool BackShown() const { return m_backShown; }
    int Value() const { return m_value; }

    // The arrows never leave the range.
    void StepUp();
    void StepDown();

    // Takes the typed text as OK does: a whole number within the range is kept; otherwise the
    // message to show is returned and the value stays.
    std::optional<std::string> Accept(std::string_view text);

    friend bool operator==(const AstroOffsetPage&, const AstroOffsetPage&) = default;

  private:
    std::string m_line;
    int m_value = 0;
    bool m_backShown = false;
};

}  // namespace vorlan
