#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/editor_port.h"

namespace Ui {
class LoadDialog;
}

namespace vorlan {

// The load dialog (CLoadDlg, dialog 171): the project files the clock type may open, in the
// order given. OK stays disabled until an item is selected; a double click on an item acts as
// OK. The OK text is key 1 of ALL; caption and Cancel text come from the caller.
class LoadDialog : public QDialog {
    Q_OBJECT

  public:
    LoadDialog(const std::string& caption, const std::string& okText, const std::string& cancelText,
               const std::vector<ProjectFileItem>& files, QWidget* parent = nullptr);
    ~LoadDialog() override;

    // The chosen file after OK; nothing after Cancel.
    std::optional<ProjectFileItem> Chosen() const;

  private:
    std::unique_ptr<Ui::LoadDialog> m_ui;
    std::vector<ProjectFileItem> m_files;
};

}  // namespace vorlan
