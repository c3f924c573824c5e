/*
 * Puts a modal window in front of the transfer sequence and, in write mode, the key run. Button
 * clicks go to these two, which answer through the view methods. Messages, questions and the beep
 * pass through the relay because a worker may send them; the other setters touch widgets directly,
 * so a worker has to reach them by RunOnViewThread or PostToViewThread. Initialise must succeed
 * before the dialog is shown, and Run keeps that order. The project state carries an open flag for
 * as long as the object lives.
 */
#include "dialogs/transfer_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include "controls/qt_bridge.h"
#include "datakey/key_write_start.h"
#include "datakey/write_log.h"
#include "dialogs/qt_user_port.h"
#include "project/clock_catalogue.h"
#include "ui_transfer_dialog.h"

namespace vorlan {

namespace {

// Offsets of the lamps' cells in the lamp picture: the larger red and green lamps.
constexpr int kRedRow = 0;
constexpr int kGreenRow = 16;
constexpr int kLargeLamps = 64;

}  // namespace

// The sequence receives this dialog as its view before setupUi has created any widget, so no view
// method may be called until the body is past setupUi.
CDubser::CDubser(const TransferRequest& request, ProjectState& state, const CVermischtes& texts,
                 const Configuration& configuration, AdapterLibrary& library, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::TransferDialog>()),
      m_request(request),
      m_state(state),
      m_texts(texts),
      m_sequence(library, *this, texts,
                 {request.mode, configuration.deviceName, state.adapterVariante != 0,
                  request.forComparison}) {
    m_sequence.CheckReadsAgainst({static_cast<std::uint16_t>(state.uhrTypCode), state.uhrTypName,
                                  ReadClockCatalogue(configuration.folders.DataFile("CKG"))});
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_ui->startButton, &QPushButton::clicked, this, &CDubser::OnStart);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CDubser::OnOk);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CDubser::reject);
    // In read mode m_run stays null, so OnStart and StopWaiting test it first. The next-key click
    // needs no test because it is connected only here. A project without a path is logged under a
    // fixed text.
    if (request.mode == TransferMode::Write) {
        const std::string file =
            state.projektPfad.empty() ? texts.GetString("PROTOKOLL", "4") : state.projektPfad;
        m_run = std::make_unique<KeyWriteRun>(
            m_sequence, library, *this, *this, texts,
            TransferSettings{request.mode, configuration.deviceName, state.adapterVariante != 0},
            WriteLogSettings{WriteLogPath(state), texts.GetString("PROTOKOLL", "1"), file,
                             state.uhrTypName});
        connect(m_ui->nextKeyButton, &QPushButton::clicked, this,
                [this] { m_run->StartNextKey(); });
    }
    ApplyTexts(configuration);
    ShowPicture(configuration);
    SetLamps(kLampsOff);
    m_state.transferDialogOffen = true;
}

CDubser::~CDubser() {
    // Must come before the members are destroyed: the run and the sequence then wait for workers
    // that may still be calling through the relay.
    m_relay.Close();
    m_state.transferDialogOffen = false;
}

void CDubser::ApplyTexts(const Configuration&) {
    // The title says what the dialog does; the picture shows it with its words painted in, so
    // it also carries them as text for a screen reader.
    const bool reading = m_request.mode == TransferMode::Read;
    setWindowTitle(UiText(m_texts, "DBS", reading ? "1" : "2"));
    // Reads back the title, so it has to follow setWindowTitle.
    m_ui->pictureLabel->setAccessibleName(windowTitle());
    m_ui->pictureLabel->setAccessibleDescription(
        UiText(m_texts, "ZUGANG", reading ? "409" : "410"));
    m_ui->progressBar->setAccessibleName(UiText(m_texts, "ZUGANG", "404"));
    m_ui->verifyBox->setText(UiText(m_texts, "DBS", "8"));
    m_ui->okButton->setText(UiText(m_texts, "ALL", "1"));
    m_ui->cancelButton->setText(UiText(m_texts, "ALL", "2"));
    m_ui->nextKeyButton->setText(UiText(m_texts, "SERIE", "1"));
    m_ui->okButton->setEnabled(false);
    m_ui->statusLine->clear();
}

void CDubser::ShowPicture(const Configuration& configuration) {
    // The pictures are installation data; without one the dialog simply shows none.
    const bool variante = m_state.adapterVariante != 0;
    // A comparison has its own picture whatever the mode.
    const QString path = QString::fromStdString(configuration.folders.DataFile(
        std::string("PIC/") + (m_request.forComparison
                                   ? TransferSequence::ComparisonPictureFile(variante)
                                   : TransferSequence::PictureFile(m_request.mode, variante))));
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    // The picture is only ever shrunk: in a room of 200 x 100, one of 400 x 100 becomes 200 x 50,
    // while one of 150 x 80 keeps its size.
    const QSize room = m_ui->pictureLabel->size();
    m_ui->pictureLabel->setPixmap(
        picture.width() > room.width() || picture.height() > room.height()
            ? picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture);
}

bool CDubser::Initialise() {
    return m_sequence.Initialise();
}

int CDubser::Run() {
    if (!Initialise())
        return QDialog::Rejected;
    return exec();
}

