/*
 * Carries a key transfer from the adapter check to the end of the dialog. Initialise finds the
 * adapter and probes the key; a start then launches a worker whose Work runs WriteKey or ReadKey,
 * stores m_outcome and has Finish show it on the dialog's thread. Each transfer opens and closes
 * the I2C side itself. The image and the outcome are plain members without a lock: they are handed
 * over by the order of thread start, the blocking call to Finish and the join, so that order must
 * be kept.
 */
#include "datakey/transfer_sequence.h"

#include <algorithm>
#include <array>

#include "datakey/adapter_reset.h"
#include "datakey/text_format.h"

namespace vorlan {

namespace {

using Transferred = std::array<std::uint8_t, kTransferBytes>;

// A write and its read-back, or two reads.
constexpr std::size_t kProgressBytes = 2 * kTransferBytes;
constexpr int kFullProgress = 100;

TransferOutcome Failed(TransferOutcome::Kind kind, FtStatus status) {
    return {kind, status, {}};
}

}  // namespace

// The initialisers read m_settings, not `settings`, which has been moved from by then. This relies
// on the class declaring m_settings before m_chipSelect.
TransferSequence::TransferSequence(AdapterLibrary& library, TransferView& view,
                                   const CVermischtes& texts, TransferSettings settings)
    : m_library(library),
      m_view(view),
      m_texts(texts),
      m_settings(std::move(settings)),
      m_chipSelect(m_settings.adapterVariante ? kSecondAdapterChipSelect : 0),
      m_i2c(library, view),
      m_pins(library, view),
      m_image(EmptyImage()) {
    m_i2c.SetAdapterVariante(m_settings.adapterVariante);
    m_i2c.SetAckTimeout(kTransferAckTimeoutMs);
    m_i2c.SetChipSelect(m_chipSelect);
    m_i2c.SetClockDivisor(kTransferClockDivisor);
}

// Destroying a std::thread that is still joinable ends the program, and the worker uses the
// members until its last step.
TransferSequence::~TransferSequence() {
    Wait();
}

const char* TransferSequence::PictureFile(TransferMode mode, bool adapterVariante) {
    if (adapterVariante)
        return mode == TransferMode::Read ? "Splash2.bmp" : "Splash4.bmp";
    return mode == TransferMode::Read ? "Splash3.bmp" : "Splash5.bmp";
}

const char* TransferSequence::ComparisonPictureFile(bool adapterVariante) {
    return adapterVariante ? "Splash6.bmp" : "Splash7.bmp";
}

std::string TransferSequence::Text(const char* key) const {
    return m_texts.GetString("DBS", key);
}

bool TransferSequence::Initialise() {
    // A negative result is a problem code and not an index, so it has to be sorted out before the
    // cast to unsigned below.
    const int found = m_i2c.FindDevice(m_settings.deviceName);
    if (found < 0) {
        if (found == kNoAdapter)
            m_initialisationStatus = FT_DEVICE_NOT_FOUND;
        else if (found == kAdapterNameUnreadable)
            m_initialisationStatus = FT_DEVICE_NOT_OPENED;
        m_view.ShowMessage(
            AdapterProblemMessage(m_library, m_view, m_texts, m_settings.deviceName, found),
            MessageIcon::None);
        return false;
    }
    m_view.SetLamps(kLampsOff);
    m_deviceIndex = static_cast<std::uint32_t>(found);
    m_view.SetStartButtonText(Text(m_settings.mode == TransferMode::Read ? "1" : "2"));

    // Here a key that does not answer does not end the dialog: the lamp stays off,
    // m_initialisationStatus stays FT_OK and the result is still true.
    if (m_settings.adapterVariante) {
        // The second adapter is not opened here; its probe only tells whether to light the lamp.
        if (m_i2c.Probe(m_chipSelect) == FT_OK)
            m_view.SetLamps(kLampKeyPresent);
        return true;
    }
    std::string name;
    // This open serves only the probe. Both ways on from it close the adapter again, because
    // WriteKey and ReadKey open it themselves.
    m_initialisationStatus = m_i2c.Open(m_deviceIndex, name);
    if (m_initialisationStatus != FT_OK) {
        // A failed open and a failed probe share text 7 and differ in the bracket: with chip
        // select 0, the only one on this path, the open shows <0> and the probe <00h>.
        m_view.ShowMessage(FormatText("%s\n<%x>", Text("7"), m_chipSelect), MessageIcon::None);
        return false;
    }
    m_initialisationStatus = m_i2c.Probe(m_chipSelect);
    if (m_initialisationStatus != FT_OK) {
        m_view.ShowMessage(FormatText("%s\n<%.2xh>", Text("7"), m_chipSelect), MessageIcon::None);
        m_i2c.Close();
        return false;
    }
    m_view.SetLamps(kLampKeyPresent);
    m_i2c.Close();
    return true;
}

bool TransferSequence::StartWrite(const DataKeyImage& image) {
    if (m_settings.mode != TransferMode::Write || Busy())
        return false;
    // Copied only after the Busy check, since a running worker reads m_image.
    m_image = image;
    return Start("13");
}

bool TransferSequence::StartRead() {
    if (m_settings.mode != TransferMode::Read || Busy())
        return false;
    return Start("12");
}

bool TransferSequence::Start(const char* statusKey) {
    // A worker that has cleared its running flag has nothing left to do but end.
    if (m_worker.joinable())
        m_worker.join();
    m_view.SetStatusLine({});
    m_view.SetProgress(0);
    m_reportedPercent = 0;
    // The flags are set before the thread exists. Finish clears m_busy and the worker clears
    // m_running, so setting them afterwards could overwrite a cleared flag and leave the sequence
    // busy for good.
    m_busy.store(true);
    // Clears an earlier success, so that OK is not accepted on the strength of it if this transfer
    // fails.
    m_succeeded.store(false);
    m_view.EnableStartAndCancel(false);
    m_view.SetLamps(kLampRunning);
    m_view.SetStatusLine(Text(statusKey));
    m_running.store(true);
    m_done.store(false);
    m_worker = std::thread(&TransferSequence::Work, this);
    return true;
}

// Runs on the worker. m_done is set as soon as m_outcome is complete, so Done() can be true while
// Busy() still is. RunOnViewThread blocks until Finish has run, which is why m_busy is cleared
// before m_running; a start that falls between the two joins this thread first.
void TransferSequence::Work() {
    m_i2c.SetClockDivisor(kTransferClockDivisor);
    m_outcome = m_settings.mode == TransferMode::Write ? WriteKey() : ReadKey();
    m_done.store(true);
    if (m_settings.adapterVariante)
        m_pins.EndLines(m_deviceIndex);
    m_view.RunOnViewThread([this] { Finish(); });
    m_running.store(false);
}

void TransferSequence::ReportProgress(std::size_t bytes) {
    // Multiplies before dividing, as the integer division would otherwise give 0 until the end. A
    // finished write without its read-back is kTransferBytes * 100 / (2 * kTransferBytes) = 50.
    const auto percent = static_cast<int>(bytes * kFullProgress / kProgressBytes);
    if (percent == m_reportedPercent)
        return;
    m_reportedPercent = percent;
    // The worker does not wait for the bar.
    m_view.PostToViewThread([this, percent] { m_view.SetProgress(percent); });
}

TransferOutcome TransferSequence::WriteKey() {
    using Kind = TransferOutcome::Kind;
    std::string name;
    TransferOutcome outcome;
    if (const FtStatus status = m_i2c.Open(m_deviceIndex, name); status != FT_OK)
        return Failed(Kind::WriteFailed, status);
    // Only the first kTransferBytes of the image go to the key and are compared.
    const std::span<const std::uint8_t> written(m_image.data(), kTransferBytes);
    Transferred readBack{};
    const auto onPage = [this](std::size_t bytes) { ReportProgress(bytes); };
    // Each step runs only if the one before it succeeded, and every branch falls through to the
    // close below. The pages move the bar up to 50; it goes to 100 only once the comparison has
    // matched. A mismatch carries FT_OK, because no call failed.
    if (const FtStatus status = m_i2c.PageWrite(written, kTransferPageSize, onPage);
        status != FT_OK)
        outcome = Failed(Kind::WriteFailed, status);
    else if (const FtStatus read = m_i2c.BlockRead(readBack); read != FT_OK)
        outcome = Failed(Kind::ReadBackFailed, read);
    else if (!std::equal(written.begin(), written.end(), readBack.begin()))
        outcome = Failed(Kind::VerifyFailed, FT_OK);
    else
        ReportProgress(kProgressBytes);
    // Closes after a failure too, but the close status counts only when nothing failed earlier, so
    // the first failure is the one reported.
    const FtStatus closed = m_i2c.Close();
    if (outcome.Succeeded() && closed != FT_OK)
        outcome = Failed(Kind::WriteFailed, closed);
    return outcome;
}

TransferOutcome TransferSequence::ReadKey() {
    using Kind = TransferOutcome::Kind;
    std::string name;
    TransferOutcome outcome;
    if (const FtStatus status = m_i2c.Open(m_deviceIndex, name); status != FT_OK)
        return Failed(Kind::ReadFailed, status);
    Transferred first{};
    Transferred second{};
    // `before` is the number of bytes done by earlier reads: the first read ends at 50 percent,
    // the second at 100, before the two are compared.
    const auto readOnce = [this](Transferred& bytes, std::size_t before) {
        const FtStatus status = m_i2c.BlockRead(bytes);
        if (status == FT_OK)
            ReportProgress(before + kTransferBytes);
        return status;
    };
    // Two good reads that differ have no failing status of their own, so FT_EEPROM_READ_FAILED
    // stands in for one.
    if (const FtStatus status = readOnce(first, 0); status != FT_OK)
        outcome = Failed(Kind::ReadFailed, status);
    else if (const FtStatus again = readOnce(second, kTransferBytes); again != FT_OK)
        outcome = Failed(Kind::ReadFailed, again);
    else if (first != second)
        outcome = Failed(Kind::ReadFailed, FT_EEPROM_READ_FAILED);
    const FtStatus closed = m_i2c.Close();
    if (outcome.Succeeded() && closed != FT_OK)
        outcome = Failed(Kind::ReadFailed, closed);
    if (!outcome.Succeeded())
        return outcome;
    // Built in a local, with the bytes beyond kTransferBytes as EmptyImage leaves them. m_image is
    // replaced only after the check, so a refused read leaves it as it was.
    DataKeyImage read = EmptyImage();
    std::copy(first.begin(), first.end(), read.begin());
    if (const ImageFault fault = CheckRead(read); fault.Found())
        return {Kind::ImageRefused, FT_OK, fault};
    m_image = read;
    return outcome;
}

ImageFault TransferSequence::CheckRead(const DataKeyImage& image) const {
    if (!m_projectClock)
        return {};
    return CheckImage(image, m_projectClock->code);
}

std::string TransferSequence::OutcomeMessage() const {
    using Kind = TransferOutcome::Kind;
    switch (m_outcome.kind) {
        case Kind::Success:
            return Text(m_settings.mode == TransferMode::Write ? "9" : "10");
        case Kind::WriteFailed:
            return Text("18");
        case Kind::VerifyFailed:
            return Text("19");
        case Kind::ReadBackFailed:
            return Text("100");
        case Kind::ReadFailed:
            return Text("20");
        case Kind::ImageRefused: {
            // The dereference holds because ReadKey returns ImageRefused only when CheckRead had a
            // project clock, and nothing resets m_projectClock.
            const ProjectClock& clock = *m_projectClock;
            return ImageFaultText(m_outcome.fault, m_texts,
                                  ClockTypeName(clock.catalogue, m_outcome.fault.keyClock),
                                  clock.name);
        }
    }
    return {};
}

std::string TransferSequence::OutcomeText() const {
    // A failed comparison and a refused image carry FT_OK and so get the message alone, without a
    // status line.
    if (m_outcome.status == FT_OK)
        return OutcomeMessage();
    return FormatText("%s\n(%s)", OutcomeMessage(), CFTc::StatusName(m_outcome.status));
}

// Runs on the dialog's thread while the worker waits. m_busy is cleared only after the message
// call has returned, so the ways of leaving are refused until then.
void TransferSequence::Finish() {
    m_view.SetLamps(kLampKeyPresent);
    m_view.SetStatusLine(OutcomeMessage());
    if (m_outcome.Succeeded()) {
        m_succeeded.store(true);
        m_view.EnableOk();
    } else {
        m_view.SetProgress(0);
        m_view.ShowMessage(OutcomeText(), MessageIcon::Error);
    }
    m_view.EnableStartAndCancel(true);
    m_busy.store(false);
    // m_busy is already false, so a start from the listener would get as far as the join in Start
    // and wait for a worker that is itself waiting for this call to return.
    if (m_finished)
        m_finished();
}

bool TransferSequence::LeaveOk() {
    if (Busy() || !m_succeeded.load())
        return false;
    ResetAdapter(m_library, m_view, m_texts, m_settings.deviceName, m_settings.adapterVariante);
    return true;
}

// The order of the conditions matters: the user is asked only in read mode and after a success.
bool TransferSequence::TakesReadProgram() {
    return m_settings.mode == TransferMode::Read && m_succeeded.load() &&
           m_view.AskYesNo(Text(m_settings.forComparison ? "200" : "23"), MessageIcon::Warning);
}

// `astroListeFlag` is cleared only on the rejecting path. When the program is taken, LeaveOk does
// the reset, so the adapter is reset once either way.
DialogEnd TransferSequence::LeaveCancel(std::uint8_t& astroListeFlag) {
    if (Busy())
        return DialogEnd::Stay;
    if (TakesReadProgram())
        return LeaveOk() ? DialogEnd::Accepted : DialogEnd::Stay;
    ResetAdapter(m_library, m_view, m_texts, m_settings.deviceName, m_settings.adapterVariante);
    astroListeFlag = 0;
    return DialogEnd::Rejected;
}

// Unlike LeaveCancel, a rejecting Escape leaves the adapter's lines as they are.
DialogEnd TransferSequence::LeaveEscape() {
    if (Busy())
        return DialogEnd::Stay;
    if (TakesReadProgram())
        return LeaveOk() ? DialogEnd::Accepted : DialogEnd::Stay;
    return DialogEnd::Rejected;
}

// May be called repeatedly, as a joined thread is no longer joinable. On the dialog's thread
// during a transfer it holds up the very thread that Finish needs, and then returns only if the
// view gives up the pending call.
void TransferSequence::Wait() {
    if (m_worker.joinable())
        m_worker.join();
}

}  // namespace vorlan
