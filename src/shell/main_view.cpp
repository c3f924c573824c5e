/*
 * Scrollable main view that hands commands to ViewCommands and carries out what ViewCommands asks
 * for through the ViewHost overrides. A command enters at OnCommand, and the overrides then
 * create, fill, place or repaint the strips and the table panel. The strips exist only from
 * CreateStrips to DestroyStrips, so much of the code here has to cope with null strip pointers.
 * The strips are all made with the same m_selection, and a click in one triggers rebuilding of
 * those that depend on it. PlaceBands is the common layout step, and m_shown carries the channel
 * switches from one set of strips to the next.
 */
#include "shell/main_view.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include "controls/editor_panel.h"
#include "controls/qt_bridge.h"
#include "dialogs/key_comparison_window.h"
#include "models/command_table.h"
#include "models/status_notes.h"
#include "models/view_layout.h"
#include "views/day_strip.h"
#include "views/hour_dialog.h"
#include "views/week_strip.h"
#include "views/year_strip.h"

namespace vorlan {

namespace {

// Object names of the strips: yearStrip, weekStrip, dayStrip.
constexpr std::array<const char*, 3> kStripNames = {"year", "week", "day"};

}  // namespace

CVorlanView::CVorlanView(ProjectState& state, const CVermischtes& texts, ShellDialogs& dialogs,
                         ViewCommands::Files files, QWidget* parent)
    : QScrollArea(parent), m_state(state), m_texts(texts), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("mainView"));
    // Must exist before BuildForm runs, because PlaceBands there already asks m_commands for the
    // table-only mode.
    m_commands = std::make_unique<ViewCommands>(state, texts, dialogs.Editor(), *this, dialogs,
                                                std::move(files), &dialogs);
    BuildForm();
    // Edits between commands reach the recovery copy within a second.
    auto* guard = new QTimer(this);
    guard->setObjectName(QStringLiteral("recoveryTimer"));
    guard->setInterval(std::chrono::seconds(1));
    connect(guard, &QTimer::timeout, this, [this] { m_commands->GuardProject(); });
    guard->start();
}

CVorlanView::~CVorlanView() = default;

void CVorlanView::BuildForm() {
    // The form keeps the size FitFormWidth gives it; a resizable widget would be stretched to the
    // viewport instead.
    setWidgetResizable(false);
    // Made without a parent, since setWidget below passes it to the scroll area, which then owns
    // it.
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("viewForm"));
    m_form->setAutoFillBackground(true);
    QPalette palette = m_form->palette();
    palette.setColor(QPalette::Window, ToQColor(m_state.farben[ColourKey::VIEWBG]));
    m_form->setPalette(palette);

    m_panel = new EditorPanel(m_form);
    m_panel->setObjectName(QStringLiteral("editorPanel"));
    connect(m_panel, &EditorPanel::newEntryRequested, this,
            [this] { OnCommand(command::kNewEntry); });
    m_dialogs.SetEditorTable(m_panel->Table());
    // The member starts as all false, so without this the first project's strips would come up
    // with their enabled channels switched off.
    for (auto& shown : m_shown)
        shown.fill(true);
    setWidget(m_form);
    PlaceBands();
}

CalendarStrip* CVorlanView::Strip(int strip) const {
    switch (strip) {
        case 0:
            return m_yearStrip;
        case 1:
            return m_weekStrip;
        case 2:
            return m_dayStrip;
        default:
            return nullptr;
    }
}

QAbstractButton* CVorlanView::ChannelBox(int strip, int channel) const {
    CalendarStrip* calendar = Strip(strip);
    return calendar == nullptr ? nullptr : &calendar->ChannelSwitch(channel);
}

// Uses maximumViewportSize instead of the current viewport, so the result does not depend on
// whether a scroll bar happens to be showing. With room for 1000 x 700, a form 900 high and a
// scroll bar 15 wide, the result is 985; with a form 600 high it is 1000. The form height tested
// is the one from before the coming resize.
int CVorlanView::VisibleWidth() const {
    // The room the view has, less the vertical scroll bar that the form's fixed height needs on
    // screens lower than the reference.
    const QSize room = maximumViewportSize();
    const bool scrollsDown = m_form->height() > room.height();
    return room.width() - (scrollsDown ? verticalScrollBar()->sizeHint().width() : 0);
}

