/*
 * Looks up a direction's letter in the texts by its place in "NSEW" and falls back to the letter
 * itself.
 */
#include "models/compass_letters.h"

#include <string_view>

namespace vorlan {

std::string CompassLetter(const CVermischtes& texts, char direction) {
    if (direction == 0)
        return {};
    static constexpr std::string_view kLetters = "NSEW";
    const std::size_t at = kLetters.find(direction);
    // 'E' is at place 2 and so reads text 402. An unknown letter or an empty text shows
    // `direction`.
    const std::string shown = at == std::string_view::npos
                                  ? std::string()
                                  : texts.GetString("AST", std::to_string(400 + at));
    return shown.empty() ? std::string(1, direction) : shown;
}

}  // namespace vorlan
