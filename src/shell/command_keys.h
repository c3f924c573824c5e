#pragma once

#include <QKeySequence>
#include <QList>

#include "models/command_table.h"

namespace vorlan {

// The keys of a command as the window takes them and the menus show them: the desktop's
// bindings of its standard key first, then those of the command's own keys the desktop lacks.
// Empty when the command has no key.
QList<QKeySequence> CommandKeySequences(const CommandKey& key);

}  // namespace vorlan
