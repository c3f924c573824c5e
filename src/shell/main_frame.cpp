#include "shell/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>

#include "models/command_table.h"
#include "models/view_layout.h"
#include "project/project_file_open.h"
#include "resources/menu_labels.h"
#include "resources/window_placement.h"
#include "shell/status_bar.h"

namespace vorlan {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The normal rectangle's left edge in a geometry record of QWidget::saveGeometry: magic,
// version, frame rectangle, normal rectangle.
std::optional<int> NormalLeft(const QByteArray& record) {
    QDataStream stream(record);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    stream >> magic >> major >> minor >> frame >> normal;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB)
        return std::nullopt;
    return normal.left();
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

    m_frameHandlers = {
        {command::kNew, [this] { NewProject(); }},
        {command::kCsvExport, [this] { m_view->ExportCsv(); }},
        {command::kLanguage,
         [this] {
             if (m_dialogs.ChooseLanguage())
                 m_dialogs.TextsLoaded();
         }},
        {command::kDescription,
         [this] {
             if (m_dialogs.EditDescription(m_state))
                 SetDocumentTitle(QString::fromStdString(DocumentTitle(m_state)));
         }},
        {command::kChannelNames, [this] { m_dialogs.EditChannelNames(m_state); }},
        {command::kLocation, [this] { ChooseLocation(); }},
        {command::kManual,
         [this] { m_dialogs.OpenDocument(m_config.folders.DataFile("hlp/Benutzerhandbuch.pdf")); }},
        {command::kProjectFolder, [this] { m_dialogs.ChooseProjectFolder(m_state.projektOrdner); }},
        {command::kTableOnly, [this] { m_view->Commands().ToggleTableOnly(); }},
        {command::kAbout, [this] { m_dialogs.ShowAbout(); }},
        {command::kExit, [this] { close(); }},
        {command::kToolbar, [this] { m_toolBar->setVisible(!m_toolBar->isVisibleTo(this)); }},
        {command::kStatusBar, [this] { m_statusBar->setVisible(!m_statusBar->isVisibleTo(this)); }},
    };

    m_statusBar = new CMYStatusBar(texts, this);
    setStatusBar(m_statusBar);
    m_view = new CVorlanView(state, texts, dialogs, std::move(files), this);
    setCentralWidget(m_view);
    m_view->applyWindowPlacement = [this] { return ApplyWindowPlacement(); };
    connect(m_view, &CVorlanView::documentTitleChanged, this, &CMainFrame::SetDocumentTitle);
    connect(m_view, &CVorlanView::relabelRequested, this, &CMainFrame::RelabelMenu);
    connect(m_view, &CVorlanView::commandStatesChanged, this, &CMainFrame::UpdateCommandStates);
    connect(m_view, &CVorlanView::hoverText, this, &CMainFrame::ShowHoverText);

    BuildMenus();
    BuildToolBar();
    BuildKeys();
}

QAction* CMainFrame::MakeAction(int id) {
    if (QAction* existing = Action(id))
        return existing;
    const CommandEntry* entry = FindCommand(id);
    auto* action = new QAction(FromView(entry->menuText), this);
    action->setObjectName(QStringLiteral("command") + QString::number(id));
    action->setStatusTip(FromView(entry->prompt));
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_actions[id] = action;
    return action;
}

QAction* CMainFrame::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::BuildMenus() {
    for (int position = 0; position < kMenuCount; ++position) {
        QMenu* menu = menuBar()->addMenu(FromView(MenuTitle(position)));
        menu->setObjectName(QStringLiteral("menu") + QString::number(position + 1));
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        for (int id : VisibleMenuItems(position)) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(MakeAction(id));
        }
        m_menus.push_back(menu);
    }
    for (int id : {command::kToolbar, command::kStatusBar}) {
        Action(id)->setCheckable(true);
        Action(id)->setChecked(true);
    }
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
        const QPixmap disabled =
            row.disabledIcon.empty() ? normal : QIcon(iconFile(row.disabledIcon)).pixmap(32, 32);
        if (!disabled.isNull())
            icon.addPixmap(disabled, QIcon::Disabled);
        action->setIcon(icon);
        action->setToolTip(QString::fromStdString(ToolTipText(row.id, m_texts)));
        m_toolBar->addAction(action);
    }
}

