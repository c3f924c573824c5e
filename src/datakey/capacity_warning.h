#pragma once

#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// Before a key is written: when the built image lacks `dropped` records, tells the user how
// many and asks whether to write it all the same. True without asking when nothing is lacking.
bool ConfirmRecordsLeftOut(int dropped, const CVermischtes& texts, UserPort& port);

}  // namespace vorlan
