#pragma once

#include <string>
#include <vector>

#include "models/clock_editor.h"
#include "models/key_comparison.h"
#include "resources/texts.h"

namespace vorlan {

// One part of a comparison in words: a heading and its lines.
struct ComparisonSection {
    std::string heading;
    std::vector<std::string> lines;
    friend bool operator==(const ComparisonSection&, const ComparisonSection&) = default;
};

// "Datenschlüssel und Projekt stimmen überein", or how many differences there are, on which
// channels and on how many days: "3 Unterschiede auf Kanal 1 und 3, an 12 Tagen".
std::string ComparisonSummary(const KeyComparison& comparison, const CVermischtes& texts);

// What differs: per channel the records only on the key and only in the project, in words and
// times as the editor's table shows them, the name and the minutes that differ; then the
// cycles and the clock type. Empty for an identical key.
std::vector<ComparisonSection> ComparisonSections(const KeyComparison& comparison,
                                                  const CClockEditor& editor);

}  // namespace vorlan
