#pragma once

#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// Before a key is written: when the built image lacks `dropped` records, tells the user how
// many and asks whether to write it all the same. True without asking when nothing is lacking.
bool ConfirmRecordsLeftOut(int dropped, const CVermischtes& texts, UserPort& port);

// Before a key is written: when the built image holds no record, which erases the key's
// program, asks whether to go on. True without asking when there are records.
bool ConfirmEmptyWrite(int records, const CVermischtes& texts, UserPort& port);

}  // namespace vorlan
