// The main view's part of comparing a data key with the project: the comparison window and
// the strips' layer.

#include "dialogs/key_comparison_window.h"
#include "models/command_table.h"
#include "shell/main_view.h"
#include "views/calendar_strip.h"

namespace vorlan {

// Makes the window once and keeps it for later comparisons. The early return also keeps the
// connections single; a second set would run each command twice per click. The view is the parent
// and so deletes the window.
KeyComparisonWindow& CVorlanView::MakeComparisonWindow() {
    if (m_comparisonWindow != nullptr)
        return *m_comparisonWindow;
    m_comparisonWindow = new KeyComparisonWindow(m_texts, this);
    connect(m_comparisonWindow, &KeyComparisonWindow::takeOverRequested, this,
            [this] { OnCommand(command::kTakeKeyProgram); });
    connect(m_comparisonWindow, &KeyComparisonWindow::closed, this,
            [this] { m_commands->CloseKeyComparison(); });
    connect(m_comparisonWindow, &KeyComparisonWindow::printRequested, this, [this] {
        // Tested at the click, so the frame may set the callback after the window was made.
        if (outputComparison)
            outputComparison(false);
    });
    connect(m_comparisonWindow, &KeyComparisonWindow::pdfRequested, this, [this] {
        if (outputComparison)
            outputComparison(true);
    });
    return *m_comparisonWindow;
}

void CVorlanView::ShowKeyComparison(const KeyComparison* comparison) {
    // The strips receive a null comparison too, so this loop has to run before the early return
    // below.
    for (int strip = 0; strip < 3; ++strip) {
        if (CalendarStrip* shown = Strip(strip))
            shown->ShowComparison(comparison);
    }
    const CClockEditor* editor = Editor();
    if (comparison == nullptr || editor == nullptr) {
        if (m_comparisonWindow != nullptr)
            m_comparisonWindow->hide();
        return;
    }
    KeyComparisonWindow& window = MakeComparisonWindow();
    window.ShowComparison(*comparison, *editor);
    // A window already open only gets new content and does not take the focus again.
    if (!window.isVisible()) {
        window.show();
        window.raise();
        window.activateWindow();
    }
}

}  // namespace vorlan
