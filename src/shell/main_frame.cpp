/*
 * Builds the main window from the command table and routes its commands. Menus and tool bar share
 * one QAction per command id, so text, shortcuts and enabled state are set in one place. A
 * triggered action passes through OnCommand, which hands it to the view or to a handler in
 * m_frameHandlers. UpdateCommandStates then brings the actions in line with the project, the undo
 * history and the visible bars. The status bar and the view must exist before the menus and the
 * tool bar are built, and all of them before the first UpdateCommandStates.
 */
#include "shell/main_frame.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QToolBar>

#include "controls/qt_bridge.h"
#include "models/command_table.h"
#include "models/holiday_takeover.h"
#include "models/location_commands.h"
#include "models/undo_steps.h"
#include "project/project_file_open.h"
#include "resources/menu_labels.h"
#include "resources/window_placement.h"
#include "shell/command_keys.h"
#include "shell/comparison_output.h"
#include "shell/main_window_placement.h"
#include "shell/report_output.h"
#include "shell/status_bar.h"

namespace vorlan {

namespace {

// The commands whose dialogs take over until they close (the clock type choice, files, the
// transfer, the settings, the wizard).
bool OpensModalDialog(int id) {
    namespace c = command;
    // MakeAction gives these ids a queued connection. A new command whose dialog blocks until it
    // closes belongs in this list as well.
    static constexpr std::array kModal = {
        c::kNew,      c::kOpen,          c::kSaveAs,       c::kCsvExport, c::kReadKey, c::kWriteKey,
        c::kLanguage, c::kDescription,   c::kChannelNames, c::kLocation,  c::kCycles,  c::kHolidays,
        c::kNewEntry, c::kProjectFolder, c::kPrint,        c::kPdfExport, c::kAbout};
    return std::find(kModal.begin(), kModal.end(), id) != kModal.end();
}

}  // namespace

CMainFrame::CMainFrame(ProjectState& state, const CVermischtes& texts, const Configuration& config,
                       ShellDialogs& dialogs, ViewCommands::Files files, Services services,
                       QWidget* parent)
    : QMainWindow(parent),
      m_state(state),
      m_texts(texts),
      m_config(config),
      m_dialogs(dialogs),
      m_services(std::move(services)) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(QIcon(QString::fromStdString(config.folders.DataFile("ICO/Application.ico"))));
    m_dialogs.SetParentWindow(this);

    // The handlers use m_view, m_toolBar and m_statusBar, which are created further down. That
    // works because they look the members up when they run, not when the map is filled.
    m_frameHandlers = {
        {command::kNew, [this] { NewProject(); }},
        {command::kPrint, [this] { PrintReport(*m_view, m_state, m_texts, m_dialogs); }},
        {command::kPdfExport, [this] { ExportReportPdf(*m_view, m_state, m_texts, m_dialogs); }},
        {command::kLanguage, [this] { ChangeLanguage(); }},
        {command::kHolidays,
         [this] {
             // The callback given to the offer runs the takeover through the view's command
             // execution, not through this map.
             m_dialogs.ShowHolidays(m_state.bezugsJahr,
                                    HolidayOfferFor(m_state.modellFamilie, m_texts, [this] {
                                        m_view->Commands().Execute(command::kTakeOverHolidays);
                                    }));
         }},
        {command::kDescription,
         [this] {
             if (!m_dialogs.EditDescription(m_state))
                 return;
             // The modified mark set along with the title may be out of date once ProjectChangedBy
             // has run; OnCommand sets it again through UpdateCommandStates when this handler
             // returns.
             SetDocumentTitle(QString::fromStdString(DocumentTitle(m_state)));
             m_view->Commands().ProjectChangedBy(command::kDescription);
         }},
        {command::kChannelNames,
         [this] {
             if (m_dialogs.EditChannelNames(m_state))
                 m_view->Commands().ProjectChangedBy(command::kChannelNames);
         }},
        {command::kLocation, [this] { ChooseLocation(); }},
        {command::kManual, [this] { OpenManual(); }},
        {command::kProjectFolder, [this] { m_dialogs.ChooseProjectFolder(m_state.projektOrdner); }},
        {command::kTableOnly, [this] { m_view->Commands().ToggleTableOnly(); }},
        {command::kAbout, [this] { m_dialogs.ShowAbout(); }},
        {command::kExit, [this] { close(); }},
        {command::kToolbar, [this] { m_toolBar->setVisible(!m_toolBar->isVisibleTo(this)); }},
        {command::kStatusBar, [this] { m_statusBar->setVisible(!m_statusBar->isVisibleTo(this)); }},
    };

