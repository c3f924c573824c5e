/*
 * Holds the fixed tables behind the menus, tool bar, keys and status prompts, and answers
 * questions about them. The command number ties the tables together: a menu or tool-bar row
 * carries only the number, and FindCommand leads from it to the row with texts, route, key and
 * enabling rule. CommandEnabled combines that rule with the project state and undo history passed
 * in. StatusText, ReadyText and ToolTipText take their wording from the text resources. The tables
 * are constant, so the functions can be called in any order.
 */
#include "models/command_table.h"

#include <algorithm>
#include <array>

#include "resources/menu_labels.h"
#include "resources/utf8.h"

namespace vorlan {

namespace {

using R = CommandRoute;
using E = CommandEnabling;
using K = StandardKey;
namespace c = command;

// A table laid out by hand, one command a row.
// clang-format off
constexpr std::array<CommandEntry, 52> kCommands = {{
    {c::kNew, "Neu", "Neu§32771", R::Frame, 0, E::Always, {K::New, "Ctrl+N"}},
    {c::kOpen, "Öffnen", "Projekt öffnen§32772", R::View, c::kOpen, E::Always,
     {K::Open, "Ctrl+O"}},
    {c::kClose, "Schliessen", "Projekt schliessen§32774", R::View, c::kCloseAndRestart, E::Always,
     {K::Close, "Ctrl+W"}},
    {c::kSave, "Speichern", "Projekt speichern§32775", R::View, c::kSave, E::Always,
     {K::Save, "Ctrl+S"}},
    {c::kSaveAs, "Speichern unter", "Projekt speichern unter ...§32776", R::View, c::kSaveAs,
     E::Always, {K::SaveAs, "Ctrl+Shift+S"}},
    {c::kCsvExport, "Datei exportieren als CSV", "Schaltezeiten als CSV exportieren§32778",
     R::View, c::kCsvExport, E::Always, {}},
    {c::kPdfExport, "Als PDF exportieren...", "Bericht des Projekts als PDF-Datei speichern§32841",
     R::Frame, 0, E::Always, {}},
    {c::kPrint, "Drucken...", "Bericht des Projekts drucken§32840", R::Frame, 0, E::Always,
     {K::Print, "Ctrl+P"}},
    // Not the desktop's Delete: some desktops add Ctrl+D to it, the key of "Wiederholen".
    {c::kDeleteEntry, "Eintrag löschen", "markierten Eintrag löschen§32788", R::View,
     c::kDeleteEntry, E::Always, {K::None, "Del"}},
    {c::kDeleteKey, "", "markierten Eintrag löschen§32788", R::View, c::kDeleteEntry, E::Always, {}},
    {c::kReadKey, "Datenschlüssel lesen", "Datenschlüssel lesen§32789", R::View, c::kReadKey,
     E::Always, {K::None, "Ctrl+Shift+R"}},
    {c::kWriteKey, "Datenschlüssel schreiben", "Datenschlüssel schreiben§32790", R::View,
     c::kWriteKey, E::Always, {K::None, "Ctrl+Shift+W"}},
    {c::kCompareKey, "Mit Projekt vergleichen...", "Datenschlüssel mit dem Projekt vergleichen§32860",
     R::View, c::kCompareKey, E::Always, {}},
    {c::kTakeKeyProgram, "", "", R::View, c::kTakeKeyProgram, E::Always, {}},
    {c::kLanguage, "Sprache", "Sprachauswahl§32791", R::Frame, 0, E::Always, {}},
    {c::kDescription, "Projektbeschreibung", "Projektbeschreibung§32792", R::Frame, 0, E::Always, {}},
    {32793, "", "", R::Ignored, 0, E::Never, {}},
    {32794, "", "", R::Ignored, 0, E::Never, {}},
    {c::kChannelNames, "Kanalbezeichnung", "Kanalbezeichner§32795", R::Frame, 0, E::Always, {}},
    {c::kLocation, "Astroeinstellungne", "Astroeinstellungen§32796", R::Frame, 0, E::AstroFamily, {}},
    {c::kCycles, "Zykluseinstellungen", "Zyklus Einstellungen§32797", R::View, c::kCycles,
     E::CycleClock, {}},
    {c::kManual, "Bedienungsanleitung", "Bedienungsanleitung§32798", R::Frame, 0, E::Always,
     {K::HelpContents, "F1"}},
    {c::kHolidays, "Feiertagstabelle", "Feiertagstabelle§32799", R::Frame, 0, E::Always, {}},
    {c::kNewEntry, "neue Schaltzeit", "neue Schaltzeit anlegen§32803", R::View, c::kNewEntry,
     E::Always, {K::None, "Ins"}},
    {c::kRecalculate, "Listen neu berechnen", "Listen neu berechnen§32814", R::View,
     c::kRecalculate, E::Always, {K::Refresh, "F5"}},
    {c::kRepeat, "Wiederholen", "Autoinkrement§32816", R::View, c::kRepeat, E::Always,
     {K::None, "Ctrl+D"}},
    {c::kRepeatAlias, "", "Autoinkrement§32816", R::View, c::kRepeat, E::Always, {}},
    {c::kCopyChannel, "Kanal kopieren...", "Einträge eines Kanals auf einen anderen kopieren§32890",
     R::View, c::kCopyChannel, E::TwoChannels, {}},
    {c::kUndo, "Rückgängig", "letzte Änderung rückgängig machen§57643", R::View, c::kUndo,
     E::UndoStep, {K::Undo, "Ctrl+Z"}},
    {c::kRedo, "Wiederherstellen", "rückgängig gemachte Änderung wiederherstellen§57644", R::View,
     c::kRedo, E::RedoStep, {K::Redo, "Ctrl+Shift+Z; Ctrl+Y"}},
    {c::kOpenLast, "Letztes Projekt öffnen", "öffnet das zuletzt bearbeitete Projekt§32773",
     R::View, c::kOpenLast, E::Always, {}},
    {c::kProjectFolder, "Speicherort für Projekte", "Verzeichnis für Projektdateien§32821", R::Frame, 0,
     E::Always, {}},
    {c::kTableOnly, "Tabelle Schaltzeiten", "Tabelle Schaltzeiten§32824", R::Frame, 0, E::Always, {}},
    {c::kDailyAstro, "Astrozeiten täglich berechnen", "Astrozeiten täglich berechnen§32830",
     R::View, c::kDailyAstro, E::Always, {}},
    {c::kAbout, "Über ...", "Zeigt Programm-Informationen, Versionsnummer und Copyright an.§57664",
     R::Frame, 0, E::Always, {}},
    {c::kExit, "Beenden", "Ende§57665", R::Frame, 0, E::Always, {K::Quit, "Ctrl+Q"}},
    {c::kToolbar, "Tool&bar", "Blendet die Toolbar ein - oder aus.§59392", R::Frame, 0, E::Always, {}},
    {c::kStatusBar, "S&tatusleiste", "Blendet die Statusleiste ein oder aus.§59393", R::Frame, 0,
     E::Always, {}},
    // The print items of the menu resource; taken out of the menu after relabelling.
    {32779, "Druckereinstellung", "", R::Ignored, 0, E::Always, {}},
    {32780, "Drucken", "", R::Ignored, 0, E::Always, {}},
    {32781, "Druckvorschau", "", R::Ignored, 0, E::Always, {}},
    // Numbers without a menu item that reach the frame and do nothing.
    {32777, "", "", R::Ignored, 0, E::Always, {}},
    {32782, "", "", R::Ignored, 0, E::Always, {}},
    {32784, "", "", R::Ignored, 0, E::Always, {}},
    {32785, "", "", R::Ignored, 0, E::Always, {}},
    {32786, "", "", R::Ignored, 0, E::Always, {}},
    {32787, "", "", R::Ignored, 0, E::Always, {}},
    {57600, "", "", R::Ignored, 0, E::Always, {}},
    {57601, "", "", R::Ignored, 0, E::Always, {}},
    {57603, "", "", R::Ignored, 0, E::Always, {}},
    {57607, "", "", R::Ignored, 0, E::Always, {}},
    {c::kCloseAndRestart, "", "", R::View, c::kCloseAndRestart, E::Always, {}},
}};
// clang-format on

// The commands that run while a transfer dialog is open.
constexpr std::array<int, 4> kDuringTransfer = {c::kManual, c::kAbout, c::kToolbar, c::kStatusBar};

// The index is the menu position that MenuItemRow::menu refers to, so moving a title means
// renumbering the item rows. A title left out would not stop the build; its slot would be an empty
// text.
constexpr std::array<std::string_view, kMenuCount> kMenuTitles = {
    "Datei", "Bearbeiten", "Datenschlüssel", "Einstellungen", "&Ansicht", "&?"};

// The menu bar in order; an item id of 0 is a separator.
struct MenuItemRow {
    int menu = 0;  // position of the menu
    int id = 0;
};

// Rows of the same menu appear in the order they have here; VisibleMenuItems filters them by
// position. Separators may be written freely around items that can be removed, because surplus
// ones are dropped there. An item that should have a text and an enabling rule also needs a row in
// kCommands under the same number.
constexpr std::array<MenuItemRow, 43> kMenuItems = {{
    {0, c::kNew},
    {0, c::kOpen},
    {0, c::kOpenLast},
    {0, c::kClose},
    {0, 0},
    {0, c::kSave},
    {0, c::kSaveAs},
    {0, 0},
    {0, c::kCsvExport},
    {0, c::kPdfExport},
    {0, 0},
    {0, 32779},
    {0, 32780},
    {0, c::kPrint},
    {0, 32781},
    {0, 0},
    {0, c::kExit},
    {1, c::kUndo},
    {1, c::kRedo},
    {1, 0},
    {1, c::kNewEntry},
    {1, c::kRepeat},
    {1, c::kCopyChannel},
    {1, c::kDeleteEntry},
    {1, 0},
    {1, c::kRecalculate},
    {2, c::kReadKey},
    {2, c::kWriteKey},
    {2, c::kCompareKey},
    {3, c::kLanguage},
    {3, c::kDescription},
    {3, c::kChannelNames},
    {3, c::kLocation},
    {3, c::kCycles},
    {3, c::kHolidays},
    {3, 0},
    {3, c::kProjectFolder},
    {4, c::kToolbar},
    {4, c::kStatusBar},
    {4, c::kTableOnly},
    {4, c::kDailyAstro},
    {5, c::kManual},
    {5, c::kAbout},
}};

// ToolBarButtons hands this out unfiltered, so unlike in the menu table the separators must
// already stand correctly. The three buttons with a disabled icon are those whose enabling rule
// depends on the history or the clock type; the rules of the others are E::Always, so only an open
// transfer dialog disables them.
constexpr std::array<ToolButtonRow, 18> kToolBar = {{
    {c::kNewEntry, "neue Schaltzeit.ico", ""},
    {c::kRepeat, "AutoInc.ico", ""},
    {c::kOpen, "Projekt öffnen.ico", ""},
    {c::kSave, "Projekt speichern.ico", ""},
    {c::kDeleteEntry, "EintragLoeschen.ico", ""},
    {c::kUndo, "Rueckgaengig.ico", "Rueckgaengig_deaktiviert.ico"},
    {c::kRedo, "Wiederherstellen.ico", "Wiederherstellen_deaktiviert.ico"},
    {0, "", ""},
    {c::kCsvExport, "csv_export.ico", ""},
    {c::kPdfExport, "pdf_export.ico", ""},
    {c::kPrint, "drucken.ico", ""},
    {0, "", ""},
    {c::kReadKey, "Datenschlüssel PC.ico", ""},
    {c::kWriteKey, "PC Datenschlüssel.ico", ""},
    {0, "", ""},
    {c::kCycles, "Zyklus.ico", "Zyklus_deaktiviert.ico"},
    {c::kRecalculate, "mix_ansicht_refresh.ico", ""},
    {c::kTableOnly, "tabelle.ico", ""},
}};

// In UTF-8 this sign takes two bytes, so code that skips it must use its size and not 1.
constexpr std::string_view kSection = "§";

// Affects the menus only: a removed number keeps its row in kCommands, and FindCommand still finds
// it.
bool IsRemoved(int id) {
    return std::find(kRemovedMenuItems.begin(), kRemovedMenuItems.end(), id) !=
           kRemovedMenuItems.end();
}

}  // namespace

// The span points into the constant table and copies nothing, so it stays valid for the whole run
// of the program.
std::span<const CommandEntry> Commands() {
    return kCommands;
}

// Searches from the top, so the first row would win if a number appeared twice; numbers must stay
// unique. The pointer refers to the constant table, stays valid and must not be freed. The
// separator id 0 has no row and gives nullptr.
const CommandEntry* FindCommand(int id) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [id](const CommandEntry& entry) { return entry.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

// Checks in three steps: the number must have a row, an open transfer dialog must allow it, and
// the row's own rule must hold. A constant in the command namespace is not enough; without a row
// in kCommands the command stays disabled.
bool CommandEnabled(int id, const ProjectState& state, const UndoHistory* history) {
    const CommandEntry* entry = FindCommand(id);
    if (entry == nullptr)
        return false;
    // The transfer dialog is modal, but an accessibility action can still press a tool-bar
    // button behind it; only what shows something, and opens neither a dialog nor the project,
    // runs then.
    if (state.transferDialogOffen &&
        std::find(kDuringTransfer.begin(), kDuringTransfer.end(), id) == kDuringTransfer.end())
        return false;
    // The commands allowed during a transfer pass through here as well. They run then because
    // their rows say Always; giving one of them another rule would also apply it while the dialog
    // is open.
    switch (entry->enabling) {
        case CommandEnabling::Always:
            return true;
        case CommandEnabling::AstroFamily:
            return state.aktiveFamilie == familie::kTalaAstro;
        case CommandEnabling::CycleClock:
            return state.TestClockTypeBit(4);
        case CommandEnabling::UndoStep:
            // Callers may leave the history out, so the null test has to come before the call.
            return history != nullptr && history->CanUndo();
        case CommandEnabling::RedoStep:
            return history != nullptr && history->CanRedo();
        case CommandEnabling::TwoChannels:
            // Copying goes from one channel to another, so a clock with a single channel has no
            // target.
            return state.kanalAnzahl >= 2;
        case CommandEnabling::Never:
            return false;
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
    // warn when a new rule is not handled above.
    return false;
}

std::string_view MenuTitle(int menu) {
    // The range test comes before the cast, since a negative position would turn into a huge
    // index. Positions outside 0 to 5 give an empty title.
    return menu >= 0 && menu < kMenuCount ? kMenuTitles[static_cast<std::size_t>(menu)] : "";
}

// Builds the list in one pass, deciding about a separator from what has been kept so far. The rows
// A, 0, removed, 0, B therefore become A, 0, B. A position that no row uses gives an empty list.
std::vector<int> VisibleMenuItems(int menu) {
    std::vector<int> items;
    for (const MenuItemRow& row : kMenuItems) {
        if (row.menu != menu || IsRemoved(row.id))
            continue;
        // Looks at the last kept item, not at the previous table row, so a group whose items are
        // all removed does not leave two separators side by side.
        if (row.id == 0 && (items.empty() || items.back() == 0))
            continue;
        items.push_back(row.id);
    }
    // One removal is enough, because two separators in a row are never stored.
    if (!items.empty() && items.back() == 0)
        items.pop_back();
    return items;
}

std::span<const ToolButtonRow> ToolBarButtons() {
    return kToolBar;
}

// Takes the key from the prompt and not from the command number, as the two can differ: the row of
// kOpenLast (32817) names key 32773, and kRepeatAlias shares the key of kRepeat. The prompt
// "Neu§32771" looks up key "32771".
std::string StatusText(std::string_view prompt, const CVermischtes& texts) {
    // Cutting first means that a mark after the line break is not seen. Without a break, find
    // returns npos and the whole prompt is kept.
    prompt = prompt.substr(0, prompt.find('\n'));
    const std::size_t mark = prompt.rfind(kSection);
    if (mark == std::string_view::npos)
        return std::string(prompt);
    const std::string key(prompt.substr(mark + kSection.size()));
    std::string replacement = texts.GetTooltip("ALL", key);
    return replacement.empty() ? std::string(prompt) : replacement;
}

std::string ReadyText(const CVermischtes& texts) {
    return texts.GetString("STATUS", "1");
}

// Uses the command number itself as the key, unlike StatusText, and returns whatever the lookup
// gives when it is short enough, even an empty text.
std::string ToolTipText(int id, const CVermischtes& texts) {
    const std::string text = texts.GetTooltip("ALL", std::to_string(id));
    // Counts characters and not bytes, so umlauts, which take two bytes in UTF-8, do not shorten
    // the tooltip.
    if (Utf8Length(text) <= kToolTipChars)
        return text;
    // The three dots are part of the limit: a text of 80 characters keeps its first 76 and ends up
    // with 79.
    return Utf8Prefix(text, kToolTipChars - 3) + "...";
}

}  // namespace vorlan
