#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <string>

#include "resources/configuration.h"
#include "shell/main_view.h"
#include "shell/shell_dialogs.h"

class QAction;
class QMenu;
class QToolBar;

namespace vorlan {

class CMYStatusBar;

// The main window: menu bar, tool bar and status bar built from the command table, and the
// main view as its client. The frame opens the independent dialogs itself and passes every
// project command to the view.
class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    struct Services {
        // The adapter reset of "Neu" after a new clock type was chosen.
        std::function<void()> resetAdapter;
        // The placement file of the main window.
        std::string placementFile;
        // Makes the language chosen in the language dialog the program's; false when it could
        // not be switched (the reason was shown).
        std::function<bool(const std::string&)> switchLanguage;
    };

    CMainFrame(ProjectState& state, const CVermischtes& texts, const Configuration& config,
               ShellDialogs& dialogs, ViewCommands::Files files, Services services,
               QWidget* parent = nullptr);

    // Runs a command as the menu, the tool bar or a key does.
    void OnCommand(int id);

    CVorlanView* View() const { return m_view; }
    CMYStatusBar* StatusBar() const { return m_statusBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    // The action of a command in the menu or the tool bar; nullptr when it has none.
    QAction* Action(int id) const;
    QMenu* Menu(int position) const { return m_menus.at(static_cast<std::size_t>(position)); }

    // Every menu and item text from MENUES.TXT; the tool-bar buttons take their names from them.
    void RelabelMenu();
    // Every text of the window from the text tables again, after a language switch: menus,
    // tool-bar tips, status bar, table and strips.
    void Retranslate();
    // Enables the commands by the state of the project.
    void UpdateCommandStates();
    // Writes the window's placement to the placement file; false when it cannot be written.
    bool SaveWindowPlacement();
    // Gives the window the stored placement before it is first shown, where the placement fits
    // the screens; false when none could be read.
    bool ApplyWindowPlacement();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolBar();
    void ApplyToolTips();
    // The screen-reader names of the tool-bar buttons: their menu texts and their tooltips.
    void NameToolButtons();
    QAction* MakeAction(int id);
    void SetDocumentTitle(const QString& title);
    // A strip's text under the mouse, drawn in the error colour.
    void ShowHoverText(const QString& text);
    void NewProject();
    // "Sprache": the language dialog; a new language shows at once in the whole window.
    void ChangeLanguage();
    // "Bedienungsanleitung": the manual in the desktop's PDF viewer, or a message naming it.
    void OpenManual();
    void ChooseLocation();

    ProjectState& m_state;
    const CVermischtes& m_texts;
    const Configuration& m_config;
    ShellDialogs& m_dialogs;
    Services m_services;
    CVorlanView* m_view = nullptr;
    CMYStatusBar* m_statusBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::vector<QMenu*> m_menus;
    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_frameHandlers;
};

}  // namespace vorlan
