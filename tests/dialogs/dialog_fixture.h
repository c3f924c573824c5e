#pragma once

// A program folder in a temporary place, with the files the settings dialogs read.

#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include <string>

#include "../resources/temp_folder.h"
#include "resources/configuration.h"
#include "resources/texts.h"

namespace vorlan::test {

struct ProgramFolder {
    ProgramFolder() {
        config.folders = {folder.Path(), {}};
        config.iniFolder = folder / "INI/";
        config.configIniPath = folder / "INI/CONFIG.INI";
        config.appName = "Vorlan Test";
        texts.SetIniFolder(config.iniFolder);
    }

    std::string Write(const std::string& relative, const std::string& bytes) const {
        return folder.Write(relative, bytes);
    }

    // A small picture file of one colour.
    void WritePicture(const std::string& relative, QColor colour) const {
        Write(relative, "");
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QString::fromStdString(folder / relative), "BMP");
    }

    TempFolder folder;
    Configuration config;
    CVermischtes texts;
};

// The text of a message box, which is then closed with OK.
inline QString TakeMessage(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr)
        return "<no message box>";
    const QString text = box->text();
    box->buttons().first()->click();
    return text;
}

}  // namespace vorlan::test
