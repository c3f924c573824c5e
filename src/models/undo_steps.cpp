/*
 * Links menu commands to the undo history's texts. StepNameOfCommand gives the key under which a
 * command's step is recorded, and UndoMenuText later reads that key back from the history to label
 * the Undo or Redo item.
 */
#include "models/undo_steps.h"

#include "models/command_table.h"

namespace vorlan {

int StepNameOfCommand(int command) {
    switch (command) {
        case command::kNewEntry:
            return undo_text::kNewEntries;
        case command::kDeleteEntry:
            return undo_text::kDeleteEntry;
        case command::kRepeat:
            return undo_text::kRepeat;
        case command::kReadKey:
            return undo_text::kReadKey;
        case command::kDescription:
            return undo_text::kDescription;
        case command::kChannelNames:
            return undo_text::kChannelNames;
        case command::kCycles:
            return undo_text::kCycles;
        case command::kCopyChannel:
            return undo_text::kCopyChannel;
        case command::kTakeKeyProgram:
            return undo_text::kTakeKeyProgram;
        case command::kTakeOverHolidays:
            return undo_text::kHolidays;
        // Commands without a name of their own count as an edit of an entry, so a new command that
        // needs its own name must be added above.
        default:
            return undo_text::kEditEntry;
    }
}

std::string UndoMenuText(const UndoHistory& history, const CVermischtes& texts, bool redo) {
    std::string text =
        texts.GetString("UNDO", std::to_string(redo ? undo_text::kRedo : undo_text::kUndo));
    // 0 means there is no step to take; the item then shows the bare word, without a colon.
    const int step = redo ? history.RedoName() : history.UndoName();
    if (step != 0)
        text += ": " + texts.GetString("UNDO", std::to_string(step));
    return text;
}

}  // namespace vorlan
