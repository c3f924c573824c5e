#pragma once

#include <string>

#include "models/undo_history.h"
#include "resources/texts.h"

namespace vorlan {

// The texts of undo and redo: keys of section UNDO of STRINGS.TXT. A step is named by one of
// the step keys.
namespace undo_text {
inline constexpr int kUndo = 1;
inline constexpr int kRedo = 2;
inline constexpr int kEditEntry = 3;
inline constexpr int kAstroTimes = 4;
inline constexpr int kNewEntries = 5;
inline constexpr int kDeleteEntry = 6;
inline constexpr int kRepeat = 7;
inline constexpr int kReadKey = 8;
inline constexpr int kDescription = 9;
inline constexpr int kChannelNames = 10;
inline constexpr int kCycles = 11;
inline constexpr int kCopyChannel = 600;
inline constexpr int kTakeKeyProgram = 200;
inline constexpr int kHolidays = 700;
}  // namespace undo_text

// The name of the step a command records when it changed the project.
int StepNameOfCommand(int command);

// The menu text of Undo (`redo` false) or Redo with the name of the step it would take:
// "Rückgängig: Eintrag löschen"; the bare word when there is no step.
std::string UndoMenuText(const UndoHistory& history, const CVermischtes& texts, bool redo);

}  // namespace vorlan
