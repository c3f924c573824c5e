#pragma once

#include <QWidget>

#include <array>
#include <map>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;

namespace vorlan {

class CClockEditor;
struct TableLabel;
class ComboListCtrl;
class EntryTableModel;

// The entry table of the main view with everything around it: the framed group labels and the
// places label above their columns, the write boxes 1108..1111 with their caption above the
// channel columns and, for the astro clocks, the reference-date picker 1131 under the
// astro-time label. Clicks, combo choices, check boxes, write boxes and the date picker go to
// the editor; the panel only redraws what the editor changed.
//
// Use from the main view:
// - Create the panel as a child of the view and call PlaceTable(rect of the table) whenever
//   the table's place changes; the panel takes kLabelSpace pixels above the table for its
//   labels, so a table at y 50 puts the panel at y 0.
// - SetEditor(editor) after the editor was created (and nullptr before it is destroyed).
// - Give the Qt editor port the table (QtEditorPort::SetTable(Table())), so that time pickers
//   open beside their cells and the table shows a delete being confirmed.
// - RefreshRows() after any operation of the editor on the whole list (open, delete, repeat,
//   import, new entries, cycles, recalculation, clearing the rows), and UpdatePlacesLabel()
//   after the places were counted afresh; ArrangeControls() whenever the view's size changed.
// - newEntryRequested() asks for the new-entry wizard (double click below the last row). What
//   the user changes reaches the rest of the program from the editor, as "the project changed".
class EditorPanel : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kLabelSpace = 50;

    explicit EditorPanel(QWidget* parent = nullptr);
    ~EditorPanel() override;

    void SetEditor(CClockEditor* editor);
    CClockEditor* Editor() const { return m_editor; }

    // Moves the panel so that its table takes `tableRect` (coordinates of the parent).
    void PlaceTable(const QRect& tableRect);

    void RefreshRows();
    void UpdatePlacesLabel();
    // Moves the labels, write boxes, caption and date picker over their columns.
    void ArrangeControls();

    ComboListCtrl* Table() const { return m_table; }

  Q_SIGNALS:
    void newEntryRequested();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetupColumns();
    void BuildLabels();
    void NameWriteBoxes();
    void OnCellClicked(int row, int column);
    void OnComboSelected(int row, int column, int index);
    void OnCheckBoxClicked(int row, int column, bool checked);
    void OnWriteBoxToggled(int channel, bool checked);
    void OnReferenceDate();
    void RowEdited(int row);
    QRect ColumnSpan(int first, int last) const;
    // The write caption over the channel columns `span`; `labels` are the editor's labels.
    void PlaceCaption(const QRect& span, const std::vector<TableLabel>& labels);

    CClockEditor* m_editor = nullptr;
    ComboListCtrl* m_table;
    EntryTableModel* m_model;
    std::map<int, QLabel*> m_labels;  // by control id
    QLabel* m_writeCaption;
    std::array<QCheckBox*, 4> m_writeBoxes{};
    QDateEdit* m_referenceDate;
    int m_tableNarrowing = 0;
};

}  // namespace vorlan
