#pragma once

#include <functional>
#include <optional>

#include "datakey/adapter_library.h"
#include "dialogs/qt_user_port.h"
#include "models/key_transfer_commands.h"
#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The transfer dialog of the key commands, over the program's one adapter object, which
// `adapter` gives when the dialog opens (the program makes it at start-up, so that whatever a
// backend keeps lives in one object). While there is none the user is told that no adapter
// was found, and nothing is transferred.
class QtTransferDialogPort : public QtUserPort, public TransferDialogPort {
  public:
    using AdapterSource = std::function<AdapterLibrary*()>;

    QtTransferDialogPort(ProjectState& state, const CVermischtes& texts,
                         const Configuration& configuration, AdapterSource adapter,
                         QWidget* parent);

    std::optional<DataKeyImage> RunTransferDialog(const TransferRequest& request) override;

  private:
    ProjectState& m_state;
    const CVermischtes& m_texts;
    const Configuration& m_configuration;
    AdapterSource m_adapter;
};

}  // namespace vorlan
