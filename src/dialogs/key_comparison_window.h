#pragma once

#include <QDialog>

#include <memory>

#include "models/clock_editor.h"
#include "models/key_comparison.h"
#include "resources/texts.h"

namespace Ui {
class KeyComparisonWindow;
}

namespace vorlan {

// The window of "Mit Projekt vergleichen": whether the data key holds the project's program
// and, when not, what differs channel by channel. It stays open beside the main window, whose
// strips mark the differing minutes, until it is closed. Its buttons only ask: the main view
// takes the key's program over, prints or exports the service record.
class KeyComparisonWindow : public QDialog {
    Q_OBJECT

  public:
    explicit KeyComparisonWindow(const CVermischtes& texts, QWidget* parent = nullptr);
    ~KeyComparisonWindow() override;

    // Shows `comparison` as the texts of `editor`'s table name its entries.
    void ShowComparison(const KeyComparison& comparison, const CClockEditor& editor);
    // The texts anew, after a change of language.
    void ApplyTexts();

  Q_SIGNALS:
    void takeOverRequested();
    void printRequested();
    void pdfRequested();
    // The window was closed: by its button, its close box or Escape.
    void closed();

  public Q_SLOTS:
    void reject() override;

  private:
    std::unique_ptr<Ui::KeyComparisonWindow> m_ui;
    const CVermischtes& m_texts;
};

}  // namespace vorlan