// Fits the strips first, because the form's size depends on the width they end up with. If the
// view shows 985 pixels and the strips come out at 985, 985 and 1200, ScrollSize receives 985 and
// 1200. Without strips it receives 0 as their width.
void CVorlanView::FitFormWidth() {
    const int visibleWidth = VisibleWidth();
    int stripsWidth = 0;
    for (int strip = 0; strip < kStripCount; ++strip) {
        if (CalendarStrip* calendar = Strip(strip)) {
            calendar->FitWidth(visibleWidth);
            stripsWidth = std::max(stripsWidth, calendar->width());
        }
    }
    const FormSize size = ScrollSize(visibleWidth, stripsWidth, m_state.hScrollOffset);
    m_form->resize(size.width, size.height);
}

void CVorlanView::PlaceBands() {
    FitFormWidth();
    // The lower edge of the visible part in form coordinates: scrolled down by 200 in a viewport
    // 600 high, it is 800.
    const int visibleBottom = verticalScrollBar()->value() + viewport()->height();
    const Band table = TableBand(m_state, m_commands->TableOnly(), visibleBottom);
    const int width = m_form->width();
    m_tableRect = QRect(0, table.top, width, table.Height());
    m_panel->PlaceTable(m_tableRect);
    // The strips draw their charts StripLeft pixels from their own left edge.
    for (int strip = 0; strip < kStripCount; ++strip) {
        if (CalendarStrip* calendar = Strip(strip)) {
            // The row height is read after FitFormWidth has fitted the strip, so the band matches
            // the chart as it is now.
            const Band band = StripBand(m_state, strip, calendar->Chart().Geometry().RowHeight());
            calendar->setGeometry(0, band.top, width, band.Height());
        }
    }
}

bool CVorlanView::OnCommand(int id) {
    const bool handled = m_commands->Execute(id);
    // Sent for unhandled commands too, so listeners can update after each call whatever the
    // result.
    Q_EMIT commandStatesChanged();
    return handled;
}