    // Created before the view's signals are connected, since passingNote needs it as the receiver.
    m_statusBar = new CMYStatusBar(texts, this);
    setStatusBar(m_statusBar);
    m_view = new CVorlanView(state, texts, dialogs, std::move(files), this);
    setCentralWidget(m_view);
    // The view calls back through these two function members, so it can place the window and
    // output the comparison without calling the frame class directly.
    m_view->applyWindowPlacement = [this] { return ApplyWindowPlacement(); };
    m_view->outputComparison = [this](bool pdf) {
        OutputKeyComparison(*m_view, m_state, m_texts, m_dialogs, pdf);
    };
    // Signals the view sends from its own constructor are not received, as the connections come
    // later. The UpdateCommandStates call at the end of this constructor sets the first states.
    connect(m_view, &CVorlanView::documentTitleChanged, this, &CMainFrame::SetDocumentTitle);
    connect(m_view, &CVorlanView::relabelRequested, this, &CMainFrame::RelabelMenu);
    connect(m_view, &CVorlanView::commandStatesChanged, this, &CMainFrame::UpdateCommandStates);
    connect(m_view, &CVorlanView::hoverText, this, &CMainFrame::ShowHoverText);
    connect(m_view, &CVorlanView::passingNote, m_statusBar, &CMYStatusBar::ShowPassingNote);

    BuildMenus();
    BuildToolBar();
    UpdateCommandStates();
}

// Returns the action already made for the id, or makes it. A second action with the same shortcuts
// would make them ambiguous, and Qt then triggers neither. The id must be one that FindCommand
// knows.
QAction* CMainFrame::MakeAction(int id) {
    if (QAction* existing = Action(id))
        return existing;
    const CommandEntry* entry = FindCommand(id);
    auto* action = new QAction(ToQString(entry->menuText), this);
    action->setObjectName(QStringLiteral("command") + QString::number(id));
    action->setStatusTip(ToQString(entry->prompt));
    action->setIconVisibleInMenu(false);
    action->setShortcuts(CommandKeySequences(entry->key));
    // A command that opens a modal dialog is posted, so that whatever triggered it returns
    // first: a screen reader's "press" would otherwise wait until the dialog closes.
    connect(
        action, &QAction::triggered, this, [this, id] { OnCommand(id); },
        OpensModalDialog(id) ? Qt::QueuedConnection : Qt::AutoConnection);
    m_actions[id] = action;
    return action;
}

// Uses find, not the index operator, which would insert a null action that UpdateCommandStates
// then dereferences.
QAction* CMainFrame::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::BuildMenus() {
    for (int position = 0; position < kMenuCount; ++position) {
        QMenu* menu = menuBar()->addMenu(ToQString(MenuTitle(position)));
        menu->setObjectName(QStringLiteral("menu") + QString::number(position + 1));
        // Refreshes the states whenever a menu opens, which also covers project changes that sent
        // no commandStatesChanged.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        for (int id : VisibleMenuItems(position)) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(MakeAction(id));
        }
        // The index in m_menus equals the menu position; RelabelMenu relies on this when it uses a
        // label's id as the index.
        m_menus.push_back(menu);
    }
    // These actions are looked up without a null test, here and in UpdateCommandStates, so their
    // ids must stay among the visible menu items.
    for (int id : {command::kToolbar, command::kStatusBar}) {
        Action(id)->setCheckable(true);
        Action(id)->setChecked(true);
    }
    Action(command::kDailyAstro)->setCheckable(true);
    Action(command::kDailyAstro)->setChecked(m_state.taeglicheAstrozeiten);
    Action(command::kTableOnly)->setCheckable(true);
}

