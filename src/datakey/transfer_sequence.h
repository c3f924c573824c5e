#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "datakey/adapter_library.h"
#include "datakey/i2c_memory.h"
#include "datakey/image_check.h"
#include "datakey/image_layout.h"
#include "datakey/transfer_view.h"
#include "datakey/usb_adapter.h"
#include "resources/texts.h"

namespace vorlan {

enum class TransferMode { Read = 1, Write = 2 };

// The clock type of the project a key is read into, and the catalogue that names clock types.
struct ProjectClock {
    std::uint16_t code = 0;
    std::string name;
    CUhrenList catalogue;
};

struct TransferSettings {
    TransferMode mode = TransferMode::Read;
    // The adapter's device name (CONFIG.INI DBS/NAME).
    std::string deviceName;
    // The project's clock uses the second adapter kind.
    bool adapterVariante = false;
    // Read mode: the key is read to be compared with the project, not taken into it.
    bool forComparison = false;
};

// How a transfer ended, with the first failing status or the fault of the image read.
struct TransferOutcome {
    // ReadBackFailed: the key was written, but reading it back to compare failed, so it may
    // hold part of a program.
    enum class Kind {
        Success,
        WriteFailed,
        VerifyFailed,
        ReadBackFailed,
        ReadFailed,
        ImageRefused
    };
    Kind kind = Kind::Success;
    FtStatus status = FT_OK;
    ImageFault fault;

    bool Succeeded() const { return kind == Kind::Success; }
};

// How the dialog ends when the user leaves it one way or another.
enum class DialogEnd { Stay, Accepted, Rejected };

// The transfer dialog without its widgets: finds the adapter and checks the key when the
// dialog opens, runs one read or write on a worker thread that reports its progress, and
// resets the adapter's lines when the dialog is left.
//
// Every failure is reported. The worker keeps the first failing status of open, transfer and
// close; a write is verified by reading the key back and comparing, and a read is read twice
// and compared, so that a noisy line cannot slip a changed byte into the project, and then
// checked against the project's clock type and the image's checksums. The worker announces
// the end itself, on the dialog's thread, as soon as it is done: success only after one; after
// a failure the dialog shows the failure and its OK button stays disabled, so a failed read is
// never imported.
//
// The worker and the dialog share the image, the I2C object and three flags, all atomic: the
// busy flag is set before the worker starts and cleared once its outcome has been shown (the
// worker waits for that), the running flag likewise and cleared by the worker as its last
// step. Every way of leaving, as well as a second start, is refused while the busy flag is set,
// so no outcome goes unseen and only one transfer runs at a time; a start or the destructor
// joins a worker that is about to end, so the object outlives its worker.
class TransferSequence {
  public:
    TransferSequence(AdapterLibrary& library, TransferView& view, const CVermischtes& texts,
                     TransferSettings settings);
    ~TransferSequence();
    TransferSequence(const TransferSequence&) = delete;
    TransferSequence& operator=(const TransferSequence&) = delete;

    // The picture of the dialog, in the PIC folder.
    static const char* PictureFile(TransferMode mode, bool adapterVariante);
    // The picture of a read for a comparison with the project.
    static const char* ComparisonPictureFile(bool adapterVariante);

    // Read mode: the image read is checked against this clock type before the read is
    // announced. Without it the image is taken as read (the command line checks on its own).
    void CheckReadsAgainst(ProjectClock clock) { m_projectClock = std::move(clock); }

    // Finds the adapter and checks that a key answers. False when the dialog is to end with
    // cancel; the user has been told why.
    bool Initialise();
    // The status behind a failed initialisation: FT_DEVICE_NOT_FOUND for a missing adapter,
    // FT_DEVICE_NOT_OPENED for one whose name cannot be read, the status of the failed open or
    // probe; FT_OK otherwise (also for an adapter name carried twice).
    FtStatus InitialisationStatus() const { return m_initialisationStatus; }

    // Button 1. Ignored (false) while a transfer runs or in the other mode.
    bool StartWrite(const DataKeyImage& image);
    bool StartRead();

    // Leaving the dialog; refused while a transfer runs or its outcome is being shown (and OK
    // also before a successful one). OK and cancel reset the adapter's lines; cancel also
    // clears `astroListeFlag`. Cancel and Escape after a successful read ask first whether to
    // take the program read over: Yes ends as OK does.
    bool LeaveOk();
    DialogEnd LeaveCancel(std::uint8_t& astroListeFlag);
    DialogEnd LeaveEscape();

    // Waits until the worker has ended.
    void Wait();
    // Called on the dialog's thread each time a transfer has ended and its outcome has been
    // shown: the write log and the count of a run of writes follow it. It must not start a
    // transfer itself, since the worker that announced the end is still ending.
    void SetFinishedListener(std::function<void()> listener) { m_finished = std::move(listener); }

    // From the start of a transfer until its outcome has been shown.
    bool Busy() const { return m_busy.load(); }
    bool Running() const { return m_running.load(); }
    bool Done() const { return m_done.load(); }
    // Valid once Done().
    const TransferOutcome& Outcome() const { return m_outcome; }
    // The text that announces the outcome: DBS key 9 or 10 after success; key 18 (write
    // failed), 19 (the key holds other data than written), 100 (written, but the read-back
    // failed) or 20 (read failed), or the fault of the image read, after a failure.
    std::string OutcomeMessage() const;
    // The same, with the name of the failing status on a second line where there is one.
    std::string OutcomeText() const;
    // The image read from the key (read mode, after success) or the one written.
    const DataKeyImage& Image() const { return m_image; }
    std::uint32_t DeviceIndex() const { return m_deviceIndex; }

  private:
    bool Start(const char* statusKey);
    void Work();
    TransferOutcome WriteKey();
    TransferOutcome ReadKey();
    ImageFault CheckRead(const DataKeyImage& image) const;
    // Worker: the bytes transferred so far, of a write and its read-back or of two reads.
    void ReportProgress(std::size_t bytes);
    void Finish();
    // Cancel or Escape after a successful read: true when the user takes the program read (or,
    // read for a comparison, compares it).
    bool TakesReadProgram();
    std::string Text(const char* key) const;

    AdapterLibrary& m_library;
    TransferView& m_view;
    const CVermischtes& m_texts;
    const TransferSettings m_settings;
    const std::uint8_t m_chipSelect;
    std::optional<ProjectClock> m_projectClock;
    CI2c m_i2c;
    CFTc m_pins;

    std::uint32_t m_deviceIndex = 0;
    FtStatus m_initialisationStatus = FT_OK;
    DataKeyImage m_image;
    TransferOutcome m_outcome;
    int m_reportedPercent = 0;  // worker only
    std::function<void()> m_finished;

    std::atomic<bool> m_busy = false;
    std::atomic<bool> m_succeeded = false;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_done = false;
    std::thread m_worker;
};

}  // namespace vorlan
