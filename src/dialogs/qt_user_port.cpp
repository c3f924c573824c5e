/*
 * Shows the program's message boxes and translates the pressed button into a bool or a SaveAnswer.
 * The free functions choose icon, buttons and default button, and RunBox builds and runs the box
 * for all of them. QtUserPort adds no behaviour of its own: it passes its parent widget to these
 * functions, which other ports can also call directly with a different parent.
 */
#include "dialogs/qt_user_port.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace vorlan {
namespace {

// The switch has no default label, so compilers can warn when MessageIcon gains a value that is
// not handled here.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Blocks until the box is closed and returns the StandardButton value of the answer, which the
// callers compare. Empty cancelText or yesText keeps Qt's own caption.
int RunBox(QWidget* parent, const std::string& text, MessageIcon icon,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
           const std::string& cancelText = {}, const std::string& yesText = {}) {
    QMessageBox box(BoxIcon(icon), QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // button() gives null for a button the box does not have, so a caption for an absent button is
    // simply skipped.
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel); cancel && !cancelText.empty())
        cancel->setText(QString::fromStdString(cancelText));
    if (QAbstractButton* yes = box.button(QMessageBox::Yes); yes && !yesText.empty())
        yes->setText(QString::fromStdString(yesText));
    return box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* parent, const std::string& text, MessageIcon icon) {
    RunBox(parent, text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

// Return answers Yes. With no Cancel button, Qt takes the single No button for Escape and the
// close box, so dismissing the question counts as No.
bool AskYesNoBox(QWidget* parent, const std::string& text, MessageIcon icon) {
    return RunBox(parent, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

// Return and Escape both answer No here, so Yes takes a deliberate press.
bool AskYesNoDestructiveBox(QWidget* parent, const std::string& text, MessageIcon icon) {
    return RunBox(parent, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

SaveAnswer AskSaveChangesBox(QWidget* parent, const std::string& text,
                             const std::string& cancelText) {
    switch (RunBox(parent, text, MessageIcon::Warning,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                   cancelText)) {
        case QMessageBox::Yes:
            return SaveAnswer::Save;
        case QMessageBox::No:
            return SaveAnswer::Discard;
        // Covers the Cancel button together with Escape and the close box, which Qt maps to it.
        default:
            return SaveAnswer::Cancel;
    }
}

// The overwrite button is the standard Yes button under another caption, hence the comparison with
// Yes.
bool AskOverwriteBox(QWidget* parent, const std::string& text, const std::string& overwriteText,
                     const std::string& cancelText) {
    return RunBox(parent, text, MessageIcon::Warning, QMessageBox::Yes | QMessageBox::Cancel,
                  QMessageBox::Cancel, cancelText, overwriteText) == QMessageBox::Yes;
}

void BeepSound() {
    QApplication::beep();
}

// A null parent_ is allowed; the box then opens as a window of its own.
void QtUserPort::ShowMessage(const std::string& text, MessageIcon icon) {
    ShowMessageBox(parent_, text, icon);
}

bool QtUserPort::AskYesNo(const std::string& text, MessageIcon icon) {
    return AskYesNoBox(parent_, text, icon);
}

bool QtUserPort::AskYesNoDestructive(const std::string& text, MessageIcon icon) {
    return AskYesNoDestructiveBox(parent_, text, icon);
}

void QtUserPort::Beep() {
    BeepSound();
}

}  // namespace vorlan
