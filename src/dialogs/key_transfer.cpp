/*
 * Runs the transfer dialog for one request and hands back the key image it ends with. The adapter
 * is asked for anew on each call; without one the user gets a message and no dialog is built.
 */
#include "dialogs/key_transfer.h"

#include <utility>

#include "datakey/adapter_reset.h"
#include "datakey/i2c_memory.h"
#include "dialogs/transfer_dialog.h"

namespace vorlan {

QtTransferDialogPort::QtTransferDialogPort(ProjectState& state, const CVermischtes& texts,
                                           const Configuration& configuration,
                                           AdapterSource adapter, QWidget* parent)
    : QtUserPort(parent),
      m_state(state),
      m_texts(texts),
      m_configuration(configuration),
      m_adapter(std::move(adapter)) {}

std::optional<DataKeyImage> QtTransferDialogPort::RunTransferDialog(
    const TransferRequest& request) {
    // Calling an empty std::function would throw, so a missing source counts as a missing adapter.
    AdapterLibrary* library = m_adapter ? m_adapter() : nullptr;
    if (library == nullptr) {
        ShowMessage(AdapterMessage(m_texts, m_configuration.deviceName, kNoAdapter),
                    MessageIcon::None);
        return std::nullopt;
    }
    // The adapter object is borrowed and has to outlive this call.
    CDubser dialog(request, m_state, m_texts, m_configuration, *library, parentWidget());
    if (dialog.Run() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Image();
}

}  // namespace vorlan