void CVorlanView::TextsChanged() {
    if (CClockEditor* editor = Editor()) {
        // The columns are set up before the editor is handed to the panel again, so the panel
        // meets them with the new texts.
        editor->SetupColumns();
        m_panel->SetEditor(editor);
        EditorRowsChanged();
    }
    // The strips name their channel switches and themselves when they are made.
    if (m_yearStrip == nullptr)
        return;
    // The switches have to be saved while the old strips still exist, because CreateStrips
    // restores them from m_shown.
    RememberSwitches();
    DestroyStrips();
    CreateStrips();
    RepaintStrips();
    if (m_comparisonWindow != nullptr)
        m_comparisonWindow->ApplyTexts();
    // The new strips know nothing of an open comparison, so it is given to them again; with none
    // open this passes null and hides the window.
    ShowKeyComparison(m_commands->Comparison().Current());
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

void CVorlanView::CommandStatesChanged() {
    Q_EMIT commandStatesChanged();
}

void CVorlanView::ArrangeControls() {
    PlaceBands();
    m_panel->ArrangeControls();
}

void CVorlanView::RelabelMenu() {
    Q_EMIT relabelRequested();
}

// Expects the strip pointers to be free: it overwrites them without deleting earlier strips, which
// is why TextsChanged calls DestroyStrips first.
void CVorlanView::CreateStrips() {
    m_yearStrip = new YearStrip(m_state, m_selection, m_texts, m_form);
    m_weekStrip = new WeekStrip(m_state, m_selection, m_texts, m_form);
    m_dayStrip = new DayStrip(m_state, m_selection, m_texts, m_form);
    for (int strip = 0; strip < kStripCount; ++strip) {
        CalendarStrip* calendar = Strip(strip);
        calendar->setObjectName(QString::fromLatin1(kStripNames[strip]) + QStringLiteral("Strip"));
        calendar->ResetChannelSwitches();
        // Only enabled switches get the remembered state back; disabled ones stay as the reset
        // left them.
        for (int k = 0; k < kChannels; ++k) {
            if (calendar->ChannelSwitch(k).isEnabled())
                calendar->SetChannelShown(k, m_shown[strip][k]);
        }
        connect(calendar, &CalendarStrip::hoverText, this, &CVorlanView::hoverText);
        // Connected after the restore loop, so a signal sent during the loop could not save
        // half-restored switches over m_shown.
        connect(calendar, &CalendarStrip::channelSwitched, this, [this] { RememberSwitches(); });
        calendar->setVisible(!m_commands->TableOnly());
    }
    // A week picked in the year strip affects the two strips below it. One picked in the week
    // strip must also be shown in the year strip, while a picked day concerns only the day strip.
    connect(m_yearStrip, &YearStrip::weekSelected, this, [this] {
        RebuildWeekAndDayStrips();
        RepaintStrips();
    });
    connect(m_weekStrip, &WeekStrip::weekSelected, this, [this] {
        RefreshYearStrip();
        RebuildWeekAndDayStrips();
        RepaintStrips();
    });
    connect(m_weekStrip, &WeekStrip::daySelected, this, [this] {
        m_dayStrip->Rebuild();
        RepaintStrips();
    });
    connect(m_dayStrip, &DayStrip::hourSelected, this, [this](int hour) {
        HourDialog dialog(m_state, m_texts, m_dayStrip->Day(), hour, this);
        dialog.exec();
    });
    // Fills the new strips with data before PlaceBands fits and positions them.
    ApplyChannelBoxes();
    PlaceBands();
}

// Needs all three strips to exist. Disabled switches are skipped so that the user's choice
// outlives a project that lacks the channel: if channel 2 was switched off and the next project
// disables it, m_shown still holds false for the project after that.
void CVorlanView::RememberSwitches() {
    for (int strip = 0; strip < kStripCount; ++strip) {
        CalendarStrip* calendar = Strip(strip);
        for (int k = 0; k < kChannels; ++k) {
            if (calendar->ChannelSwitch(k).isEnabled())
                m_shown[strip][k] = calendar->ChannelShown(k);
        }
    }
}

void CVorlanView::DestroyStrips() {
    for (int strip = 0; strip < kStripCount; ++strip) {
        if (CalendarStrip* calendar = Strip(strip)) {
            // Deletion waits for the event loop, because the call may come from a slot of the
            // strip itself. Hiding removes the strip from sight at once, and clearing the pointers
            // below keeps other methods from using it meanwhile.
            calendar->hide();
            calendar->deleteLater();
        }
    }
    m_yearStrip = nullptr;
    m_weekStrip = nullptr;
    m_dayStrip = nullptr;
}

void CVorlanView::ApplyChannelBoxes() {
    RefreshYearStrip();
    RebuildWeekAndDayStrips();
}

void CVorlanView::RefreshYearStrip() {
    if (m_yearStrip == nullptr)
        return;
    // The strip works on the grid assigned here, so the assignment has to come before Refresh.
    m_yearStrip->Grid() = m_commands->Grid();
    m_yearStrip->Refresh();
}

void CVorlanView::RebuildWeekAndDayStrips() {
    // The strips are created and destroyed together, so this one test covers the day strip as
    // well.
    if (m_weekStrip == nullptr)
        return;
    m_weekStrip->Rebuild();
    m_dayStrip->Rebuild();
}

void CVorlanView::RepaintStrips() {
    for (int strip = 0; strip < kStripCount; ++strip) {
        if (CalendarStrip* calendar = Strip(strip))
            calendar->update();
    }
}

bool CVorlanView::ApplyWindowPlacement() {
    // An unset callback counts as no stored placement; calling an empty std::function would throw.
    return applyWindowPlacement && applyWindowPlacement();
}

void CVorlanView::ScrollToTop() {
    verticalScrollBar()->setValue(0);
}

void CVorlanView::ShowTableOnly() {
    for (int strip = 0; strip < kStripCount; ++strip) {
        if (CalendarStrip* calendar = Strip(strip))
            calendar->hide();
    }
    // PlaceBands takes the mode from m_commands and not from this call, so the mode must already
    // be switched there.
    PlaceBands();
}

void CVorlanView::NormalLayout() {
    for (int strip = 0; strip < kStripCount; ++strip) {
        if (CalendarStrip* calendar = Strip(strip))
            calendar->show();
    }
    PlaceBands();
}

// Shown where the status bar shows what the mouse points at, in the same warning colour.
void CVorlanView::ShowStatusNote(const std::string& text) {
    Q_EMIT hoverText(QString::fromStdString(text));
}

void CVorlanView::ShowPassingNote(const std::string& text) {
    Q_EMIT passingNote(QString::fromStdString(text));
}

// --- Events -----------------------------------------------------------------------------

void CVorlanView::resizeEvent(QResizeEvent* event) {
    // The base class goes first so that the viewport has its new size when the layout is worked
    // out.
    QScrollArea::resizeEvent(event);
    m_commands->Arrange();
}

void CVorlanView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    // In table-only mode the table is laid out against the visible bottom edge, which moves with
    // the scroll position: scrolling from 200 to 260 moves it down by 60.
    if (m_commands->TableOnly())
        PlaceBands();
    RepaintStrips();
}

void CVorlanView::wheelEvent(QWheelEvent* event) {
    QScrollArea::wheelEvent(event);
    // Scrolling already repaints through scrollContentsBy; this also covers a wheel turn that
    // moves nothing, as at the end of the range.
    RepaintStrips();
}

}  // namespace vorlan
