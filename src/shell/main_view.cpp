#include "shell/main_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include "controls/editor_panel.h"
#include "models/command_table.h"
#include "models/view_layout.h"
#include "models/wizard_new_entries.h"

namespace vorlan {

namespace {

QColor ToQColor(const Colour& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// Object names of the channel boxes by strip: yearChannelBox1 .. dayChannelBox4.
constexpr std::array<const char*, 3> kStripNames = {"year", "week", "day"};

}  // namespace

CVorlanView::CVorlanView(ProjectState& state, const CVermischtes& texts, ShellDialogs& dialogs,
                         ViewCommands::Files files, QWidget* parent)
    : QScrollArea(parent), m_state(state), m_texts(texts), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("mainView"));
    ModelDispatcher::Settings settings;
    settings.recentProjectsFile = files.recentProjects;
    settings.arrangeControls = [this](const CClockEditor& editor) { ArrangeControls(editor); };
    settings.newEntries = [this](CClockEditor& editor) {
        return NewEntries(editor, m_dialogs.Wizard());
    };
    m_dispatcher = std::make_unique<ModelDispatcher>(state, texts, dialogs.Editor(), settings);
    m_commands = std::make_unique<ViewCommands>(state, texts, *m_dispatcher, dialogs.User(), *this,
                                                std::move(files));
    BuildForm();
}

CVorlanView::~CVorlanView() = default;

void CVorlanView::BuildForm() {
    setWidgetResizable(false);
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("viewForm"));
    m_form->setAutoFillBackground(true);
    QPalette palette = m_form->palette();
    palette.setColor(QPalette::Window, ToQColor(m_state.farben[ColourKey::VIEWBG]));
    m_form->setPalette(palette);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const FormSize size =
        ScrollSize(screen ? screen->geometry().width() : kReferenceWidth, m_state.hScrollOffset);
    m_form->resize(size.width, size.height);

    m_panel = new EditorPanel(m_form);
    m_panel->setObjectName(QStringLiteral("editorPanel"));
    connect(m_panel, &EditorPanel::newEntryRequested, this,
            [this] { OnCommand(command::kNewEntry); });
    m_dialogs.SetEditorTable(m_panel->Table());
    for (int strip = 0; strip < kStripCount; ++strip) {
        auto* area = new QWidget(m_form);
        area->setObjectName(QString::fromLatin1(kStripNames[strip]) + QStringLiteral("Strip"));
        m_stripAreas[strip] = area;
        for (int k = 0; k < kChannels; ++k) {
            auto* box = new QCheckBox(QString::number(k + 1), m_form);
            box->setObjectName(QString::fromLatin1(kStripNames[strip]) +
                               QStringLiteral("ChannelBox") + QString::number(k + 1));
            box->setChecked(true);
            connect(box, &QCheckBox::toggled, this, [this, strip] { OnChannelBox(strip); });
            m_channelBoxes[strip][k] = box;
        }
    }
    setWidget(m_form);
    PlaceBands();
}

QCheckBox* CVorlanView::ChannelBox(int strip, int channel) const {
    return m_channelBoxes.at(static_cast<std::size_t>(strip)).at(static_cast<std::size_t>(channel));
}

void CVorlanView::PlaceBands() {
    const int visibleBottom = verticalScrollBar()->value() + viewport()->height();
    const Band table = TableBand(m_state, m_commands->TableOnly(), visibleBottom);
    const int width = m_form->width();
    m_tableRect = QRect(0, table.top, width, table.Height());
    m_panel->PlaceTable(m_tableRect);
    const int left = StripLeft(m_state);
    for (int strip = 0; strip < kStripCount; ++strip) {
        const Band band = StripBand(m_state, strip);
        m_stripAreas[strip]->setGeometry(left, band.top, width - left, band.Height());
        const int boxHeight = band.Height() / kChannels;
        for (int k = 0; k < kChannels; ++k)
            m_channelBoxes[strip][k]->setGeometry(4, band.top + k * boxHeight, left - 8, boxHeight);
    }
}

bool CVorlanView::OnCommand(int id) {
    const bool handled = m_commands->Execute(id);
    Q_EMIT commandStatesChanged();
    return handled;
}

void CVorlanView::ExportCsv() {
    CClockEditor* editor = Editor();
    if (editor == nullptr)
        return;
    if (const auto path = m_dialogs.ChooseCsvFile(m_state.projektOrdner))
        editor->ExportCsv(*path);
}

void CVorlanView::ArrangeControls(const CClockEditor&) {
    PlaceBands();
    m_panel->ArrangeControls();
}

void CVorlanView::OnChannelBox(int strip) {
    if (strip == 0) {
        for (int k = 0; k < kChannels; ++k)
            m_commands->Grid()[k].sichtbar = m_channelBoxes[0][k]->isChecked() ? 1 : 0;
    }
    RepaintStrips();
}

// --- ViewHost ---------------------------------------------------------------------------

void CVorlanView::SetDocumentTitle(const std::string& title) {
    Q_EMIT documentTitleChanged(QString::fromStdString(title));
}

void CVorlanView::EditorCreated(CClockEditor& editor) {
    m_panel->SetEditor(&editor);
    m_panel->UpdatePlacesLabel();
}

void CVorlanView::EditorDestroying() {
    m_panel->SetEditor(nullptr);
}

void CVorlanView::EditorRowsChanged() {
    m_panel->RefreshRows();
    m_panel->UpdatePlacesLabel();
}

void CVorlanView::RelabelMenu() {
    Q_EMIT relabelRequested();
}

void CVorlanView::CreateStrips() {
    ApplyChannelBoxes();
}

void CVorlanView::DestroyStrips() {}

void CVorlanView::ApplyChannelBoxes() {
    for (int k = 0; k < kChannels; ++k)
        m_commands->Grid()[k].sichtbar = m_channelBoxes[0][k]->isChecked() ? 1 : 0;
    RepaintStrips();
}

void CVorlanView::RefreshYearStrip() {
    RepaintStrips();
}

void CVorlanView::RebuildWeekAndDayStrips() {
    RepaintStrips();
}

void CVorlanView::RepaintStrips() {
    for (QWidget* area : m_stripAreas)
        area->update();
}

bool CVorlanView::ApplyWindowPlacement() {
    return applyWindowPlacement && applyWindowPlacement();
}

void CVorlanView::ScrollToTop() {
    verticalScrollBar()->setValue(0);
}

void CVorlanView::ShowTableOnly() {
    for (int strip = 0; strip < kStripCount; ++strip) {
        m_stripAreas[strip]->hide();
        for (QCheckBox* box : m_channelBoxes[strip])
            box->hide();
    }
    PlaceBands();
}

void CVorlanView::NormalLayout() {
    for (int strip = 0; strip < kStripCount; ++strip) {
        m_stripAreas[strip]->show();
        for (QCheckBox* box : m_channelBoxes[strip])
            box->show();
    }
    PlaceBands();
}

TransferDialogPort& CVorlanView::TransferPort() {
    return m_dialogs.Transfer();
}

std::optional<bool> CVorlanView::EditCycles(CZyklus& zyklen) {
    return m_dialogs.EditCycles(zyklen);
}

// --- Events -----------------------------------------------------------------------------

void CVorlanView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    m_commands->Execute(command::kArrange);
}

void CVorlanView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    if (m_commands->TableOnly())
        PlaceBands();
    RepaintStrips();
}

void CVorlanView::wheelEvent(QWheelEvent* event) {
    QScrollArea::wheelEvent(event);
    RepaintStrips();
}

}  // namespace vorlan
