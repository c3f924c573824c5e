/*
 * Places labels, check boxes and a date picker over the columns of the entry table, passes the
 * user's input to the editor and then has the model announce the changed rows. SetEditor starts a
 * new cycle: BuildLabels creates the labels and loads the boxes, then SetupColumns fits the
 * columns and ends in ArrangeControls, which reads the finished column positions. Resizing repeats
 * the fitting, sideways scrolling only the arranging. The editor is borrowed, not owned, and may
 * be null, so the handlers of user input test it first.
 */
#include "controls/editor_panel.h"

#include <algorithm>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>

#include "controls/accessible_names.h"
#include "controls/combo_list_ctrl.h"
#include "controls/entry_table_model.h"
#include "controls/qt_bridge.h"
#include "controls/table_columns.h"
#include "models/clock_editor.h"

namespace vorlan {

namespace {

constexpr int kLabelHeight = 25;
constexpr int kWriteBoxSide = 11;
constexpr int kWriteBoxTop = 16;  // pixels above the table
constexpr int kCaptionExtra = 4;
constexpr int kLabelPointSize = 8;
constexpr int kSmallestLabelPointSize = 6;
constexpr int kReferenceDateId = 1131;
constexpr int kCaptionId = 1112;
constexpr int kAstroLabelId = 1012;

// A framed label in the label font whose text wraps at spaces when its columns are narrower.
QLabel* FramedLabel(QWidget* parent, const char* objectName, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(InterfaceFont(kLabelPointSize));
    return label;
}

// Gives the label the largest font, from the label size down to the smallest, in which its text
// fits `height` pixels at `width`.
void ShrinkToFit(QLabel& label, int width, int height) {
    // Starts at the full size on each call, so a text shrunk earlier grows again when its columns
    // widen. If nothing fits, the smallest size stays set.
    for (int points = kLabelPointSize; points >= kSmallestLabelPointSize; --points) {
        label.setFont(InterfaceFont(points));
        if (label.heightForWidth(width) <= height)
            return;
    }
}

const char* LabelName(int controlId) {
    switch (controlId) {
        case 1013:
            return "placesLabel";
        case 1010:
            return "datesLabel";
        case 1011:
            return "daysLabel";
        default:
            return "thirdLabel";
    }
}

}  // namespace

EditorPanel::EditorPanel(QWidget* parent)
    : QWidget(parent),
      m_table(new ComboListCtrl(this)),
      m_model(new EntryTableModel(this)),
      m_writeCaption(FramedLabel(this, "writeCaption", Qt::AlignHCenter | Qt::AlignTop)),
      m_referenceDate(new QDateEdit(this)) {
    setObjectName("editorPanel");
    m_table->setModel(m_model);
    m_writeCaption->setProperty("controlId", kCaptionId);
    m_writeCaption->hide();
    for (int k = 0; k < static_cast<int>(m_writeBoxes.size()); ++k) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString("writeBox%1").arg(k + 1));
        // The boxes get the ids 1108 to 1111, in channel order.
        box->setProperty("controlId", 1108 + k);
        box->hide();
        connect(box, &QCheckBox::toggled, this,
                [this, k](bool checked) { OnWriteBoxToggled(k, checked); });
        m_writeBoxes[static_cast<std::size_t>(k)] = box;
    }
    m_referenceDate->setObjectName("referenceDatePicker");
    m_referenceDate->setProperty("controlId", kReferenceDateId);
    m_referenceDate->setDisplayFormat("dd.MM.");
    // Has to come before calendarWidget() is used below, which returns null while the calendar
    // pop-up is off.
    m_referenceDate->setCalendarPopup(true);
    m_referenceDate->setFont(InterfaceFont(kLabelPointSize));
    m_referenceDate->hide();
    connect(m_referenceDate, &QDateEdit::dateChanged, this, &EditorPanel::OnReferenceDate);
    // dateChanged stays silent when the day already set is picked again; the calendar's click
    // reports that choice too.
    connect(m_referenceDate->calendarWidget(), &QCalendarWidget::clicked, this,
            &EditorPanel::OnReferenceDate);

    connect(m_table, &ComboListCtrl::cellClicked, this, &EditorPanel::OnCellClicked);
    connect(m_table, &ComboListCtrl::comboSelected, this, &EditorPanel::OnComboSelected);
    connect(m_table, &ComboListCtrl::checkBoxClicked, this, &EditorPanel::OnCheckBoxClicked);
    connect(m_table, &ComboListCtrl::emptyAreaDoubleClicked, this, &EditorPanel::newEntryRequested);
    // Where the columns are wider than the table, the labels and write boxes follow the columns
    // when it scrolls sideways.
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &EditorPanel::ArrangeControls);
    // The selection model comes into being with setModel, so this connection has to follow it.
    // Losing the current cell is reported to the editor as row -1.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_editor)
                    m_editor->SetSelection(current.isValid() ? current.row() : -1);
            });
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::SetEditor(CClockEditor* editor) {
    // Runs while m_editor still points to the previous editor, so that an edit in progress ends
    // there. That editor must therefore still exist when this is called.
    m_table->CommitCombo();
    m_editor = editor;
    m_model->SetEditor(editor);
    // The labels differ between editors and are made anew. The caption, the write boxes and the
    // date picker live as long as the panel and are only hidden.
    for (auto& [id, label] : m_labels)
        delete label;
    m_labels.clear();
    m_writeCaption->hide();
    m_referenceDate->hide();
    for (QCheckBox* box : m_writeBoxes)
        box->hide();
    if (!editor)
        return;
    const auto text = [editor](const char* key) { return UiText(editor->Texts(), "ZUGANG", key); };
    m_table->setAccessibleName(text("1"));
    m_table->setAccessibleDescription(text("2"));
    const QFont tableFont = InterfaceFont(editor->State().schriftGroesse);
    // Must be set before SetupColumns, which measures the cells in the table's font.
    m_table->setFont(tableFont);
    // The header keeps the default interface font its widths were measured in.
    m_table->horizontalHeader()->setFont(QApplication::font());
    // A font 15 pixels high gives rows of 21.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + 6);
    BuildLabels();
    SetupColumns();
}

