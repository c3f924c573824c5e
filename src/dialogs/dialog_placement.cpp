#include "dialogs/dialog_placement.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace vorlan {

namespace {

void PlaceOverOwner(QDialog& dialog) {
    const QWidget* parent = dialog.parentWidget();
    if (parent == nullptr || !parent->window()->isVisible())
        return;
    const QWidget& owner = *parent->window();
    // The dialog's frame is not known before it is mapped; the window manager gives it the
    // borders of its owner.
    const QRect frame = owner.frameGeometry();
    const QSize borders = frame.size() - owner.geometry().size();
    const WindowRect placed =
        DialogPlacement(dialog.width() + borders.width(), dialog.height() + borders.height(),
                        {ToWindowRect(frame), owner.isMaximized()}, CurrentDesktop());
    dialog.move(placed.left, placed.top);
}

}  // namespace

void FitToLayout(QWidget& dialog) {
    QLayout* layout = dialog.layout();
    if (layout == nullptr)
        return;
    layout->activate();
    // A top-level window's minimum height ignores labels that wrap: with a long text the
    // layout would squeeze every other row below its height.
    const int width = std::max(dialog.width(), layout->minimumSize().width());
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalMinimumSize().height();
    const int height = std::max(dialog.height(), needed);
    if (layout->hasHeightForWidth())
        dialog.setMinimumHeight(std::max(dialog.minimumHeight(), needed));
    if (width != dialog.width() || height != dialog.height())
        dialog.resize(width, height);
}

Desktop CurrentDesktop() {
    Desktop desktop;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        desktop.push_back(
            {ToWindowRect(primary->geometry()), ToWindowRect(primary->availableGeometry())});
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            desktop.push_back(
                {ToWindowRect(screen->geometry()), ToWindowRect(screen->availableGeometry())});
    }
    return desktop;
}

WindowRect ToWindowRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect ToQRect(const WindowRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

bool DialogPlacer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous())
        return QObject::eventFilter(watched, event);
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow())
        return QObject::eventFilter(watched, event);
    // The dialog handles its show event first: a message box takes its final size there, and
    // QDialog centres it on its own estimate of the frame. It is placed before it is mapped.
    watched->event(event);
    FitToLayout(*dialog);
    if (!dialog->testAttribute(Qt::WA_Moved))
        PlaceOverOwner(*dialog);
    return true;
}

}  // namespace vorlan
