#pragma once

#include <optional>
#include <string>

#include "dialogs/qt_user_port.h"
#include "models/key_transfer_commands.h"
#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The transfer dialog of the key commands, over the adapter of `adapterChoice` ("usb" for the
// USB adapter, "sim:PATH" for the simulated one), the choice the program started with. An
// adapter choice the program does not understand is shown as an error and nothing is
// transferred.
class QtTransferDialogPort : public QtUserPort, public TransferDialogPort {
  public:
    QtTransferDialogPort(ProjectState& state, const CVermischtes& texts,
                         const Configuration& configuration, std::string adapterChoice,
                         QWidget* parent);

    std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) override;

  private:
    ProjectState& m_state;
    const CVermischtes& m_texts;
    const Configuration& m_configuration;
    std::string m_adapterChoice;
};

}  // namespace vorlan