void EditorPanel::BuildLabels() {
    for (const TableLabel& text : m_editor->Labels()) {
        if (text.controlId == kCaptionId) {
            m_writeCaption->setText(QString::fromStdString(text.text));
            m_writeCaption->show();
            // The caption's frame reaches down to the table and so overlaps the write boxes; it
            // goes to the back and the boxes are raised further down.
            m_writeCaption->lower();
            continue;
        }
        QLabel* label = FramedLabel(this, LabelName(text.controlId), Qt::AlignCenter);
        label->setText(QString::fromStdString(text.text));
        label->setProperty("controlId", text.controlId);
        label->show();
        m_labels[text.controlId] = label;
        // The date picker stands below its label.
        if (text.controlId == kAstroLabelId)
            label->setBuddy(m_referenceDate);
    }
    // Has to wait until the loop has made the date picker the buddy of its label.
    NameFromBuddies(*this);
    for (int k = 0; k < static_cast<int>(m_writeBoxes.size()); ++k) {
        QCheckBox* box = m_writeBoxes[static_cast<std::size_t>(k)];
        // Without the blocker, loading the stored value would emit toggled and send it back to the
        // editor as if the user had clicked.
        const QSignalBlocker blocker(box);
        box->setChecked(m_editor->WriteBox(k));
        // With two channels the third and fourth boxes stay hidden.
        box->setVisible(k < m_editor->Channels());
        box->raise();
    }
    NameWriteBoxes();
    if (m_editor->Family().astro) {
        const DateTime& date = m_editor->AstroReferenceDate();
        // Keeps the loaded date from arriving in OnReferenceDate as a choice by the user.
        const QSignalBlocker blocker(m_referenceDate);
        m_referenceDate->setDate(QDate(date.Year(), date.Month(), date.Day()));
        m_referenceDate->show();
    }
}

void EditorPanel::NameWriteBoxes() {
    // The caption above the boxes says what they do, the column below each one whose channel.
    const int firstChannel = m_editor->ColumnCount() - m_editor->Channels();
    const QString caption = AccessibleText(m_writeCaption->text());
    for (int k = 0; k < m_editor->Channels(); ++k) {
        const QString channel =
            AccessibleText(QString::fromStdString(m_editor->HeaderText(firstChannel + k)));
        m_writeBoxes[static_cast<std::size_t>(k)]->setAccessibleName(
            QualifiedName(caption, channel));
    }
}

