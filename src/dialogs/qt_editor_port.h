#pragma once

#include "dialogs/qt_user_port.h"
#include "models/editor_port.h"

namespace vorlan {

class CVermischtes;
class ComboListCtrl;

// The editor's questions answered with the program's dialogs: the time picker beside its cell,
// the astro offset dialog without back button, the repeat offset dialog (time mode), the
// project-name dialog and the load dialog. Button texts the requests do not carry come from the
// text tables (OK key 1, Cancel key 2 of ALL).
//
// With a table set (the editor panel's), a time picker opens just below its cell, and the table
// is repainted around every Yes/No question, so that a delete being confirmed shows its colours
// while the question is open.
class QtEditorPort : public QtUserPort, public EditorPort {
  public:
    explicit QtEditorPort(const CVermischtes& texts, QWidget* parent = nullptr);

    void SetTable(ComboListCtrl* table) { m_table = table; }

    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    bool AskYesNoDestructive(const std::string& text, MessageIcon icon) override;
    std::optional<std::string> AskProjectName(const std::string& offered) override;
    SaveAnswer AskSaveChanges(const std::string& text) override;
    std::optional<std::string> AskSaveFile(const SaveFileRequest& request) override;
    bool AskOverwrite(const std::string& text, const std::string& overwriteText) override;
    std::optional<DateTime> AskDateTime(const DateTimeRequest& request) override;
    std::optional<int> AskAstroOffset(const AstroOffsetRequest& request) override;
    std::optional<RepeatOffset> AskRepeatOffset(const RepeatOffsetRequest& request) override;
    std::optional<ProjectFileItem> ChooseProjectFile(const ProjectFileChoice& choice) override;
    void RowsAdded() override;

  private:
    QWidget* DialogParent() const;
    void RepaintTable() const;
    // The question asked with `ask`, the table repainted before and after (the delete
    // question paints every cell in the error colour while it is open).
    bool AskRepainted(const std::string& text, MessageIcon icon,
                      bool (*ask)(QWidget*, const std::string&, MessageIcon));

    const CVermischtes& m_texts;
    ComboListCtrl* m_table = nullptr;
};

}  // namespace vorlan
