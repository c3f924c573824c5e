#pragma once

#include <QDialog>

#include <memory>

#include "models/editor_port.h"
#include "models/page_astro_offset.h"

namespace Ui {
class AstroOffsetDialog;
}

namespace vorlan {

// The astro offset dialog (CAstroOffset, dialog 190): a whole number of minutes from -90 to +90
// in an edit field with up and down arrows, a one-line text above the field, a text block and
// the buttons OK, Cancel and, when `request.showBack` is set, back.
//
// Two uses:
// - The new-entry wizard's astro offset page (`showBack` true): exec() returns the page codes of
//   models/wizard_page.h: page_code::kOk (1) for OK, page_code::kBack (4) for back and
//   page_code::kCancel (2) for Cancel, Escape or closing the window. The wizard reads the answer
//   with MoveOf<AstroOffsetPage>(answer, page_code::kOk) and takes page().Value().
// - The offset column of the astro table (`showBack` false), through EditorPort::AskAstroOffset
//   (see QtEditorPort): OK gives value(), anything else nothing.
//
// OK with a text that is not a whole number, or one outside -90..+90, shows the refusal message
// and keeps the dialog open. All texts (caption, both texts, button texts) come with the
// request; `request.cell` is not used.
class AstroOffsetDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AstroOffsetDialog(const AstroOffsetRequest& request, QWidget* parent = nullptr);
    ~AstroOffsetDialog() override;

    // The value taken by the last accepted OK (the start value before that).
    int value() const { return m_page.Value(); }
    // The page with that value, as the wizard's answer carries it.
    const AstroOffsetPage& page() const { return m_page; }

    // Cancel, Escape and closing the window close with page_code::kCancel.
    void reject() override;

  private:
    void Step(int direction);
    void AcceptText();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::AstroOffsetDialog> m_ui;
    AstroOffsetPage m_page;
};

}  // namespace vorlan