void EditorPanel::SetupColumns() {
    const QRect area(0, kLabelSpace, width(), std::max(0, height() - kLabelSpace));
    // The two fonts match what SetEditor gave the header and the cells; measuring in others would
    // make the widths wrong.
    const FittedColumns columns = MeasureColumns(*m_editor, QFontMetrics(QApplication::font()),
                                                 QFontMetrics(m_table->font()), area.width());
    // Columns wider than the table together leave it its full width (it scrolls sideways).
    m_tableNarrowing = std::max(0, columns.tableNarrowing);
    // An area 600 wide with a narrowing of 20 gives a table of 580.
    m_table->setGeometry(area.adjusted(0, 0, -m_tableNarrowing, 0));
    ApplyColumns(*m_table, *m_editor, columns);
    m_model->SetHeaderTexts(columns.headers);
    ArrangeControls();
}

void EditorPanel::PlaceTable(const QRect& tableRect) {
    // Only the position and size are set here; a new size reaches SetupColumns through
    // resizeEvent.
    setGeometry(tableRect.adjusted(0, -kLabelSpace, 0, 0));
}

void EditorPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Columns can be fitted only with an editor; without one the table just fills the space below
    // the labels.
    if (m_editor)
        SetupColumns();
    else
        m_table->setGeometry(0, kLabelSpace, width(), std::max(0, height() - kLabelSpace));
}

// Converts viewport positions to panel coordinates, including the sideways scrolling, so the left
// edge can be negative. Columns at 100 and 160, the last 40 wide, in a table at x 0 with a frame
// of 1, give left 101 and width 100. The height is 0; callers use only the horizontal part.
QRect EditorPanel::ColumnSpan(int first, int last) const {
    const int offset = m_table->x() + m_table->frameWidth();
    const int left = m_table->columnViewportPosition(first) + offset;
    const int right = m_table->columnViewportPosition(last) + m_table->columnWidth(last) + offset;
    return QRect(left, 0, right - left, 0);
}

void EditorPanel::ArrangeControls() {
    if (!m_editor)
        return;
    const int top = m_table->y();
    const std::vector<TableLabel> labels = m_editor->Labels();
    for (const TableLabel& text : labels) {
        const QRect span = ColumnSpan(text.firstColumn, text.lastColumn);
        if (text.controlId == kCaptionId) {
            PlaceCaption(span, labels);
            continue;
        }
        if (QLabel* label =
                m_labels.count(text.controlId) ? m_labels.at(text.controlId) : nullptr) {
            // A text that wraps makes the label taller, upwards, as far as the panel goes.
            const int room = kLabelSpace - text.raise;
            // The font has to be settled before the height is measured on the next line.
            ShrinkToFit(*label, span.width(), room);
            // With a raise of 20 the room is 30, so a text needing 40 gets 30 and a short one 25.
            // std::clamp needs the room to be at least kLabelHeight, so raise may not exceed 25.
            const int height = std::clamp(label->heightForWidth(span.width()), kLabelHeight, room);
            label->setGeometry(span.left(), top - text.raise - height, span.width(), height);
        }
        // The picker fills the gap that raise leaves between its label and the table.
        if (text.controlId == kAstroLabelId && m_editor->Family().astro)
            m_referenceDate->setGeometry(span.left(), top - text.raise, span.width(), text.raise);
    }
    const int firstChannel = m_editor->ColumnCount() - m_editor->Channels();
    for (int k = 0; k < m_editor->Channels(); ++k) {
        const QRect span = ColumnSpan(firstChannel + k, firstChannel + k);
        // Centres the box on its column: a centre at 150 puts the left edge at 145. Its top is 16
        // pixels above the table and its side 11, which leaves 5 pixels below.
        m_writeBoxes[static_cast<std::size_t>(k)]->setGeometry(
            span.center().x() - kWriteBoxSide / 2, top - kWriteBoxTop, kWriteBoxSide,
            kWriteBoxSide);
    }
}

