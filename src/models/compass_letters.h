#pragma once

#include <string>

#include "resources/texts.h"

namespace vorlan {

// A compass direction as the texts write it: the coordinates file and the profile keep N, S, E
// and W, German texts show O for east. Empty for no direction; any other letter as it is.
std::string CompassLetter(const CVermischtes& texts, char direction);

}  // namespace vorlan
