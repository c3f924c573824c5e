#include "controls/editor_panel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>

#include "controls/combo_list_ctrl.h"
#include "controls/entry_table_model.h"
#include "controls/table_columns.h"
#include "models/clock_editor.h"

namespace vorlan {

namespace {

constexpr int kLabelHeight = 25;
constexpr int kWriteBoxSide = 11;
constexpr int kWriteBoxTop = 16;  // pixels above the table
constexpr int kCaptionExtra = 4;
constexpr int kLabelPointSize = 8;
constexpr int kReferenceDateId = 1131;
constexpr int kCaptionId = 1112;
constexpr int kAstroLabelId = 1012;

QFont FontOf(int pointSize) {
    QFont font("Liberation Sans");
    font.setPointSize(std::max(1, pointSize));
    return font;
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
      m_writeCaption(new QGroupBox(this)),
      m_referenceDate(new QDateEdit(this)) {
    setObjectName("editorPanel");
    m_table->setModel(m_model);
    m_writeCaption->setObjectName("writeCaption");
    m_writeCaption->setFont(FontOf(kLabelPointSize));
    m_writeCaption->hide();
    for (int k = 0; k < static_cast<int>(m_writeBoxes.size()); ++k) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString("writeBox%1").arg(k + 1));
        box->setProperty("controlId", 1108 + k);
        box->hide();
        connect(box, &QCheckBox::toggled, this,
                [this, k](bool checked) { OnWriteBoxToggled(k, checked); });
        m_writeBoxes[static_cast<std::size_t>(k)] = box;
    }
    m_referenceDate->setObjectName("referenceDatePicker");
    m_referenceDate->setProperty("controlId", kReferenceDateId);
    m_referenceDate->setDisplayFormat("dd.MM.");
    m_referenceDate->setCalendarPopup(true);
    m_referenceDate->setFont(FontOf(kLabelPointSize));
    m_referenceDate->hide();
    connect(m_referenceDate, &QDateEdit::dateChanged, this, &EditorPanel::OnReferenceDate);
    connect(m_referenceDate->calendarWidget(), &QCalendarWidget::clicked, this,
            &EditorPanel::OnReferenceDate);

    connect(m_table, &ComboListCtrl::cellClicked, this, &EditorPanel::OnCellClicked);
    connect(m_table, &ComboListCtrl::comboSelected, this, &EditorPanel::OnComboSelected);
    connect(m_table, &ComboListCtrl::checkBoxClicked, this, &EditorPanel::OnCheckBoxClicked);
    connect(m_table, &ComboListCtrl::emptyAreaDoubleClicked, this, &EditorPanel::newEntryRequested);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_editor)
                    m_editor->SetSelection(current.isValid() ? current.row() : -1);
            });
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::SetEditor(CClockEditor* editor) {
    m_editor = editor;
    m_model->SetEditor(editor);
    for (auto& [id, label] : m_labels)
        delete label;
    m_labels.clear();
    m_writeCaption->hide();
    m_referenceDate->hide();
    for (QCheckBox* box : m_writeBoxes)
        box->hide();
    if (!editor)
        return;
    const QFont tableFont = FontOf(editor->State().schriftGroesse);
    m_table->setFont(tableFont);
    // The header keeps the default interface font its widths were measured in.
    m_table->horizontalHeader()->setFont(QApplication::font());
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + 6);
    BuildLabels();
    SetupColumns();
}

void EditorPanel::BuildLabels() {
    for (const TableLabel& text : m_editor->Labels()) {
        if (text.controlId == kCaptionId) {
            m_writeCaption->setTitle(QString::fromStdString(text.text));
            m_writeCaption->show();
            continue;
        }
        auto* label = new QLabel(QString::fromStdString(text.text), this);
        label->setObjectName(LabelName(text.controlId));
        label->setProperty("controlId", text.controlId);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->setFont(FontOf(kLabelPointSize));
        label->show();
        m_labels[text.controlId] = label;
    }
    for (int k = 0; k < static_cast<int>(m_writeBoxes.size()); ++k) {
        QCheckBox* box = m_writeBoxes[static_cast<std::size_t>(k)];
        const QSignalBlocker blocker(box);
        box->setChecked(m_editor->WriteBox(k));
        box->setVisible(k < m_editor->Channels());
        box->raise();
    }
    if (m_editor->Family().astro) {
        const DateTime& date = m_editor->AstroReferenceDate();
        const QSignalBlocker blocker(m_referenceDate);
        m_referenceDate->setDate(QDate(date.Year(), date.Month(), date.Day()));
        m_referenceDate->show();
    }
}

void EditorPanel::SetupColumns() {
    const QRect area(0, kLabelSpace, width(), std::max(0, height() - kLabelSpace));
    const FittedColumns columns =
        MeasureColumns(*m_editor, QFontMetrics(QApplication::font()), area.width());
    // Columns wider than the table together leave it its full width (it scrolls sideways).
    m_tableNarrowing = std::max(0, columns.tableNarrowing);
    m_table->setGeometry(area.adjusted(0, 0, -m_tableNarrowing, 0));
    ApplyColumns(*m_table, *m_editor, columns);
    ArrangeControls();
}

void EditorPanel::PlaceTable(const QRect& tableRect) {
    setGeometry(tableRect.adjusted(0, -kLabelSpace, 0, 0));
}

void EditorPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_editor)
        SetupColumns();
    else
        m_table->setGeometry(0, kLabelSpace, width(), std::max(0, height() - kLabelSpace));
}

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
    for (const TableLabel& text : m_editor->Labels()) {
        const QRect span = ColumnSpan(text.firstColumn, text.lastColumn);
        if (text.controlId == kCaptionId) {
            m_writeCaption->setGeometry(span.left(), top - kLabelSpace,
                                        span.width() + kCaptionExtra, kLabelSpace);
            continue;
        }
        if (QLabel* label = m_labels.count(text.controlId) ? m_labels.at(text.controlId) : nullptr)
            label->setGeometry(span.left(), top - kLabelHeight - text.raise, span.width(),
                               kLabelHeight);
        if (text.controlId == kAstroLabelId && m_editor->Family().astro)
            m_referenceDate->setGeometry(span.left(), top - text.raise, span.width(), text.raise);
    }
    const int firstChannel = m_editor->ColumnCount() - m_editor->Channels();
    for (int k = 0; k < m_editor->Channels(); ++k) {
        const QRect span = ColumnSpan(firstChannel + k, firstChannel + k);
        m_writeBoxes[static_cast<std::size_t>(k)]->setGeometry(
            span.center().x() - kWriteBoxSide / 2, top - kWriteBoxTop, kWriteBoxSide,
            kWriteBoxSide);
    }
}

void EditorPanel::RefreshRows() {
    if (m_editor && m_model->rowCount() == m_editor->RowCount())
        m_model->AllRowsChanged();
    else
        m_model->Reset();
    UpdatePlacesLabel();
}

void EditorPanel::UpdatePlacesLabel() {
    if (m_editor && m_labels.count(1013))
        m_labels.at(1013)->setText(QString::fromStdString(m_editor->PlacesLabelText()));
}

void EditorPanel::RowEdited(int row) {
    m_model->RowChanged(row);
    UpdatePlacesLabel();
    Q_EMIT entryChanged();
}

void EditorPanel::OnCellClicked(int row, int column) {
    if (!m_editor)
        return;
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
    m_model->AllRowsChanged();
}

}  // namespace vorlan
