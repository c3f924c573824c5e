/*
 * Two helpers that dress a dialog: one loads a picture into a label, the other recolours the
 * window background.
 */
#include "dialogs/dialog_pictures.h"

#include <QLabel>
#include <QPixmap>

#include "controls/qt_bridge.h"

namespace vorlan {

void ShowPictureFile(QLabel* label, const std::string& path) {
    const QPixmap picture(QString::fromStdString(path));
    label->setPixmap(picture);
    label->setVisible(!picture.isNull());
}

void FillBackground(QWidget* dialog, const Colour& colour) {
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    dialog->setPalette(palette);
    // A child widget paints no palette background of its own without this.
    dialog->setAutoFillBackground(true);
}

}  // namespace vorlan
