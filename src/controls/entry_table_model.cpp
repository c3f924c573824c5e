/*
 * Lets Qt's views show the entries of a clock editor, fetching each cell from the editor when the
 * view asks. Only the row and column counts are copied, by TakeCounts inside a model reset, so the
 * size the view knows changes nowhere else, even if the editor has already grown or shrunk. The
 * change signals therefore use the stored counts, while data and flags check against the editor's
 * live ones. Header texts come from m_headers first and from the editor where that list has none.
 */
#include "controls/entry_table_model.h"

#include <QColor>

#include <cstddef>
#include <utility>

#include "controls/qt_bridge.h"
#include "models/clock_editor.h"

namespace vorlan {

EntryTableModel::EntryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The editor is only borrowed: nothing here deletes it, so it has to live until another one or
// nullptr is set. The fitted header texts go as well, since they belonged to the former editor's
// columns.
void EntryTableModel::SetEditor(const CClockEditor* editor) {
    beginResetModel();
    m_editor = editor;
    m_headers.clear();
    TakeCounts();
    endResetModel();
}

void EntryTableModel::TakeCounts() {
    m_rows = m_editor ? m_editor->RowCount() : 0;
    m_columns = m_editor ? m_editor->ColumnCount() : 0;
}

void EntryTableModel::RowChanged(int row) {
    // A row the editor gained since the last reset is still unknown to the view, so it is left out
    // until Reset has run.
    if (row < 0 || row >= rowCount())
        return;
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void EntryTableModel::SetHeaderTexts(std::vector<std::string> headers) {
    if (headers == m_headers)
        return;
    m_headers = std::move(headers);
    // Without columns the list is stored silently, because the range would run from 0 to -1.
    if (m_columns > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void EntryTableModel::AllRowsChanged() {
    if (m_rows > 0 && m_columns > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

void EntryTableModel::Reset() {
    beginResetModel();
    TakeCounts();
    endResetModel();
}

int EntryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int EntryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant EntryTableModel::data(const QModelIndex& index, int role) const {
    // The editor may have lost rows that the view still asks for before the next reset; those
    // cells read as empty.
    if (!m_editor || !index.isValid() || index.row() >= m_editor->RowCount() ||
        index.column() >= m_editor->ColumnCount())
        return {};
    const CellView cell = m_editor->Cell(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cell.text);
        case Qt::BackgroundRole: {
            const Colour& colour = m_editor->State().farben[cell.colour];
            return ToQColor(colour);
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        // A screen reader names a cell by its text, or by its column where a box stands in it,
        // and tells the column and the box's state beside it.
        case Qt::AccessibleTextRole:
            return cell.checkBoxShown ? ColumnName(index.column())
                                      : QString::fromStdString(cell.text);
        case Qt::AccessibleDescriptionRole:
            return ColumnName(index.column());
        case Qt::CheckStateRole:
            return cell.checkBoxShown ? QVariant(cell.checked ? Qt::Checked : Qt::Unchecked)
                                      : QVariant();
        case CheckBoxShownRole:
            return cell.checkBoxShown;
        case CheckBoxCheckedRole:
            return cell.checked;
        case CheckBoxEnabledRole:
            return cell.enabled;
        default:
            return {};
    }
}

QString EntryTableModel::ColumnName(int column) const {
    // Relies on the caller having checked m_editor. A header such as "On\ntime" becomes "On time".
    return QString::fromStdString(m_editor->HeaderText(column)).replace('\n', ' ');
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!m_editor || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The list may be shorter than the table: with three texts, section 3 takes the editor's text.
    // An empty text in the list still counts and shows a blank header.
    if (section >= 0 && section < static_cast<int>(m_headers.size()))
        return QString::fromStdString(m_headers[static_cast<std::size_t>(section)]);
    return QString::fromStdString(m_editor->HeaderText(section));
}

Qt::ItemFlags EntryTableModel::flags(const QModelIndex& index) const {
    // Never editable through Qt: the in-cell combo and the boxes are the table's own. A box is
    // checkable all the same, so that a screen reader says "not checked" of a cleared one.
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editor && index.row() < m_editor->RowCount() &&
        index.column() < m_editor->ColumnCount() &&
        m_editor->Cell(index.row(), index.column()).checkBoxShown)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

}  // namespace vorlan
