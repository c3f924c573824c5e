/*
 * Shows the channel names and their write flags in a modal dialog and stores them only after they
 * pass a check. The values go from the project state into a local copy, from there into the
 * widgets, and on OK back through the copy. Cancel returns before the copy is applied, so the
 * state keeps its old values.
 */
#include "dialogs/channel_names_dialog.h"

#include <QDialog>
#include <QToolTip>
#include <array>
#include <initializer_list>

#include "controls/accessible_names.h"
#include "controls/qt_bridge.h"
#include "dialogs/limited_edit.h"
#include "dialogs/qt_user_port.h"
#include "project/settings_copies.h"
#include "ui_channel_names_dialog.h"

namespace vorlan {

bool EditChannelNames(ProjectState& state, const CVermischtes& texts, QWidget* parent) {
    QDialog dialog(parent);
    Ui::ChannelNamesDialog ui;
    ui.setupUi(&dialog);
    const auto chd = [&texts](int key) { return UiText(texts, "CHD", std::to_string(key)); };
    dialog.setWindowTitle(chd(1));
    ui.writeLabel->setText(chd(2));
    ui.okButton->setText(UiText(texts, "ALL", "1"));
    ui.cancelButton->setText(UiText(texts, "ALL", "2"));

    const std::array<QLabel*, kChannels> labels = {ui.channelLabel1, ui.channelLabel2,
                                                   ui.channelLabel3, ui.channelLabel4};
    const std::array<QLineEdit*, kChannels> edits = {ui.nameEdit1, ui.nameEdit2, ui.nameEdit3,
                                                     ui.nameEdit4};
    const std::array<QCheckBox*, kChannels> boxes = {ui.writeBox1, ui.writeBox2, ui.writeBox3,
                                                     ui.writeBox4};
    ChannelNameSettings copy = ChannelNameSettings::FromState(state);
    for (int channel = 0; channel < kChannels; ++channel) {
        // Keys 3 to 6 are the labels of channels 0 to 3; key 7 is the hint shared by the fields.
        labels[channel]->setText(chd(3 + channel));
        // The stored name is set before the guard is attached, so even a name the guard would
        // refuse appears as it is.
        edits[channel]->setText(ToQString(copy.kanalName[channel]));
        QLineEdit* edit = edits[channel];
        edit->setToolTip(chd(7));
        GuardEdit(
            edit, AcceptChannelNameEdit,
            [edit, hint = chd(7)] {
                BeepSound();
                QToolTip::showText(edit->mapToGlobal(edit->rect().bottomLeft()), hint, edit);
            },
            ClockSpelling);
        boxes[channel]->setChecked(copy.kanalNameGesetzt[channel]);
        // The channel's label names its field; the box is the column's, for that channel.
        labels[channel]->setBuddy(edit);
        boxes[channel]->setAccessibleName(QualifiedName(AccessibleText(ui.writeLabel->text()),
                                                        AccessibleText(labels[channel]->text())));
        // A clock with fewer channels has no names for the others.
        const bool shown = state.kanalAnzahl <= 0 || channel < state.kanalAnzahl;
        // A channel count of 0 or less shows all the channels; with a count of 2, channels 3 and 4
        // are hidden.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{labels[channel], edit, boxes[channel]})
            widget->setVisible(shown);
    }
    NameFromBuddies(dialog);
    edits[0]->setFocus();

    const auto take = [&] {
        // Hidden channels are read back too; their widgets still hold the loaded values, so their
        // names and flags are not lost.
        for (int channel = 0; channel < kChannels; ++channel) {
            copy.kanalName[channel] = edits[channel]->text().toStdString();
            copy.kanalNameGesetzt[channel] = boxes[channel]->isChecked();
        }
    };
    QObject::connect(ui.okButton, &QPushButton::clicked, &dialog, [&] {
        take();
        // A refusal leaves the dialog open and the project state untouched; the next OK reads the
        // widgets into the copy again.
        if (const auto refusal = copy.Check(texts)) {
            ShowMessageBox(&dialog, *refusal, MessageIcon::Warning);
            return;
        }
        dialog.accept();
    });
    QObject::connect(ui.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    ui.okButton->setDefault(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    copy.ApplyTo(state);
    return true;
}

}  // namespace vorlan
