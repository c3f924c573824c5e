#pragma once

#include "models/wizard_page.h"
#include "resources/user_port.h"

namespace vorlan {

// What the new-entry wizard asks of the user besides messages and questions: one modal page at
// a time. The GUI shows the page's dialog; tests answer from a script.
class WizardPort : public virtual UserPort {
  public:
    virtual PageAnswer ShowPage(const PageRequest& request) = 0;
};

}  // namespace vorlan
