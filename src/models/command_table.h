#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "models/undo_history.h"
#include "project/project_state.h"
#include "resources/texts.h"

namespace vorlan {

// Command numbers of the menu, the tool bar and the keys.
namespace command {
inline constexpr int kNew = 32771;
inline constexpr int kOpen = 32772;
inline constexpr int kClose = 32774;
inline constexpr int kSave = 32775;
inline constexpr int kSaveAs = 32776;
inline constexpr int kCsvExport = 32778;
inline constexpr int kRepeatAlias = 32783;
inline constexpr int kDeleteEntry = 32788;
inline constexpr int kReadKey = 32789;
inline constexpr int kWriteKey = 32790;
inline constexpr int kLanguage = 32791;
inline constexpr int kDescription = 32792;
inline constexpr int kChannelNames = 32795;
inline constexpr int kLocation = 32796;
inline constexpr int kCycles = 32797;
inline constexpr int kManual = 32798;
inline constexpr int kHolidays = 32799;
inline constexpr int kNewEntry = 32803;
inline constexpr int kCloseProject = 32809;
inline constexpr int kDeleteKey = 32812;
inline constexpr int kRecalculate = 32814;
inline constexpr int kRepeat = 32816;
inline constexpr int kOpenLast = 32817;
inline constexpr int kCloseAndRestart = 32819;
inline constexpr int kProjectFolder = 32821;
inline constexpr int kTableOnly = 32824;
inline constexpr int kDailyAstro = 32830;
inline constexpr int kPrint = 32840;
inline constexpr int kPdfExport = 32841;
inline constexpr int kCopyChannel = 32890;
inline constexpr int kCompareKey = 32860;
// The comparison window's "Programm vom Datenschlüssel übernehmen"; no menu item of its own.
inline constexpr int kTakeKeyProgram = 32861;
inline constexpr int kTakeOverHolidays = 32900;
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kToolbar = 59392;
inline constexpr int kStatusBar = 59393;
}  // namespace command

// What the frame does with a command.
enum class CommandRoute {
    Frame,    // the frame's own handler (dialogs, settings, the program)
    View,     // passed to the main view as `viewCommand`
    Ignored,  // accepted, nothing happens
};

// When a command can be chosen.
enum class CommandEnabling {
    Always,
    AstroFamily,  // only while the Tala astro editor is active
    CycleClock,   // only when the clock type has cycles (bit 4 of `uhrTypCode`)
    UndoStep,     // only when the undo history has a step to go back
    RedoStep,     // only when the undo history has a step to go forward
    TwoChannels,  // only when the clock has at least two channels
    Never,
};

// The desktop's standard keys a command can take; the window maps them to the bindings of the
// desktop it runs on.
enum class StandardKey {
    None,
    New,
    Open,
    Save,
    SaveAs,
    Close,
    Quit,
    HelpContents,
    Refresh,
    Print,
    Undo,
    Redo,
};

// The keys of a command: the desktop's binding of `standard`, and `keys` where the desktop's
// binding lacks them. `keys` is written as Qt's portable key text, several apart by "; "
// ("Ctrl+Shift+Z; Ctrl+Y"); empty: no key of its own.
struct CommandKey {
    StandardKey standard = StandardKey::None;
    std::string_view keys;
};

// One row of the command table: the single source of the menu items, tool-bar buttons, keys
// and status prompts.
struct CommandEntry {
    int id = 0;
    std::string_view menuText;  // the built-in menu text, replaced from MENUES.TXT
    std::string_view prompt;    // the built-in status prompt; empty: none
    CommandRoute route = CommandRoute::Ignored;
    int viewCommand = 0;  // for CommandRoute::View
    CommandEnabling enabling = CommandEnabling::Always;
    CommandKey key;
};

std::span<const CommandEntry> Commands();
// The row of a command; nothing for a number the program does not know.
const CommandEntry* FindCommand(int id);
// Whether a command can be chosen in the current state; unknown commands cannot, nor undo and
// redo without a history, nor (while a transfer dialog is open) any command but the manual,
// the About box and the tool bar and status bar switches.
bool CommandEnabled(int id, const ProjectState& state, const UndoHistory* history = nullptr);

// The menu bar: six menus.
inline constexpr int kMenuCount = 6;
// The built-in title of a menu by position.
std::string_view MenuTitle(int menu);
// The items of one menu as shown: the removed items left out, and no separator at either end
// or next to another.
std::vector<int> VisibleMenuItems(int menu);

// The tool bar in order; an id of 0 is a separator. `disabledIcon` is empty when a disabled
// button shows its normal icon.
struct ToolButtonRow {
    int id = 0;
    std::string_view icon;
    std::string_view disabledIcon;
};
std::span<const ToolButtonRow> ToolBarButtons();

// The status-bar text for a built-in prompt: the part before its first line break; when it
// holds "§", the part after the last "§" is a key of section ALL of TOOLTIPS.TXT, whose text
// replaces the prompt when it is not empty.
std::string StatusText(std::string_view prompt, const CVermischtes& texts);
// The status bar's text while nothing is going on: key 1 of section STATUS.
std::string ReadyText(const CVermischtes& texts);

// The tooltip of a tool-bar button: the TOOLTIPS text of section ALL under the command number,
// cut to the 79 characters a tooltip holds (the last three of them "..." when cut).
inline constexpr std::size_t kToolTipChars = 79;
std::string ToolTipText(int id, const CVermischtes& texts);

}  // namespace vorlan
