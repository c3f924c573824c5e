/*
 * Asks what to do with a recovery copy, using three buttons with texts of the program's own. The
 * answer is found by comparing the clicked button with the pointers kept from adding them.
 */
#include "dialogs/recovery_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "controls/qt_bridge.h"

namespace vorlan {

RecoveryAnswer AskRecoveryBox(QWidget* parent, const std::string& text, const CVermischtes& texts) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(text), QMessageBox::NoButton, parent);
    // The object names give the box and its buttons fixed identifiers that do not change with the
    // language of the texts.
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore =
        box.addButton(ToQString(texts.GetString("DATEI", "5")), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* discard =
        box.addButton(ToQString(texts.GetString("DATEI", "6")), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    QPushButton* later =
        box.addButton(ToQString(texts.GetString("DATEI", "7")), QMessageBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    // With buttons added by text, exec() returns no StandardButton value, so clickedButton() has
    // to be asked.
    if (box.clickedButton() == restore)
        return RecoveryAnswer::Restore;
    if (box.clickedButton() == discard)
        return RecoveryAnswer::Discard;
    // Whatever is neither Restore nor Discard ends here, so an unclear outcome leaves the decision
    // open.
    return RecoveryAnswer::Later;
}

}  // namespace vorlan
