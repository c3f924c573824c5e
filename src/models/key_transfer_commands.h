#pragma once

#include <optional>

#include "datakey/datakey_image.h"
#include "datakey/transfer_sequence.h"
#include "models/clock_editor.h"
#include "resources/user_port.h"

namespace vorlan {

// What the transfer dialog is opened for.
struct TransferRequest {
    TransferMode mode = TransferMode::Read;
    // Write mode: the editor's write boxes 1108..1111, channel 1 first.
    WriteChannels writeChannels{};
    // Read mode: the key is read to be compared with the project, not taken into it.
    bool forComparison = false;
};

// The transfer dialog as the key commands see it. The GUI runs its dialog; tests script it.
class TransferDialogPort : public virtual UserPort {
  public:
    // Runs the dialog modally. The image it holds when the user left it with OK (which is
    // possible only after a successful transfer); nothing when it ended with cancel.
    virtual std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) = 0;
};

// Command 32789, reading the key into the project. A key is read only into a project without
// entries: while the table has any the user is told so (key 11 of DBS) and no dialog opens.
// After a successful read the image goes to the editor's import. True when the import took it;
// false without an editor.
bool ReadKeyCommand(CClockEditor* editor, TransferDialogPort& port);

// Command 32790, writing the project onto the key: the editor's entries are compiled into the
// four channel lists, then the dialog runs in write mode with the editor's write boxes.
void WriteKeyCommand(CClockEditor* editor, TransferDialogPort& port);

}  // namespace vorlan
