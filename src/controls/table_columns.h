#pragma once

#include <string>

#include "models/column_widths.h"

class QFontMetrics;

namespace vorlan {

class CClockEditor;
class ComboListCtrl;

// The width of a text as the columns are measured: the widest of its lines.
int TextWidth(const QFontMetrics& metrics, const std::string& text);

// The column widths of the editor's table in a table window `tableWidth` pixels wide: every
// column measured by its header and samples in `metrics` (the default interface font, which
// the header shows), then the space left shared out without cutting a header or a sample as
// the table's font `tableMetrics` shows it, headers broken into two lines where the table is
// short of room (FitColumns, column_widths.h).
FittedColumns MeasureColumns(const CClockEditor& editor, const QFontMetrics& metrics,
                             const QFontMetrics& tableMetrics, int tableWidth);

// Registers the column roles of the editor's columns with the table (every column read-only;
// kind and mode are combo columns; the check-box columns) and sets the widths.
void ApplyColumns(ComboListCtrl& table, const CClockEditor& editor, const FittedColumns& columns);

}  // namespace vorlan
