#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "project/settings_copies.h"

namespace Ui {
class ProjectNameDialog;
}

namespace vorlan {

class CVermischtes;

// The project-name dialog (CPrjNameDlg, dialog 170) of saving: one edit of at most 64
// characters, focused on opening. Texts: caption key 1 and label key 2 of SLD, OK key 1 and
// Cancel key 2 of ALL.
class ProjectNameDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kMaxLength = kProjectNameMax;

    // `offered` stands in the edit, selected, so that typing replaces it.
    ProjectNameDialog(const CVermischtes& texts, const std::string& offered,
                      QWidget* parent = nullptr);
    ~ProjectNameDialog() override;

    // The name after OK; nothing after Cancel.
    std::optional<std::string> Name() const;

  private:
    std::unique_ptr<Ui::ProjectNameDialog> m_ui;
};

}  // namespace vorlan
