#pragma once

#include "datakey/datakey_image.h"
#include "datakey/transfer_sequence.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_port.h"

namespace vorlan {

// Button 1 of the transfer dialog in write mode: builds the image of the compiled channel
// lists for the channels whose write flag is set and starts writing it. When the image holds no
// record or records do not fit on the key the user is asked first, and a No writes nothing. Nothing
// is built or asked while a transfer runs. True when the write started.
bool StartKeyWrite(TransferSequence& sequence, ProjectState& state,
                   const WriteChannels& writeChannels, const CVermischtes& texts, UserPort& port);

}  // namespace vorlan
