/*
 * Shows a picture in a modal dialog and returns when it is closed; OK and any other way of closing
 * count the same, as no result is passed on.
 */
#include "dialogs/splash_dialog.h"

#include <QDialog>

#include "dialogs/dialog_pictures.h"
#include "ui_splash_dialog.h"

namespace vorlan {

void ShowSplash(const ProgramFolders& folders, QWidget* parent) {
    QDialog dialog(parent);
    Ui::SplashDialog ui;
    ui.setupUi(&dialog);
    dialog.setWindowTitle(QString());
    ShowPictureFile(ui.pictureLabel, folders.DataFile("PIC/Splash1.bmp"));
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    ui.okButton->setDefault(true);
    dialog.exec();
}

}  // namespace vorlan
