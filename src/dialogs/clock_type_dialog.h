#pragma once

#include <QDialog>
#include <memory>

#include "project/clock_choice.h"
#include "resources/configuration.h"
#include "resources/user_profile.h"

namespace Ui {
class ClockTypeDialog;
}

namespace vorlan {

// The clock type choice: one list per clock group, each with its own button, the clock names
// read from the descriptions in CKG/, and the pictures of PIC/. Pressing a group's button with
// a clock chosen makes it the project's clock type and closes the dialog with OK; with the
// placeholder chosen it shows the message of key 1 of MAIN and stays open. Abbrechen, Escape
// and the close box leave it without a choice. Each list opens at the clock last chosen from
// it, which the user's profile keeps.
class ClockTypeDialog : public QDialog {
    Q_OBJECT

  public:
    ClockTypeDialog(ProjectState& state, const Configuration& config, const CVermischtes& texts,
                    QWidget* parent = nullptr);
    ~ClockTypeDialog() override;

  private:
    void ChooseFromGroup(int group);

    std::unique_ptr<Ui::ClockTypeDialog> m_ui;
    ProjectState& m_state;
    const CVermischtes& m_texts;
    ClockChoice m_choice;
    UserProfile m_profile;
};

// Shows the clock type choice with the application name as caption. True when a clock was
// chosen (the project state then has its clock type); false when the dialog was closed
// otherwise, and nothing changed.
bool ChooseClockType(ProjectState& state, const Configuration& config, const CVermischtes& texts,
                     QWidget* parent = nullptr);

}  // namespace vorlan
