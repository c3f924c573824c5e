#include "models/key_transfer_commands.h"

namespace vorlan {

bool ReadKeyCommand(ModelDispatcher& dispatcher, TransferDialogPort& port) {
    const CClockEditor* editor = dispatcher.Editor();
    if (editor == nullptr)
        return false;
    // Entries count, not places: the places of a channel whose write box is cleared are not
    // counted, but its entries are there all the same.
    if (editor->RowCount() > 0) {
        port.ShowMessage(editor->Texts().GetString("DBS", "11"), MessageIcon::Warning);
        return false;
    }
    const std::optional<DataKeyImage> image = port.RunTransferDialog({TransferMode::Read, {}});
    if (!image)
        return false;
    return dispatcher.ImportKey(*image);
}

void WriteKeyCommand(ModelDispatcher& dispatcher, TransferDialogPort& port) {
    const CClockEditor* editor = dispatcher.Editor();
    if (editor == nullptr)
        return;
    dispatcher.BuildChannelLists();
    port.RunTransferDialog({TransferMode::Write, editor->WriteBoxes()});
}

}  // namespace vorlan
