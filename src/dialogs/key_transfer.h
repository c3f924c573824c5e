#pragma once

#include <optional>

#include "dialogs/qt_user_port.h"
#include "models/key_transfer_commands.h"
#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The transfer dialog of the key commands, over the adapter that VORLAN_ADAPTER chooses (the
// USB adapter by default, "sim:PATH" for the simulated one). An adapter choice the program
// does not understand is shown as an error and nothing is transferred.
class QtTransferDialogPort : public QtUserPort, public TransferDialogPort {
  public:
    QtTransferDialogPort(ProjectState& state, const CVermischtes& texts,
                         const Configuration& configuration, QWidget* parent);

    std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) override;

  private:
    ProjectState& m_state;
    const CVermischtes& m_texts;
    const Configuration& m_configuration;
};

}  // namespace vorlan
