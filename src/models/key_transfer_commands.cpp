#include "models/key_transfer_commands.h"

#include "project/channel_lists.h"

namespace vorlan {

bool ReadKeyCommand(CClockEditor* editor, TransferDialogPort& port) {
    if (editor == nullptr)
        return false;
    // Entries count, not places: the places of a channel whose write box is cleared are not
    // counted, but its entries are there all the same.
    if (editor->RowCount() > 0) {
        port.ShowMessage(editor->Texts().GetString("DBS", "11"), MessageIcon::Warning);
        return false;
    }
    const std::optional<DataKeyImage> image = port.RunTransferDialog({TransferMode::Read, {}});
    return image && editor->ImportDataKey(*image);
}

void WriteKeyCommand(CClockEditor* editor, TransferDialogPort& port) {
    if (editor == nullptr)
        return;
    BuildChannelLists(editor->Entries(), editor->State());
    port.RunTransferDialog({TransferMode::Write, editor->WriteBoxes()});
}

}  // namespace vorlan
