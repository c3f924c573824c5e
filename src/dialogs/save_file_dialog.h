#pragma once

#include <optional>
#include <string>

#include "project/project_file_save.h"

class QWidget;

namespace vorlan {

// The desktop's save file dialog for a project: any folder, the project filter, the name filled
// in. It asks nothing about an existing file: saving asks, naming the file.
std::optional<std::string> AskSaveFileDialog(QWidget* parent, const SaveFileRequest& request);

}  // namespace vorlan
