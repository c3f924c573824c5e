/*
 * Answers the editor's questions by running a modal dialog for each and turning its outcome into a
 * plain value, with nullopt where the user backed out. The dialogs share one parent rule and take
 * their button texts from m_texts, which is held by reference and must outlive the port. The table
 * is optional: with it, questions can repaint it, the time picker is placed at a cell, and added
 * rows are scrolled into view.
 */
#include "dialogs/qt_editor_port.h"

#include "controls/combo_list_ctrl.h"
#include "controls/entry_table_model.h"
#include "controls/qt_bridge.h"
#include "dialogs/astro_offset_dialog.h"
#include "dialogs/date_time_offset_dialog.h"
#include "dialogs/load_dialog.h"
#include "dialogs/project_name_dialog.h"
#include "dialogs/save_file_dialog.h"
#include "dialogs/time_picker_dialog.h"
#include "models/wizard_page.h"
#include "resources/texts.h"

namespace vorlan {

QtEditorPort::QtEditorPort(const CVermischtes& texts, QWidget* parent)
    : QtUserPort(parent), m_texts(texts) {}

// Falls back to the table when no parent was set. With neither, the result is null and the dialogs
// open without a parent.
QWidget* QtEditorPort::DialogParent() const {
    return parentWidget() ? parentWidget() : m_table;
}

void QtEditorPort::RepaintTable() const {
    // A scroll area draws its contents on the viewport, so that is the widget to update. update()
    // merely schedules the painting, which then happens in the event loop.
    if (m_table)
        m_table->viewport()->update();
}

void QtEditorPort::RowsAdded() {
    if (m_table == nullptr)
        return;
    // The model is reset before scrolling so that the view knows the new rows when it looks for
    // the bottom. With a model of another type the cast gives null and the view just scrolls.
    if (auto* model = qobject_cast<EntryTableModel*>(m_table->model()))
        model->Reset();
    m_table->scrollToBottom();
}

bool QtEditorPort::AskYesNo(const std::string& text, MessageIcon icon) {
    return AskRepainted(text, icon, AskYesNoBox);
}

bool QtEditorPort::AskYesNoDestructive(const std::string& text, MessageIcon icon) {
    return AskRepainted(text, icon, AskYesNoDestructiveBox);
}

bool QtEditorPort::AskRepainted(const std::string& text, MessageIcon icon,
                                bool (*ask)(QWidget*, const std::string&, MessageIcon)) {
    // The paint scheduled here is carried out while the question's own event loop runs; the second
    // call draws the table again once the question is closed.
    RepaintTable();
    const bool yes = ask(DialogParent(), text, icon);
    RepaintTable();
    return yes;
}

SaveAnswer QtEditorPort::AskSaveChanges(const std::string& text) {
    return AskSaveChangesBox(DialogParent(), text, m_texts.GetString("ALL", "2"));
}

std::optional<std::string> QtEditorPort::AskSaveFile(const SaveFileRequest& request) {
    return AskSaveFileDialog(DialogParent(), request);
}

bool QtEditorPort::AskOverwrite(const std::string& text, const std::string& overwriteText) {
    return AskOverwriteBox(DialogParent(), text, overwriteText, m_texts.GetString("ALL", "2"));
}

std::optional<std::string> QtEditorPort::AskProjectName(const std::string& offered) {
    ProjectNameDialog dialog(m_texts, offered, DialogParent());
    // The return code can be ignored, since Name() checks the dialog's result itself.
    dialog.exec();
    return dialog.Name();
}

std::optional<DateTime> QtEditorPort::AskDateTime(const DateTimeRequest& request) {
    TimePickerDialog dialog(request, DialogParent());
    dialog.SetOkText(UiText(m_texts, "ALL", "1"));
    // A negative row or column means the request has no cell; the picker is then left where it
    // opens by default.
    if (m_table && request.cell.row >= 0 && request.cell.column >= 0) {
        const QRect cell = m_table->CellRect(request.cell.row, request.cell.column);
        // The cell's rectangle is relative to the viewport and has to become a screen position.
        // QRect counts its last pixel row as the bottom: a cell at y 40 with height 20 gives y 59,
        // so the picker starts at the cell's lower edge.
        dialog.PlaceAt(m_table->viewport()->mapToGlobal(cell.bottomLeft()));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Value();
}

std::optional<int> QtEditorPort::AskAstroOffset(const AstroOffsetRequest& request) {
    AstroOffsetDialog dialog(request, DialogParent());
    // This dialog ends with the wizard's page codes, so its OK is compared with kOk and not with
    // QDialog::Accepted.
    if (dialog.exec() != page_code::kOk)
        return std::nullopt;
    return dialog.value();
}

std::optional<RepeatOffset> QtEditorPort::AskRepeatOffset(const RepeatOffsetRequest& request) {
    DateTimeOffsetDialog dialog(request, true, DialogParent());
    dialog.SetButtonTexts(UiText(m_texts, "ALL", "1"), UiText(m_texts, "ALL", "2"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Value();
}

std::optional<ProjectFileItem> QtEditorPort::ChooseProjectFile(const ProjectFileChoice& choice) {
    LoadDialog dialog(choice, m_texts, DialogParent());
    dialog.exec();
    return dialog.Chosen();
}

}  // namespace vorlan
