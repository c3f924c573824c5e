#pragma once

#include <string>

#include "datakey/adapter_library.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// The message for an adapter that FindDevice did not find (`findResult` negative):
// "%s <%s>\n%s" from DBS key 3, the device name and DBS key 4, or keys 5 and 6 when several
// adapters carry the name.
std::string AdapterMessage(const CVermischtes& texts, const std::string& deviceName,
                           int findResult);

// The same, followed by what the adapter check found and what to do about it, where the
// backend knows the USB facts of its adapters (the USB adapter, not the simulated one).
std::string AdapterProblemMessage(AdapterLibrary& library, UserPort& port,
                                  const CVermischtes& texts, const std::string& deviceName,
                                  int findResult);

// Finds the adapter by its device name and sets its lines to the state between transfers: the
// end lines of the second adapter kind or the idle lines of the standard kind. Tells the user
// when the adapter is missing or not unique.
void ResetAdapter(AdapterLibrary& library, UserPort& port, const CVermischtes& texts,
                  const std::string& deviceName, bool adapterVariante);

}  // namespace vorlan