void CMainFrame::BuildKeys() {
    for (const KeyRow& key : KeyBindings()) {
        auto* shortcut = new QShortcut(QKeySequence(FromView(key.key)), this);
        const int id = key.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            if (id != 0)
                OnCommand(id);
        });
    }
}

void CMainFrame::OnCommand(int id) {
    const CommandEntry* entry = FindCommand(id);
    if (entry == nullptr || !CommandEnabled(id, m_state))
        return;
    switch (entry->route) {
        case CommandRoute::Ignored:
            return;
        case CommandRoute::View:
            m_view->OnCommand(entry->viewCommand);
            return;
        case CommandRoute::Frame:
            if (const auto handler = m_frameHandlers.find(id); handler != m_frameHandlers.end())
                handler->second();
            UpdateCommandStates();
            return;
    }
}

void CMainFrame::RelabelMenu() {
    for (const MenuLabel& label : MenuLabels()) {
        const QString text =
            QString::fromStdString(m_texts.ReadLine(m_config.menuesPath, label.line));
        if (label.target == MenuLabel::Target::Menu) {
            m_menus.at(static_cast<std::size_t>(label.id))->setTitle(text);
        } else if (QAction* action = Action(label.id); action && label.id != kToolbarItem) {
            action->setText(text);
        }
    }
}

void CMainFrame::UpdateCommandStates() {
    for (const auto& [id, action] : m_actions)
        action->setEnabled(CommandEnabled(id, m_state));
    Action(command::kToolbar)->setChecked(m_toolBar->isVisibleTo(this));
    Action(command::kStatusBar)->setChecked(m_statusBar->isVisibleTo(this));
    Action(command::kTableOnly)->setChecked(m_view->Commands().TableOnly());
}

void CMainFrame::ShowHoverText(const QString& text) {
    if (text.isEmpty()) {
        m_statusBar->clearMessage();
        return;
    }
    const Colour& fehler = m_state.farben[ColourKey::FEHLER];
    m_statusBar->ShowHoverText(text, QColor(fehler.r, fehler.g, fehler.b));
}

void CMainFrame::SetDocumentTitle(const QString& title) {
    setWindowTitle(title + QStringLiteral(" - ") + QString::fromStdString(m_config.appName));
}

bool CMainFrame::SaveWindowPlacement() {
    const QByteArray record = saveGeometry();
    return vorlan::SaveWindowPlacement(
        m_services.placementFile,
        std::span(reinterpret_cast<const std::uint8_t*>(record.constData()),
                  static_cast<std::size_t>(record.size())));
}

bool CMainFrame::ApplyWindowPlacement() {
    const auto record = LoadWindowPlacement(m_services.placementFile);
    if (!record)
        return false;
    const QByteArray bytes(reinterpret_cast<const char*>(record->data()),
                           static_cast<qsizetype>(record->size()));
    const QScreen* primary = QGuiApplication::primaryScreen();
    const int primaryWidth = primary ? primary->geometry().width() : kReferenceScreenWidth;
    const int desktopWidth = primary ? primary->virtualGeometry().width() : kReferenceScreenWidth;
    if (const auto left = NormalLeft(bytes);
        left && PlacementApplies(desktopWidth, primaryWidth, *left))
        restoreGeometry(bytes);
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    SaveWindowPlacement();
    m_view->Commands().AskSave();
    event->accept();
}

void CMainFrame::NewProject() {
    hide();
    m_view->OnCommand(command::kCloseProject);
    if (!m_dialogs.ChooseClockType(m_state)) {
        close();
        QCoreApplication::exit(0);
        return;
    }
    show();
    m_view->OnCommand(command::kBuildEditor);
    showMaximized();
    if (m_services.resetAdapter)
        m_services.resetAdapter();
}

void CMainFrame::ChooseLocation() {
    if (!m_dialogs.EditLocation(m_state))
        return;
    const CClockEditor* editor = m_view->Editor();
    if (editor != nullptr && editor->RowCount() > 0)
        m_dialogs.User().ShowMessage(m_texts.GetString("PROMPTS", "7"), MessageIcon::Information);
}

}  // namespace vorlan
