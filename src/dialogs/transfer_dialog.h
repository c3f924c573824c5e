#pragma once

#include <QDialog>

#include <memory>

#include "datakey/adapter_library.h"
#include "datakey/key_write_run.h"
#include "datakey/transfer_sequence.h"
#include "dialogs/gui_thread_relay.h"
#include "models/key_transfer_commands.h"
#include "project/project_state.h"
#include "resources/configuration.h"
#include "resources/texts.h"

namespace Ui {
class TransferDialog;
}

namespace vorlan {

// The transfer dialog (CDubser, dialog 188): reads the data key into the project or writes the
// project onto it, over the transfer sequence, with a progress bar, a status line and two lamps
// (red: a key answers and nothing runs; green: a transfer runs). The bar shows the share of the
// transfer the worker has done. OK is enabled, as the default button with the focus, only after
// a successful transfer; OK, Cancel, the close box, Escape and the start button do nothing
// while one runs or its outcome is being shown. In write mode every write is logged beside the
// project, and after a verified write "Nächsten Datenschlüssel schreiben" puts the same program
// onto one key after another (KeyWriteRun).
class CDubser : public QDialog, public TransferView, public KeyRunView {
    Q_OBJECT

  public:
    // `configuration` gives the caption, the adapter's device name and the program folder with
    // the dialog's picture; `state` the adapter kind, the compiled channel lists to write and
    // `astroListeFlag`. All of them must outlive the dialog.
    CDubser(const TransferRequest& request, ProjectState& state, const CVermischtes& texts,
            const Configuration& configuration, AdapterLibrary& library, QWidget* parent = nullptr);
    ~CDubser() override;

    // Finds the adapter and checks the key. False when the dialog is to end with cancel; the
    // user has been told why.
    bool Initialise();
    // Initialises and runs the dialog modally: Accepted or Rejected.
    int Run();

    // The image read (after a successful read) or written.
    const DataKeyImage& Image() const { return m_sequence.Image(); }

    // TransferView. The messages may come from the worker and are then shown on this thread.
    void ShowMessage(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    bool AskYesNoDestructive(const std::string& text, MessageIcon icon) override;
    void Beep() override;
    void SetStartButtonText(const std::string& text) override;
    void SetStatusLine(const std::string& text) override;
    void SetLamps(int state) override;
    void SetProgress(int percent) override;
    void EnableOk() override;
    void EnableStartAndCancel(bool enabled) override;
    void RunOnViewThread(const std::function<void()>& call) override;
    void PostToViewThread(std::function<void()> call) override;
    // KeyRunView.
    void OfferNextKey(bool offered) override;

  public Q_SLOTS:
    // The close box and Cancel.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ApplyTexts(const Configuration& configuration);
    // A lamp for a screen reader: what it shows and whether it is lit.
    void NameLamp(QWidget& lamp, const char* key, bool lit);
    void ShowPicture(const Configuration& configuration);
    void OnStart();
    void OnOk();
    void End(DialogEnd end);
    // A run waiting for the next key stops before the dialog is left.
    void StopWaiting();
    QWidget* BoxParent();

    std::unique_ptr<Ui::TransferDialog> m_ui;
    const TransferRequest m_request;
    ProjectState& m_state;
    const CVermischtes& m_texts;
    GuiThreadRelay m_relay;
    // Last, so that they are destroyed first: they wait for their workers, which may still
    // call the dialog's messages; the run before the sequence it writes with.
    TransferSequence m_sequence;
    std::unique_ptr<KeyWriteRun> m_run;
};

}  // namespace vorlan
