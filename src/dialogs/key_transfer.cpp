/*
 * Opens the adapter library for the configured device and runs the transfer dialog over it. A new
 * library is made for each request, and a result is returned only when the dialog ends as
 * accepted.
 */
#include "dialogs/key_transfer.h"

#include <memory>
#include <string>
#include <utility>

#include "datakey/adapter_factory/adapter_factory.h"
#include "dialogs/transfer_dialog.h"

namespace vorlan {

// Only the adapter choice is held by value; state, texts and configuration are references and must
// outlive this port.
QtTransferDialogPort::QtTransferDialogPort(ProjectState& state, const CVermischtes& texts,
                                           const Configuration& configuration,
                                           std::string adapterChoice, QWidget* parent)
    : QtUserPort(parent),
      m_state(state),
      m_texts(texts),
      m_configuration(configuration),
      m_adapterChoice(std::move(adapterChoice)) {}

std::optional<DataKeyImage> QtTransferDialogPort::RunTransferDialog(
    const TransferRequest& request) {
    std::string error;
    const std::unique_ptr<AdapterLibrary> library =
        CreateAdapterLibrary(m_adapterChoice, m_configuration.deviceName, error);
    if (!library) {
        ShowMessage(error, MessageIcon::Error);
        return std::nullopt;
    }
    // Declared after the library, so the dialog is destroyed first.
    CDubser dialog(request, m_state, m_texts, m_configuration, *library, parentWidget());
    if (dialog.Run() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Image();
}

}  // namespace vorlan
