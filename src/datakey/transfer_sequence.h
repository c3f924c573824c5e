#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "datakey/adapter_library.h"
#include "datakey/i2c_memory.h"
#include "datakey/image_layout.h"
#include "datakey/transfer_view.h"
#include "datakey/usb_adapter.h"
#include "resources/texts.h"

namespace vorlan {

enum class TransferMode { Read = 1, Write = 2 };

struct TransferSettings {
    TransferMode mode = TransferMode::Read;
    // The adapter's device name (CONFIG.INI DBS/NAME).
    std::string deviceName;
    // The project's clock uses the second adapter kind.
    bool adapterVariante = false;
};

// How a transfer ended, with the first failing status.
struct TransferOutcome {
    enum class Kind { Success, WriteFailed, VerifyFailed, ReadFailed };
    Kind kind = Kind::Success;
    FtStatus status = FT_OK;

    bool Succeeded() const { return kind == Kind::Success; }
};

// The transfer dialog without its widgets: finds the adapter and checks the key when the
// dialog opens, runs one read or write on a worker thread, drives the progress display from
// the dialog's timer and resets the adapter's lines when the dialog is left.
//
// Every failure is reported. The worker keeps the first failing status of open, transfer and
// close; a write is verified by reading the key back and comparing, and a read is read twice
// and compared, so that a noisy line cannot slip a changed byte into the project. The end of a
// transfer announces success only after one; after a failure the dialog shows the failure and
// its OK button stays disabled, so a failed read is never imported.
//
// The worker and the dialog share the image, the I2C object and two flags. The flags are
// atomic; the running flag is set before the worker starts and cleared by it as its last step,
// and every way of leaving, as well as a second start, is refused while it is set, so the
// object outlives its worker and only one worker runs at a time.
class TransferSequence {
  public:
    TransferSequence(AdapterLibrary& library, TransferView& view, const CVermischtes& texts,
                     TransferSettings settings);
    ~TransferSequence();
    TransferSequence(const TransferSequence&) = delete;
    TransferSequence& operator=(const TransferSequence&) = delete;

    // The picture of the dialog, in the PIC folder.
    static const char* PictureFile(TransferMode mode, bool adapterVariante);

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

    // The dialog's 100 ms timer.
    void OnTick();

    // Leaving the dialog; false while a transfer runs (and OK also before a successful one).
    // OK and cancel reset the adapter's lines; cancel also clears `astroListeFlag`.
    bool LeaveOk();
    bool LeaveCancel(std::uint8_t& astroListeFlag);
    bool LeaveEscape();

    // Waits until the worker has ended (the command line does not run a timer).
    void Wait();

    bool Running() const { return m_running.load(); }
    bool Done() const { return m_done.load(); }
    // Valid once Done().
    const TransferOutcome& Outcome() const { return m_outcome; }
    // The text that announces the outcome: DBS key 9 or 10 after success; key 18 (write
    // failed), 19 (the key holds other data than written) or 20 (read failed) after a failure.
    std::string OutcomeMessage() const;
    // The same, followed by the name of the failing status where there is one.
    std::string OutcomeText() const;
    // The image read from the key (read mode, after success) or the one written.
    const DataKeyImage& Image() const { return m_image; }
    std::uint32_t DeviceIndex() const { return m_deviceIndex; }

  private:
    bool Start(const char* statusKey);
    void Work();
    TransferOutcome WriteKey();
    TransferOutcome ReadKey();
    void Finish();
    std::string Text(const char* key) const;

    AdapterLibrary& m_library;
    TransferView& m_view;
    const CVermischtes& m_texts;
    const TransferSettings m_settings;
    const std::uint8_t m_chipSelect;
    CI2c m_i2c;
    CFTc m_pins;

    std::uint32_t m_deviceIndex = 0;
    FtStatus m_initialisationStatus = FT_OK;
    DataKeyImage m_image;
    TransferOutcome m_outcome;
    int m_tickCount = 0;
    bool m_busy = false;
    bool m_succeeded = false;

    std::atomic<bool> m_running = false;
    std::atomic<bool> m_done = false;
    std::thread m_worker;
};

}  // namespace vorlan
