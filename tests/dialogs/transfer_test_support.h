#pragma once

// What the transfer dialog's tests share: an installation in a temporary folder with short
// texts, the simulated adapter with its key file, a catcher for message boxes and a user who
// runs the next transfer dialog.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <string>

#include "controls/led.h"
#include "datakey/sim/sim_adapter_library.h"
#include "dialogs/transfer_dialog.h"
#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"
#include "support/modal_answer.h"

namespace vorlan::test {

inline const std::string kDeviceName = "Vorlan Test Adapter";

// A project with one compiled weekly record on each channel.
inline ProjectState SmallProject() {
    ProjectState state;
    state.StartUp(2011);
    state.uhrTypCode = 0x1910;
    for (std::size_t k = 0; k < kChannels; ++k) {
        _SCData entry;
        entry.uhrzeit = DateTime::TimeOnDayZero(6 + static_cast<int>(k), 30, 0);
        entry.tage[k] = 1;
        state.kanalListen[k].AddEntry(entry);
    }
    return state;
}

// Texts that name their section and key: "DBS 12" is key 12 of section DBS.
class TransferInstallation {
  public:
    TransferInstallation() {
        QDir(m_folder.path()).mkpath("INI");
        QFile strings(m_folder.filePath("INI/STRINGS.TXT"));
        strings.open(QIODevice::WriteOnly);
        strings.write("[ALL]\r\n1=ALL 1\r\n2=ALL 2\r\n20=ALL 20\r\n[DBS]\r\n");
        for (int key = 1; key <= 24; ++key)
            strings.write(QByteArray("%1=DBS %1\r\n").replace("%1", QByteArray::number(key)));
        strings.write("100=DBS 100\r\n");
        strings.close();
        const std::string root = m_folder.path().toStdString() + "/";
        texts.SetIniFolder(root + "INI/");
        configuration.folders = {root, root};
        configuration.appName = "Vorlan Test";
        configuration.deviceName = kDeviceName;
        keyFile = root + "key.bin";
    }

    std::string Path(const std::string& relative) const {
        return m_folder.filePath(QString::fromStdString(relative)).toStdString();
    }
    // The simulated adapter with the key file and the faults of `options` (",no-key", ...).
    std::unique_ptr<SimAdapterLibrary> Sim(const std::string& options = "") const {
        SimOptions parsed;
        std::string error;
        if (!ParseSimChoice(keyFile + options, parsed, error))
            qFatal("%s", error.c_str());
        return std::make_unique<SimAdapterLibrary>(parsed, kDeviceName);
    }
    // The adapter choice for the same.
    std::string Choice(const std::string& options = "") const { return "sim:" + keyFile + options; }

    CVermischtes texts;
    Configuration configuration;
    std::string keyFile;

  private:
    QTemporaryDir m_folder;
};

// Closes every message box that comes up, from any nesting, and keeps its text. With
// `closeDialogs` it also cancels any other modal dialog, so that a dialog that should not have
// opened cannot stall the test; every modal widget seen is counted by class.
class BoxCatcher {
  public:
    explicit BoxCatcher(bool closeDialogs = false) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, closeDialogs] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible() || modal == m_last)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << "QMessageBox";
                texts << box->text();
                icons << box->icon();
                defaults << box->standardButton(box->defaultButton());
                m_last = box;
                box->done(0);
            } else if (closeDialogs) {
                seen << modal->metaObject()->className();
                m_last = modal;
                QMetaObject::invokeMethod(modal, "reject");
            }
        });
        m_timer.start(5);
    }

    QStringList texts;
    QList<QMessageBox::Icon> icons;
    // The default button of each box.
    QList<QMessageBox::StandardButton> defaults;
    QStringList seen;

  private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// Drives the next transfer dialog as a user would: start, wait for the outcome, then leave with
// OK when it is enabled, else with Cancel once any message is answered.
inline void DriveNextTransfer() {
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CDubser*>(modal);
        if (dialog == nullptr)
            return;
        dialog->findChild<QPushButton*>("startButton")->click();
        auto* green = dialog->findChild<CLed*>("greenLamp");
        auto* watch = new QTimer(dialog);
        QObject::connect(watch, &QTimer::timeout, dialog, [dialog, green] {
            // The green lamp goes out when the outcome is shown; until the message box that
            // shows a failure has returned, the dialog still refuses to be left.
            if (!dialog->isVisible() || green->CellColumn() == kLampBright ||
                QApplication::activeModalWidget() != dialog)
                return;
            auto* ok = dialog->findChild<QPushButton*>("okButton");
            (ok->isEnabled() ? ok : dialog->findChild<QPushButton*>("cancelButton"))->click();
        });
        watch->start(5);
    });
}

}  // namespace vorlan::test
