/*
 * Checks the command table against what depends on it: the menus, the tool bar, the keyboard, the
 * enabling rules and the texts shown for a command. Most tests walk the real table or a list of
 * cases, and put the id into the failure message so that a broken row can be found. The id 0
 * stands for a separator in menus and on the tool bar, so the loops treat it apart from the
 * commands. The last two tests use a fixture that writes small text files into a temporary folder,
 * because status and tool tip texts are looked up there by command id.
 */
#include "models/command_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "../resources/temp_folder.h"
#include "resources/cp1252.h"
#include "resources/menu_labels.h"

namespace vorlan {
namespace {

using test::TempFolder;

// Every item the menu bar shows.
std::set<int> ShownMenuItems() {
    // A set merges an item that appears in several menus, so callers can ask only whether an id is
    // shown, not how often. Separators carry the id 0 and are dropped, or 0 would pass for a
    // command.
    std::set<int> shown;
    for (int menu = 0; menu < kMenuCount; ++menu) {
        for (int id : VisibleMenuItems(menu)) {
            if (id != 0)
                shown.insert(id);
        }
    }
    return shown;
}

TEST(CommandTable, EveryMenuItemButtonAndKeyIsACommandOnce) {
    // The ids are collected first, since the menu and tool bar checks below look them up. insert
    // gives false in second when the id is already there, which is how a duplicate row shows up.
    std::set<int> ids;
    for (const CommandEntry& entry : Commands())
        EXPECT_TRUE(ids.insert(entry.id).second) << "twice: " << entry.id;
    for (int id : ShownMenuItems())
        EXPECT_TRUE(ids.count(id)) << id;
    // A separator on the tool bar has no row in the command table, so the id 0 is let through
    // before the lookup.
    for (const ToolButtonRow& button : ToolBarButtons())
        EXPECT_TRUE(button.id == 0 || ids.count(button.id)) << button.id;
    // Every working command the menu texts relabel and that has a menu text is in a menu.
    for (const MenuLabel& label : MenuLabels()) {
        const CommandEntry* command = FindCommand(label.id);
        // The null test has to stand before the two reads through command, as a label may have an
        // id that the table lacks. Labels for targets other than items, commands without a menu
        // text and ignored commands need no place in a menu.
        if (label.target != MenuLabel::Target::Item || command == nullptr ||
            command->menuText.empty() || command->route == CommandRoute::Ignored)
            continue;
        EXPECT_TRUE(ShownMenuItems().count(label.id)) << label.id;
    }
    // Comparing the two conditions checks both directions: a command routed to the view must have
    // a view number, and a command with another route must have 0.
    for (const CommandEntry& entry : Commands())
        EXPECT_EQ(entry.route == CommandRoute::View, entry.viewCommand != 0) << entry.id;
}

// A menu must neither start nor end with a separator, nor hold two in a row. Leaving out an item
// can cause each of these, for example when both neighbours of the item are separators.
TEST(CommandTable, MenusLeaveOutRemovedItemsAndDoubleSeparators) {
    for (int menu = 0; menu < kMenuCount; ++menu) {
        const std::vector<int> items = VisibleMenuItems(menu);
        // This has to stop the test, because front and back on an empty vector are undefined.
        ASSERT_FALSE(items.empty()) << menu;
        EXPECT_NE(items.front(), 0);
        EXPECT_NE(items.back(), 0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (int removed : kRemovedMenuItems)
                EXPECT_NE(items[i], removed);
            // The test for i > 0 comes first so that items[i - 1] is not read before the start of
            // the vector.
            EXPECT_FALSE(i > 0 && items[i] == 0 && items[i - 1] == 0) << "menu " << menu;
        }
    }
    const std::vector<int> file = VisibleMenuItems(0);
    EXPECT_EQ(file.back(), command::kExit);
    // Negative indexes from end count backwards: -1 is the last item and -2 the one before it. The
    // menu must therefore end with the CSV export, the PDF export, one item that is not checked
    // here, print, a separator and exit.
    EXPECT_EQ(file.end()[-2], 0);
    EXPECT_EQ(file.end()[-3], command::kPrint);
    EXPECT_EQ(file.end()[-5], command::kPdfExport);
    EXPECT_EQ(file.end()[-6], command::kCsvExport);
}

TEST(CommandTable, ToolBarHasFifteenButtonsAndOnlyCyclesUndoAndRedoChangeWhenDisabled) {
    int buttons = 0;
    int separators = 0;
    for (const ToolButtonRow& button : ToolBarButtons()) {
        if (button.id == 0) {
            ++separators;
            continue;
        }
        ++buttons;
        EXPECT_FALSE(button.icon.empty());
        // Just these three buttons need a second icon for the disabled state. The comparison below
        // also fails when another button has one, so a new button with a disabled icon must be
        // added here.
        const bool greyed = button.id == command::kCycles || button.id == command::kUndo ||
                            button.id == command::kRedo;
        EXPECT_EQ(button.disabledIcon.empty(), !greyed) << button.id;
    }
    EXPECT_EQ(buttons, 15);
    EXPECT_EQ(separators, 3);
}

// The location needs the astro family, whatever the clock code is. Cycles depend on the bit 0x10
// of the code: 0x10 has it, while 0x0F lacks it and 0xFFEF has every lower bit but this one, so
// both refuse. The ids 32793 and 32794 stay disabled even with all sixteen bits set.
TEST(CommandTable, EnablingRulesFollowFamilyAndClockCode) {
    struct Case {
        int familie;
        int code;
        int id;
        bool enabled;
    };
    const Case cases[] = {
        {familie::kTalaAstro, 0, command::kLocation, true},
        {familie::kTalaList, 0, command::kLocation, false},
        {familie::kMero, 0x10, command::kLocation, false},
        {familie::kQuin, 0x10, command::kLocation, false},
        {familie::kMero, 0x10, command::kCycles, true},
        {familie::kMero, 0x0F, command::kCycles, false},
        {familie::kTalaAstro, 0xFFEF, command::kCycles, false},
        {familie::kTalaAstro, 0x10, command::kCycles, true},
        {familie::kTalaAstro, 0xFFFF, 32793, false},
        {familie::kQuin, 0xFFFF, 32794, false},
        {familie::kQuin, 0, command::kNew, true},
        {familie::kQuin, 0, command::kDeleteKey, true},
        {familie::kQuin, 0, 12345, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh state, so nothing carries over from the case before.
        // UpdateAktiveFamilie runs after the family and the code are set and before the question
        // is asked; keep this order.
        ProjectState state;
        state.modellFamilie = c.familie;
        state.uhrTypCode = c.code;
        state.UpdateAktiveFamilie();
        EXPECT_EQ(CommandEnabled(c.id, state), c.enabled)
            << c.id << " family " << c.familie << " code " << c.code;
    }
}

// While a transfer dialog is open nothing that opens a dialog or touches the project runs,
// whichever way it is reached; what only shows something still does.
TEST(CommandTable, AnOpenTransferDialogRefusesEveryDialogAndProjectCommand) {
    // An astro clock with the code 0x10 allows both location and cycles, as the cases above show.
    // With the dialog closed every command in the list is therefore enabled, and a refusal can
    // come only from the open dialog.
    ProjectState state;
    state.modellFamilie = familie::kTalaAstro;
    state.uhrTypCode = 0x10;
    state.UpdateAktiveFamilie();
    const int refused[] = {command::kReadKey,  command::kWriteKey,    command::kOpen,
                           command::kOpenLast, command::kNew,         command::kSave,
                           command::kSaveAs,   command::kCsvExport,   command::kPdfExport,
                           command::kPrint,    command::kDescription, command::kChannelNames,
                           command::kLocation, command::kCycles,      command::kHolidays,
                           command::kNewEntry, command::kDeleteEntry, command::kProjectFolder,
                           command::kLanguage, command::kClose,       command::kExit};
    const int shown[] = {command::kManual, command::kAbout, command::kToolbar, command::kStatusBar};
    // The closed state is checked too, or a command that is disabled for some other reason would
    // pass as refused.
    for (const bool open : {false, true}) {
        state.transferDialogOffen = open;
        for (const int id : refused)
            EXPECT_EQ(CommandEnabled(id, state), !open) << id << (open ? " open" : " closed");
        for (const int id : shown)
            EXPECT_TRUE(CommandEnabled(id, state)) << id;
    }
}

// The number handed to the view may differ from the command's own id. Closing arrives as close and
// restart, and the delete key and the delete command both arrive as kDeleteEntry. Commands that
// the frame handles or ignores carry 0.
TEST(CommandTable, FrameRoutesCommandsToTheViewByTheirNumbers) {
    struct Case {
        int id;
        CommandRoute route;
        int viewCommand;
    };
    const Case cases[] = {
        {command::kClose, CommandRoute::View, command::kCloseAndRestart},
        {command::kDeleteKey, CommandRoute::View, command::kDeleteEntry},
        {command::kDeleteEntry, CommandRoute::View, command::kDeleteEntry},
        {command::kRepeatAlias, CommandRoute::View, command::kRepeat},
        {command::kOpenLast, CommandRoute::View, command::kOpenLast},
        {command::kCycles, CommandRoute::View, command::kCycles},
        {command::kCsvExport, CommandRoute::View, command::kCsvExport},
        {command::kNew, CommandRoute::Frame, 0},
        {command::kLocation, CommandRoute::Frame, 0},
        {57600, CommandRoute::Ignored, 0},
        {57601, CommandRoute::Ignored, 0},
        {57603, CommandRoute::Ignored, 0},
        {57607, CommandRoute::Ignored, 0},
        {32777, CommandRoute::Ignored, 0},
    };
    for (const Case& c : cases) {
        const CommandEntry* entry = FindCommand(c.id);
        // Stops the test before the null pointer would be read below.
        ASSERT_NE(entry, nullptr) << c.id;
        EXPECT_EQ(entry->route, c.route) << c.id;
        EXPECT_EQ(entry->viewCommand, c.viewCommand) << c.id;
    }
}

// The keys a user expects from any desktop program, and free combinations for the data key.
TEST(CommandTable, CommandsCarryTheirKeysAndNoTwoShareOne) {
    struct Case {
        int id;
        StandardKey standard;
        std::string_view keys;
    };
    const Case cases[] = {
        {command::kNew, StandardKey::New, "Ctrl+N"},
        {command::kOpen, StandardKey::Open, "Ctrl+O"},
        {command::kSave, StandardKey::Save, "Ctrl+S"},
        {command::kSaveAs, StandardKey::SaveAs, "Ctrl+Shift+S"},
        {command::kClose, StandardKey::Close, "Ctrl+W"},
        {command::kExit, StandardKey::Quit, "Ctrl+Q"},
        {command::kNewEntry, StandardKey::None, "Ins"},
        {command::kDeleteEntry, StandardKey::None, "Del"},
        {command::kRepeat, StandardKey::None, "Ctrl+D"},
        {command::kRecalculate, StandardKey::Refresh, "F5"},
        {command::kReadKey, StandardKey::None, "Ctrl+Shift+R"},
        {command::kWriteKey, StandardKey::None, "Ctrl+Shift+W"},
        {command::kManual, StandardKey::HelpContents, "F1"},
        {command::kPrint, StandardKey::Print, "Ctrl+P"},
    };
    for (const Case& c : cases) {
        const CommandEntry* entry = FindCommand(c.id);
        ASSERT_NE(entry, nullptr) << c.id;
        EXPECT_EQ(entry->key.standard, c.standard) << c.id;
        EXPECT_EQ(entry->key.keys, c.keys) << c.id;
    }
    // Two sets are needed because a clash can arise in two ways: two commands with the same
    // standard key, or two with the same key text.
    std::set<std::string> keys;
    std::set<StandardKey> standards;
    for (const CommandEntry& entry : Commands()) {
        // A standard key always has keys of its own for desktops without a binding for it.
        EXPECT_TRUE(entry.key.standard == StandardKey::None || !entry.key.keys.empty()) << entry.id;
        if (entry.key.standard != StandardKey::None)
            EXPECT_TRUE(standards.insert(entry.key.standard).second) << entry.id;
        // Commands without a key leave here, so neither the uniqueness check nor the demand for a
        // menu item applies to them.
        if (entry.key.keys.empty())
            continue;
        // Lower case makes "Ctrl+N" and "ctrl+n" count as the same key. The cast to unsigned char
        // is needed because tolower is undefined for negative values other than EOF, which a plain
        // char can hold.
        std::string lower(entry.key.keys);
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(keys.insert(lower).second) << "twice: " << entry.key.keys;
        // Every command with a key can be chosen from a menu, where its key is shown.
        EXPECT_TRUE(ShownMenuItems().count(entry.id)) << entry.id;
    }
}

// Supplies the text files behind the status and tool tip tests, with one entry for each edge: an
// ordinary text, an empty one, one of exactly 79 characters and one of 81.
class CommandTexts : public ::testing::Test {
  protected:
    // Id 32774 has an empty text and 32772 has no line at all, so that both cases can be told
    // apart. Id 32775 gets 78 + 1 = 79 characters and 32776 gets 79 + 2 = 81. The umlauts at the
    // end take one byte in the file but two in UTF-8, which shows whether a limit counts
    // characters or bytes.
    void SetUp() override {
        folder.Write(
            "INI/TOOLTIPS.TXT",
            Utf8ToCp1252("[ALL]\n32771=Neues Projekt\n32773=Letztes öffnen\n32774=\n"
                         "32775=" +
                         std::string(78, 'x') + "ä\n32776=" + std::string(79, 'y') + "öü\n")
                .value());
        folder.Write("INI/STRINGS.TXT", "[STATUS]\n1=Ready\n");
        texts.SetIniFolder(folder.Path() + "INI/");
    }
    TempFolder folder;
    CVermischtes texts;
};

// The part after the last mark is the id whose text replaces the prompt; in "a§b§32771" that is
// 32771. If the text is empty or missing, the prompt is shown whole, mark included. Only the first
// line counts, so a mark in the second line is not used.
TEST_F(CommandTexts, StatusPromptsAreReplacedByTheKeyAfterTheLastMark) {
    const std::pair<std::string, std::string> cases[] = {
        {"Neu§32771", "Neues Projekt"},
        {"a§b§32771", "Neues Projekt"},
        {"Projekt schliessen§32774", "Projekt schliessen§32774"},  // empty text
        {"Projekt öffnen§32772", "Projekt öffnen§32772"},          // missing key
        {"Verzeichnis für Projektdateien", "Verzeichnis für Projektdateien"},
        {"Neu§32771\nNeu", "Neues Projekt"},
        {"Erste Zeile\nzweite§32771", "Erste Zeile"},
    };
    for (const auto& [prompt, shown] : cases)
        EXPECT_EQ(StatusText(prompt, texts), shown) << prompt;
    // The real prompts of the table go through the same path, which ties their ids to the text
    // file.
    EXPECT_EQ(StatusText(FindCommand(command::kOpenLast)->prompt, texts), "Letztes öffnen");
    EXPECT_EQ(StatusText(FindCommand(command::kNew)->prompt, texts), "Neues Projekt");
}

// A text of 79 characters is shown whole. One of 81 is cut to 76 characters plus three dots, which
// makes 79 again. A command without a text gives an empty tool tip.
TEST_F(CommandTexts, ToolTipsHoldAtMost79Characters) {
    EXPECT_EQ(ToolTipText(command::kNew, texts), "Neues Projekt");
    EXPECT_EQ(ToolTipText(command::kSave, texts), std::string(78, 'x') + "ä");
    EXPECT_EQ(ToolTipText(command::kSaveAs, texts), std::string(76, 'y') + "...");
    EXPECT_EQ(ToolTipText(command::kCycles, texts), "");
}

}  // namespace
}  // namespace vorlan
