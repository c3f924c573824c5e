#pragma once

#include <QDialog>

#include "models/wizard_page.h"

class QLabel;
class QPushButton;

namespace vorlan {

// The frame every page of the new-entry wizard shares: caption, prompt and the buttons back,
// next and cancel, which close the page with the codes 4, 3 and 2. Escape and the close box
// cancel. Each page keeps its values in the page object of the core and only mirrors it.
class WizardPageDialog : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;

    // Escape and the close box: the cancel code.
    void reject() override;

  protected:
    struct PageControls {
        QLabel* prompt;
        QPushButton* next;
        QPushButton* back;
        QPushButton* cancel;
    };

    // Shows the caption, the prompt and the button texts of the request and wires the buttons;
    // `nextCode` is what the next (or OK) button answers. The back button shows only when both
    // the request and the page offer it.
    void SetUpPage(const PageRequest& request, const PageControls& controls, bool pageOffersBack,
                   int nextCode = page_code::kNext);

    // Called when next is pressed, just before the page closes: the controls' values go into
    // the page object.
    virtual void TakeValues() {}
};

}  // namespace vorlan
