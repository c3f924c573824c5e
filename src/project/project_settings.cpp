/*
 * Copies start-up values into the one project state by plain assignment; the two functions write
 * separate fields, so neither depends on the other having run first.
 */
#include "project/project_settings.h"

namespace vorlan {

void ApplyConfiguration(const Configuration& config, ProjectState& state) {
    state.programmOrdner = config.folders.programmOrdner;
    state.projektOrdner = config.projektOrdner;
    state.farben = config.farben;
    state.zeichenTabelle = config.zeichenTabelle;
}

void ApplyMetrics(const Metrics& metrics, ProjectState& state) {
    state.schriftGroesse = metrics.schriftGroesse;
    state.schriftQuotient = metrics.schriftQuotient;
    state.hScrollOffset = metrics.hScrollOffset;
}

}  // namespace vorlan