void CDubser::OnStart() {
    // While a run waits for the next key, that key's write starts by itself.
    if (m_run && m_run->Waiting())
        return;
    // Qt stacks override cursors, so each set needs one restore; a return added between the two
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started =
        m_request.mode == TransferMode::Write
            ? StartKeyWrite(m_sequence, m_state, m_request.writeChannels, m_texts, *this)
            : m_sequence.StartRead();
    // OK stands for the transfer just started, which has not succeeded yet.
    if (started) {
        // An earlier success left OK enabled and the default button; both are taken back here. A
        // start that fails leaves them, so the earlier transfer can still be confirmed.
        m_ui->okButton->setEnabled(false);
        m_ui->startButton->setDefault(true);
    }
    QApplication::restoreOverrideCursor();
}

void CDubser::OnOk() {
    // A waiting run is stopped even if LeaveOk then refuses and the dialog stays open.
    StopWaiting();
    if (m_sequence.LeaveOk())
        done(QDialog::Accepted);
}

void CDubser::StopWaiting() {
    // While the sequence is busy the dialog cannot be left, so the run must go on undisturbed.
    if (m_run && !m_sequence.Busy())
        m_run->StopWaiting();
}

void CDubser::OfferNextKey(bool offered) {
    // Once offered, the button stays visible; later calls only enable or disable it.
    m_ui->nextKeyButton->setVisible(true);
    m_ui->nextKeyButton->setEnabled(offered);
}

void CDubser::End(DialogEnd end) {
    // Uses done for both results: the overridden reject calls End itself and would ask the
    // sequence a second time.
    if (end != DialogEnd::Stay)
        done(end == DialogEnd::Accepted ? QDialog::Accepted : QDialog::Rejected);
}

// QDialog also calls this for the close box. If the sequence answers Stay, the dialog remains
// visible and Qt ignores the close.
void CDubser::reject() {
    StopWaiting();
    End(m_sequence.LeaveCancel(m_state.astroListeFlag));
}

void CDubser::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees the key, since its own handling of Escape would call reject and
    // so take the Cancel path.
    if (event->matches(QKeySequence::Cancel)) {
        // Escape leaves without resetting the adapter.
        StopWaiting();
        End(m_sequence.LeaveEscape());
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* CDubser::BoxParent() {
    // During Initialise, called from Run, the dialog is not on screen yet, so boxes attach to its
    // parent, which may be null.
    return isVisible() ? this : parentWidget();
}

void CDubser::ShowMessage(const std::string& text, MessageIcon icon) {
    m_relay.Run([&] { ShowMessageBox(BoxParent(), text, icon); });
}

bool CDubser::AskYesNo(const std::string& text, MessageIcon icon) {
    bool yes = false;
    // The lambda writes to a local by reference, so the call must have finished when Run returns;
    // Post would not do here. The initial false makes an unanswered question a no.
    m_relay.Run([&] { yes = AskYesNoBox(BoxParent(), text, icon); });
    return yes;
}

bool CDubser::AskYesNoDestructive(const std::string& text, MessageIcon icon) {
    bool yes = false;
    m_relay.Run([&] { yes = AskYesNoDestructiveBox(BoxParent(), text, icon); });
    return yes;
}

void CDubser::Beep() {
    m_relay.Run(BeepSound);
}

void CDubser::SetStartButtonText(const std::string& text) {
    m_ui->startButton->setText(ToQString(text));
}

void CDubser::SetStatusLine(const std::string& text) {
    m_ui->statusLine->setText(ToQString(text));
    // OK takes the focus when the transfer has ended: a reader says the outcome with it.
    m_ui->okButton->setAccessibleDescription(ToQString(text));
    // Clearing the line announces nothing, though OK's description has already been emptied with
    // it.
    if (text.empty())
        return;
    // The outcome is told at once, wherever the reader's focus is.
    QAccessibleEvent alert(m_ui->statusLine, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent changed(m_ui->statusLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void CDubser::NameLamp(QWidget& lamp, const char* key, bool lit) {
    lamp.setAccessibleName(UiText(m_texts, "ZUGANG", key) + QStringLiteral(": ") +
                           UiText(m_texts, "ZUGANG", lit ? "407" : "408"));
}

// The state is a set of bits and each lamp looks only at its own, so one call can light both,
// either or none. Name and picture change together, keeping the spoken state equal to the visible
// one.
void CDubser::SetLamps(int state) {
    NameLamp(*m_ui->redLamp, "405", (state & kLampKeyPresent) != 0);
    NameLamp(*m_ui->greenLamp, "406", (state & kLampRunning) != 0);
    m_ui->redLamp->SetLed(kRedRow, (state & kLampKeyPresent) != 0 ? kLampBright : kLampGrey,
                          kLargeLamps);
    m_ui->greenLamp->SetLed(kGreenRow, (state & kLampRunning) != 0 ? kLampBright : kLampGrey,
                            kLargeLamps);
}

void CDubser::SetProgress(int percent) {
    m_ui->progressBar->setValue(percent);
}

void CDubser::EnableOk() {
    // Enabling comes first because a disabled button cannot take the focus. The status line should
    // be set before this call, so that OK already carries the outcome as its description.
    m_ui->okButton->setEnabled(true);
    m_ui->okButton->setDefault(true);
    m_ui->okButton->setFocus();
}

void CDubser::EnableStartAndCancel(bool enabled) {
    // Only the buttons are locked; Escape and the close box still arrive and are held off by the
    // sequence's answer.
    m_ui->startButton->setEnabled(enabled);
    m_ui->cancelButton->setEnabled(enabled);
}

void CDubser::RunOnViewThread(const std::function<void()>& call) {
    m_relay.Run(call);
}

void CDubser::PostToViewThread(std::function<void()> call) {
    // The call may run after the caller has returned, so it is moved along and must not refer to
    // the caller's locals.
    m_relay.Post(std::move(call));
}

}  // namespace vorlan
