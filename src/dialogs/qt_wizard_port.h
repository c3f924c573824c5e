#pragma once

#include "dialogs/qt_user_port.h"
#include "models/wizard_port.h"

namespace vorlan {

// The new-entry wizard on screen: each page the wizard asks for is shown as its modal dialog,
// with the caption, prompt and buttons the wizard built, and answered with the code of the
// button that closed it and the values set on it.
class QtWizardPort : public QtUserPort, public WizardPort {
  public:
    using QtUserPort::QtUserPort;

    PageAnswer ShowPage(const PageRequest& request) override;
};

}  // namespace vorlan
