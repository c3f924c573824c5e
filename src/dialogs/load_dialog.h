#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "models/editor_port.h"

namespace Ui {
class LoadDialog;
}

namespace vorlan {

// The load dialog (CLoadDlg, dialog 171): the project files the clock type may open, in the
// order given, and under them the note on the files left out. OK stays disabled until an item
// is selected; a double click on an item acts as OK. "Andere Datei…" (key 14 of SLD) opens the
// desktop's file dialog for project files (filter key 17 of SLD) in the project folder, with
// the examples folder in its side bar; a file chosen there ends the dialog as OK does. The OK
// text is key 1 of ALL; caption and Cancel text come from the choice.
class LoadDialog : public QDialog {
    Q_OBJECT

  public:
    LoadDialog(const ProjectFileChoice& choice, const CVermischtes& texts,
               QWidget* parent = nullptr);
    ~LoadDialog() override;

    // The chosen file after OK; nothing after Cancel.
    std::optional<ProjectFileItem> Chosen() const;

  private:
    void ChooseOtherFile();

    std::unique_ptr<Ui::LoadDialog> m_ui;
    ProjectFileChoice m_choice;
    QString m_filter;
    std::optional<ProjectFileItem> m_other;
};

}  // namespace vorlan
