#pragma once

#include <QKeySequence>
#include <QList>

#include "models/command_table.h"

namespace vorlan {

// The keys of a command as the window takes them and the menus show them: the desktop's
// bindings of its standard key, or the command's own keys where the desktop has none (or the
// command names no standard key). Empty when the command has no key.
QList<QKeySequence> CommandKeySequences(const CommandKey& key);

}  // namespace vorlan
