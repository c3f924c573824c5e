#pragma once

#include <string>

#include "models/clock_editor.h"
#include "models/key_comparison.h"
#include "models/report_contents.h"

namespace vorlan {

// The service record of a comparison, for the customer: the report's header and project
// fields, when the key was checked (`checkedAt`, date and time), the key's clock type and the
// result, then every difference as a row of a table of two columns (where, what) and the
// project's year and week strips. Texts from the key are made printable.
ReportContents ComparisonReportContents(const KeyComparison& comparison, const CClockEditor& editor,
                                        const ReportOccasion& occasion,
                                        const std::string& checkedAt);

}  // namespace vorlan