void CMainFrame::BuildToolBar() {
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const auto iconFile = [this](std::string_view name) {
        return QString::fromStdString(m_config.folders.DataFile("ICO/" + std::string(name)));
    };
    for (const ToolButtonRow& row : ToolBarButtons()) {
        if (row.id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = MakeAction(row.id);
        // A missing icon file leaves the button with its text.
        QIcon icon(iconFile(row.icon));
        const QPixmap normal = icon.pixmap(32, 32);
        // A button without a disabled icon of its own keeps its normal picture when disabled. If a
        // named file is missing, the pixmap is null and is not added, so Qt derives the disabled
        // look from the normal icon.
        const QPixmap disabled =
            row.disabledIcon.empty() ? normal : QIcon(iconFile(row.disabledIcon)).pixmap(32, 32);
        if (!disabled.isNull())
            icon.addPixmap(disabled, QIcon::Disabled);
        action->setIcon(icon);
        m_toolBar->addAction(action);
    }
    ApplyToolTips();
}

void CMainFrame::ApplyToolTips() {
    for (const ToolButtonRow& row : ToolBarButtons()) {
        // Separator rows have id 0, for which no action is ever made, so the lookup skips them.
        if (QAction* action = Action(row.id))
            action->setToolTip(QString::fromStdString(ToolTipText(row.id, m_texts)));
    }
}

void CMainFrame::OnCommand(int id) {
    const CommandEntry* entry = FindCommand(id);
    // Checked again although disabled actions do not trigger: a queued command arrives later, and
    // the project or the undo history may have changed in between.
    if (entry == nullptr || !CommandEnabled(id, m_state, &m_view->Commands().History()))
        return;
    switch (entry->route) {
        case CommandRoute::Ignored:
            return;
        case CommandRoute::View:
            // No refresh follows here; the view reports changed states through
            // commandStatesChanged.
            m_view->OnCommand(entry->viewCommand);
            return;
        case CommandRoute::Frame:
            // A frame command without an entry in the map does nothing beyond the refresh below.
            if (const auto handler = m_frameHandlers.find(id); handler != m_frameHandlers.end())
                handler->second();
            UpdateCommandStates();
            return;
    }
}

void CMainFrame::RelabelMenu() {
    for (const MenuLabel& label : MenuLabels()) {
        const QString text = QString::fromStdString(m_texts.ReadLine("MENUES.TXT", label.line));
        // label.id has two meanings: the position of a menu for the target Menu, otherwise a
        // command id. Labels of commands that have no action are skipped.
        if (label.target == MenuLabel::Target::Menu) {
            m_menus.at(static_cast<std::size_t>(label.id))->setTitle(text);
        } else if (QAction* action = Action(label.id)) {
            action->setText(text);
        }
    }
    NameToolButtons();
}

// Takes over texts after a language change. The steps depend on each other, because the accessible
// names are derived from the action texts and tool tips.
void CMainFrame::Retranslate() {
    RelabelMenu();
    ApplyToolTips();
    UpdateCommandStates();  // the undo texts, which the tool-bar buttons are named after
    // RelabelMenu has named the buttons already, but before the tool tips and the undo texts were
    // renewed, so a second pass is needed.
    NameToolButtons();
    m_statusBar->Retranslate();
    m_view->TextsChanged();
}

void CMainFrame::NameToolButtons() {
    for (const ToolButtonRow& row : ToolBarButtons()) {
        QAction* action = Action(row.id);
        // widgetForAction gives null for an action that is not on the tool bar.
        if (QWidget* button = action ? m_toolBar->widgetForAction(action) : nullptr) {
            // Unless set explicitly, iconText is the action's text without mnemonic and trailing
            // dots, so "&Drucken..." is read out as "Drucken".
            button->setAccessibleName(action->iconText());
            button->setAccessibleDescription(action->toolTip());
        }
    }
}

// Derives everything from the current state and keeps nothing between calls, so it may be called
// at any time after construction and as often as needed.
void CMainFrame::UpdateCommandStates() {
    const UndoHistory& history = m_view->Commands().History();
    for (const auto& [id, action] : m_actions)
        action->setEnabled(CommandEnabled(id, m_state, &history));
    Action(command::kUndo)->setText(QString::fromStdString(UndoMenuText(history, m_texts, false)));
    Action(command::kRedo)->setText(QString::fromStdString(UndoMenuText(history, m_texts, true)));
    // Qt flips the mark of a checkable action on a click before the command runs; setting it from
    // the real state corrects it if the command changed nothing. setChecked does not emit
    // triggered, so no command starts again. isVisibleTo(this) keeps the mark right even while the
    // frame itself is hidden.
    Action(command::kToolbar)->setChecked(m_toolBar->isVisibleTo(this));
    Action(command::kStatusBar)->setChecked(m_statusBar->isVisibleTo(this));
    Action(command::kDailyAstro)->setChecked(m_state.taeglicheAstrozeiten);
    Action(command::kTableOnly)->setChecked(m_view->Commands().TableOnly());
    setWindowModified(m_state.geaendert);
}

void CMainFrame::ShowHoverText(const QString& text) {
    if (text.isEmpty()) {
        m_statusBar->clearMessage();
        return;
    }
    m_statusBar->ShowHoverText(text, ToQColor(m_state.farben, ColourKey::FEHLER));
}

void CMainFrame::SetDocumentTitle(const QString& title) {
    // "[*]" shows as "*" while the project has unsaved changes.
    setWindowTitle(title + QStringLiteral("[*] - ") + QString::fromStdString(m_config.appName));
    // Sets the mark from the project at once, without waiting for the next UpdateCommandStates.
    setWindowModified(m_state.geaendert);
}

bool CMainFrame::SaveWindowPlacement() {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return vorlan::SaveWindowPlacement(m_services.placementFile,
                                       EncodePlacement(CurrentPlacement(*this)));
}

// The result tells whether a record was loaded, not whether it could be decoded. A record that
// does not decode is treated like a missing one when placing the window, yet still returns true.
bool CMainFrame::ApplyWindowPlacement() {
    const auto record = LoadWindowPlacement(m_services.placementFile);
    PlaceBeforeShowing(*this, record ? DecodePlacement(*record) : std::nullopt);
    return record.has_value();
}

// Also reached by the exit command, which calls close(). The placement is saved first, even if the
// user then keeps the window open, and a failed save does not hold up closing. EndSession runs
// only once the project may be closed.
void CMainFrame::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement();
    if (m_view->Commands().MayCloseProject()) {
        m_view->Commands().EndSession();
        event->accept();
    } else {
        event->ignore();
    }
}

