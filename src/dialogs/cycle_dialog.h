#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "timecalc/cycles.h"

class QCheckBox;

namespace Ui {
class CycleDialog;
}

namespace vorlan {

class CVermischtes;
class CycleTimeEdit;

// The cycle dialog (CZyklusDialog, dialog 142) over the project's cycle table: per cycle a box
// and a pulse and a pause picker (00:00:01 .. 09:59:59), the pickers enabled while the box is
// checked. It works on a copy; OK writes the copy back to the table and tells whether anything
// differs from before (Changed()); Cancel leaves the table as it was. Texts from section ZYK.
class CycleDialog : public QDialog {
    Q_OBJECT

  public:
    CycleDialog(CZyklus& table, const CVermischtes& texts, QWidget* parent = nullptr);
    ~CycleDialog() override;

    // After OK: whether an active flag, a pulse or a pause changed.
    bool Changed() const { return m_changed; }

    void accept() override;

  private:
    QCheckBox* Box(int slot) const;
    CycleTimeEdit* PulsePicker(int slot) const;
    CycleTimeEdit* PausePicker(int slot) const;

    std::unique_ptr<Ui::CycleDialog> m_ui;
    CZyklus& m_table;
    CZyklus m_work;
    bool m_changed = false;
};

}  // namespace vorlan
