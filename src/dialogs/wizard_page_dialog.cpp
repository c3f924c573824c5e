/*
 * Gives the wizard pages their common caption, prompt and buttons, and turns each way of closing
 * into a result code. A page calls SetUpPage once, after its setupUi has created the controls; a
 * second call would connect the buttons twice.
 */
#include "dialogs/wizard_page_dialog.h"

#include <QLabel>
#include <QPushButton>

namespace vorlan {

void WizardPageDialog::reject() {
    // QDialog's own reject would answer 0, which is not the cancel code.
    done(page_code::kCancel);
}

void WizardPageDialog::SetUpPage(const PageRequest& request, const PageControls& controls,
                                 bool pageOffersBack, int nextCode) {
    setWindowTitle(QString::fromStdString(request.caption));
    controls.prompt->setText(QString::fromStdString(request.prompt));
    controls.prompt->setTextFormat(Qt::PlainText);
    controls.next->setText(QString::fromStdString(request.buttons.next));
    controls.back->setText(QString::fromStdString(request.buttons.back));
    controls.cancel->setText(QString::fromStdString(request.buttons.cancel));
    // A hidden back button keeps its room, so that next and cancel stand where they stand on
    // every page.
    QSizePolicy backPolicy = controls.back->sizePolicy();
    backPolicy.setRetainSizeWhenHidden(true);
    controls.back->setSizePolicy(backPolicy);
    controls.back->setVisible(request.buttons.backShown && pageOffersBack);
    controls.cancel->setVisible(request.buttons.cancelShown);
    controls.next->setDefault(true);

    // TakeValues runs before done, so the page object is complete when the dialog closes. Back and
    // cancel skip it.
    connect(controls.next, &QPushButton::clicked, this, [this, nextCode] {
        TakeValues();
        done(nextCode);
    });
    connect(controls.back, &QPushButton::clicked, this, [this] { done(page_code::kBack); });
    connect(controls.cancel, &QPushButton::clicked, this, [this] { done(page_code::kCancel); });
}

}  // namespace vorlan