void CMainFrame::NewProject() {
    // False means no new project was started, so the window and the adapter stay as they are.
    if (!m_view->Commands().NewProject())
        return;
    showMaximized();
    // The service is optional and is tested before the call.
    if (m_services.resetAdapter)
        m_services.resetAdapter();
}

void CMainFrame::ChangeLanguage() {
    const auto language = m_dialogs.ChooseLanguage(m_config.folders.language);
    // Stops when the choice was cancelled, when no switching service is set, or when the switch
    // itself fails. The labels are then left as they were.
    if (!language || !m_services.switchLanguage || !m_services.switchLanguage(*language))
        return;
    Retranslate();
    // Read after the switch, so the text comes from m_texts as it stands then.
    m_dialogs.User().ShowMessage(m_texts.GetString("LANG", "2"), MessageIcon::None);
}

void CMainFrame::OpenManual() {
    const std::string path = m_config.folders.DataFile("hlp/Benutzerhandbuch.pdf");
    // A manual that cannot be opened leads to a warning that ends with the path tried.
    if (!m_dialogs.OpenDocument(path)) {
        m_dialogs.User().ShowMessage(m_texts.GetString("MAIN", "4") + "\n" + path,
                                     MessageIcon::Warning);
    }
}

void CMainFrame::ChooseLocation() {
    // False from the dialog ends the command here, so no change is reported to the view.
    if (!m_dialogs.EditLocation(m_state, {}))
        return;
    LocationChosen(m_view->Editor(), m_texts, m_dialogs.User());
    m_view->Commands().ProjectChangedBy(command::kLocation);
}

}  // namespace vorlan
