#pragma once

#include <string_view>

#include "resources/colours.h"
#include "resources/texts.h"

namespace vorlan {

// One value of COLORS.TXT: red, green and blue as decimal numbers separated by commas; each
// number's low 8 bits count; a fourth number is ignored; missing numbers read 0.
Colour ParseColour(std::string_view value);

// The 22 colours of section COL of COLORS.TXT, in their order; a missing key (or file) is black.
ColourTable ReadColourTable(const CVermischtes& texts);

}  // namespace vorlan
