/*
 * Measures a table's columns and puts the result on the widget. MeasureColumns gathers header and
 * sample widths for each editor column and hands them to FitColumns, which shares out the window
 * width; ApplyColumns then sets roles and widths. Both number the columns as the editor does, so
 * widths and editor must describe the same table.
 */
#include "controls/table_columns.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/combo_list_ctrl.h"
#include "models/clock_editor.h"

namespace vorlan {

// An empty text splits into one empty line and gives 0.
int TextWidth(const QFontMetrics& metrics, const std::string& text) {
    int widest = 0;
    for (const QString& line : QString::fromStdString(text).split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

FittedColumns MeasureColumns(const CClockEditor& editor, const QFontMetrics& metrics,
                             const QFontMetrics& tableMetrics, int tableWidth) {
    const auto headerWidth = [&metrics](const std::string& text) {
        return TextWidth(metrics, text);
    };
    std::vector<ColumnTexts> columns;
    for (int column = 0; column < editor.ColumnCount(); ++column) {
        const ColumnWidthSamples samples = editor.WidthSamples(column);
        MeasuredColumn measured;
        ColumnTexts texts;
        texts.header = editor.HeaderText(column);
        texts.brokenHeader = BrokenHeader(texts.header, headerWidth);
        measured.headerWidth = headerWidth(texts.header);
        // The samples are measured twice: in the interface font for ColumnWidth, and in the
        // table's own font for the text widths, below which a cell would be cut.
        int cellTextWidth = 0;
        for (const std::string& sample : samples.texts) {
            measured.sampleWidth = std::max(measured.sampleWidth, TextWidth(metrics, sample));
            cellTextWidth = std::max(cellTextWidth, TextWidth(tableMetrics, sample));
        }
        measured.adjust = samples.adjust;
        texts.width = ColumnWidth(measured, editor.State().schriftQuotient);
        texts.textWidth = ColumnTextWidth(measured.headerWidth, cellTextWidth);
        texts.brokenTextWidth = ColumnTextWidth(headerWidth(texts.brokenHeader), cellTextWidth);
        columns.push_back(std::move(texts));
    }
    return FitColumns(columns, tableWidth);
}

void ApplyColumns(ComboListCtrl& table, const CClockEditor& editor, const FittedColumns& columns) {
    // Roles left from the columns shown before must not survive on columns of another kind.
    table.ClearColumnRoles();
    for (int column = 0; column < editor.ColumnCount(); ++column) {
        const ColumnKind kind = editor.Column(column).kind;
        table.SetComboColumn(column, IsComboColumn(kind));
        table.SetCheckBoxColumn(column, IsCheckBoxColumn(kind));
        // A column beyond the fitted widths keeps the width it has.
        if (column < static_cast<int>(columns.widths.size()))
            table.setColumnWidth(column, columns.widths[static_cast<std::size_t>(column)]);
    }
}

}  // namespace vorlan
