#pragma once

#include "project/project_state.h"
#include "resources/texts.h"

class QWidget;

namespace vorlan {

// The project description dialog: the project name (read-only), the description over several
// lines, customer and author (typing stops at 40 characters; longer texts from a project file
// are shown and kept). Works on a copy; OK writes the texts back and returns true. The project
// is not marked as changed.
bool EditProjectDescription(ProjectState& state, const CVermischtes& texts,
                            QWidget* parent = nullptr);

}  // namespace vorlan