void EditorPanel::PlaceCaption(const QRect& span, const std::vector<TableLabel>& labels) {
    const int top = m_table->y();
    const int right = span.right() + kCaptionExtra;
    // Grows to the left, over columns without a label above them, until the text fits above
    // the write boxes; where it still does not, the text gets smaller.
    m_writeCaption->setFont(InterfaceFont(kLabelPointSize));
    int leftmost = m_table->x();
    // Finds the limit for growing: one pixel past the nearest label that ends before the channel
    // columns, or the table's left edge if there is none.
    for (const TableLabel& text : labels) {
        const QRect other = ColumnSpan(text.firstColumn, text.lastColumn);
        if (text.controlId != kCaptionId && other.right() < span.left())
            leftmost = std::max(leftmost, other.right() + 1);
    }
    // The text and the upper frame line lie above the boxes; the lower line runs along the table.
    const int textSpace = kLabelSpace - kWriteBoxTop + m_writeCaption->frameWidth();
    int left = span.left();
    // The right edge stays fixed while the width grows by one pixel per turn. QRect's right edge
    // is inclusive, hence the + 1 in the width.
    while (left > leftmost && m_writeCaption->heightForWidth(right - left + 1) > textSpace)
        --left;
    // Comes after the widening, so the text is made smaller only once there is no more room to the
    // left.
    ShrinkToFit(*m_writeCaption, right - left + 1, textSpace);
    m_writeCaption->setGeometry(left, top - kLabelSpace, right - left + 1, kLabelSpace);
}

void EditorPanel::RefreshRows() {
    // With the same number of rows only their contents are announced as changed. Otherwise, and
    // without an editor, the model is reset, after which Qt's views no longer have a current cell.
    if (m_editor && m_model->rowCount() == m_editor->RowCount())
        m_model->AllRowsChanged();
    else
        m_model->Reset();
    UpdatePlacesLabel();
}

void EditorPanel::UpdatePlacesLabel() {
    // Label 1013 exists only if the editor listed it, so the map is asked before at(), which would
    // throw.
    if (m_editor && m_labels.count(1013))
        m_labels.at(1013)->setText(QString::fromStdString(m_editor->PlacesLabelText()));
}

void EditorPanel::RowEdited(int row) {
    m_model->RowChanged(row);
    UpdatePlacesLabel();
}

void EditorPanel::OnCellClicked(int row, int column) {
    if (!m_editor)
        return;
    // The editor decides what a click means. After opening the combo nothing is redrawn yet; the
    // change arrives later through OnComboSelected.
    switch (m_editor->OnCellClick(row, column)) {
        case ClickResult::OpenCombo:
            m_table->OpenCombo(row, column, m_editor->ComboItems(row, column));
            break;
        case ClickResult::Edited:
            RowEdited(row);
            break;
        case ClickResult::Nothing:
            break;
    }
}

void EditorPanel::OnComboSelected(int row, int column, int index) {
    if (!m_editor)
        return;
    // The editor has to take the choice before RowEdited has the row and the places label brought
    // up to date.
    m_editor->OnComboSelect(row, column, index);
    RowEdited(row);
}

void EditorPanel::OnCheckBoxClicked(int row, int column, bool checked) {
    if (!m_editor)
        return;
    m_editor->OnCheckBox(row, column, checked);
    RowEdited(row);
}

void EditorPanel::OnWriteBoxToggled(int channel, bool checked) {
    if (!m_editor)
        return;
    // If the editor refuses, the box already shows the new state and is set back to the stored
    // one. The blocker keeps that from calling this slot again.
    if (!m_editor->SetWriteBox(channel, checked)) {
        QCheckBox* box = m_writeBoxes[static_cast<std::size_t>(channel)];
        const QSignalBlocker blocker(box);
        box->setChecked(m_editor->WriteBox(channel));
    }
    UpdatePlacesLabel();
}

void EditorPanel::OnReferenceDate() {
    if (!m_editor || !m_editor->Family().astro)
        return;
    const QDate date = m_referenceDate->date();
    m_editor->OnReferenceDateChosen(DateTime::FromDate(date.year(), date.month(), date.day()));
    // The date is set once for the editor rather than per row, so all rows are announced as
    // changed.
    m_model->AllRowsChanged();
}

}  // namespace vorlan
