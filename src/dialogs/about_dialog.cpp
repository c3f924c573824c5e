/*
 * Fills a modal box with the program icon and the version and legal texts, then blocks until it is
 * closed. The texts are loaded into a local structure and copied into the labels before the dialog
 * is measured, because its height depends on them.
 */
#include "dialogs/about_dialog.h"

#include <QDialog>
#include <QIcon>

#include "resources/about_texts.h"
#include "ui_about_dialog.h"

namespace vorlan {

void ShowAbout(const Configuration& config, const CVermischtes& texts, QWidget* parent) {
    QDialog dialog(parent);
    Ui::AboutDialog ui;
    ui.setupUi(&dialog);
    dialog.setWindowTitle(QString::fromStdString(texts.GetString("ABOUT", "400")));
    const QIcon icon(QString::fromStdString(config.folders.DataFile("ICO/Application.ico")));
    ui.iconLabel->setPixmap(icon.pixmap(32, 32));
    // Without a readable icon file the label is hidden instead of leaving an empty space.
    ui.iconLabel->setVisible(!icon.isNull());

    const AboutTexts about = LoadAboutTexts(texts, config.configIniPath, VORLAN_VERSION);
    for (auto [label, text] : {std::pair{ui.productVersionLabel, &about.productVersion},
                               std::pair{ui.fileVersionLabel, &about.fileVersion},
                               std::pair{ui.copyrightLabel, &about.copyright},
                               std::pair{ui.companyLabel, &about.companyName},
                               std::pair{ui.licenceLabel, &about.licence}}) {
        // Plain text is set first, so that characters such as < in a configured text are displayed
        // and not read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromStdString(*text));
    }
    // The licence notice wraps: the dialog takes the height its lines need at its width.
    dialog.adjustSize();
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    ui.okButton->setDefault(true);
    dialog.exec();
}

}  // namespace vorlan
