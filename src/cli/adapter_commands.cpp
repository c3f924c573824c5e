// key write / key read: the data key through the USB adapter (or the simulated one), with the
// transfer sequence the GUI runs; adapter check: the chain from USB to the key, step by step.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "cli/cli_port.h"
#include "cli/commands.h"
#include "cli/key_support.h"
#include "datakey/adapter_diagnosis.h"
#include "datakey/adapter_factory/adapter_factory.h"
#include "datakey/transfer_sequence.h"
#include "datakey/write_log.h"
#include "resources/configuration.h"

namespace vorlan::cli {

namespace {

// The write, read and check commands each own one of these, filled by the argument parser. An
// empty string means the option was not given, and the default is chosen later, in OpenLibrary or
// Transfer. The image is the source of a write and the destination of a read; check registers
// neither an image nor a log.
struct AdapterOptions {
    std::string image;
    std::string adapter;
    std::string device;
    std::string clock;
    std::string log;  // key write: the write log to append to
};

// The transfer dialog of the command line: it shows nothing while the transfer runs and keeps
// the messages, the last of which explains a failure. The worker's calls run on the worker.
class CliTransferView : public TransferView {
  public:
    // The lock is needed because the transfer's worker adds messages while the command's own
    // thread may read them through LastMessage.
    void ShowMessage(const std::string& text, MessageIcon) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
    }
    // The question is kept like a message, so it can become the explanation of a failure that
    // follows from the "no". Don't take the lock here: ShowMessage takes it, and locking a
    // std::mutex twice on one thread is undefined and typically hangs.
    bool AskYesNo(const std::string& text, MessageIcon icon) override {
        ShowMessage(text, icon);
        return false;
    }
    void Beep() override {}
    void SetStartButtonText(const std::string&) override {}
    void SetStatusLine(const std::string&) override {}
    void SetLamps(int) override {}
    void SetProgress(int) override {}
    void EnableStartAndCancel(bool) override {}
    void EnableOk() override {}
    // There is no view thread and no event loop here, so both functions run the call at once on
    // the calling thread. PostToViewThread therefore returns after the call has finished, not
    // before it as a queue would.
    void RunOnViewThread(const std::function<void()>& call) override { call(); }
    void PostToViewThread(std::function<void()> call) override { call(); }

    // Returns a copy made under the lock, because a reference could dangle as soon as the worker
    // adds another message. With no messages the result is an empty string, since back() on an
    // empty vector is undefined.
    std::string LastMessage() const {
        std::lock_guard lock(m_mutex);
        return m_messages.empty() ? std::string() : m_messages.back();
    }

  private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

// One line: the program's message, then the adapter's status and what the library knows.
std::string FailureLine(std::string message, FtStatus status, AdapterLibrary& library) {
    // The program's texts may span several lines, but an error is printed as one: "Write\nfailed"
    // becomes "Write failed", followed by the status name and the library's text in brackets.
    std::replace(message.begin(), message.end(), '\n', ' ');
    // A step can fail although the last library status is good; then the status would add nothing
    // and the message stands alone.
    if (status == FT_OK)
        return message;
    std::string detail;
    library.GetErrorText("EN", status, detail);
    return message + " (" + CFTc::StatusName(status) + ": " + detail + ")";
}

// The adapter's device name and the library of the adapter choice; throws CliError when the
// choice is not understood.
std::unique_ptr<AdapterLibrary> OpenLibrary(const AdapterOptions& options,
                                            const Installation& installation,
                                            std::string& deviceName) {
    // The device name is settled first because CreateAdapterLibrary takes it, and it goes back to
    // the caller, which passes the same name to the transfer or the diagnosis. The configuration
    // is loaded only when --device is absent.
    deviceName = options.device.empty() ? LoadConfiguration(installation.folders).deviceName
                                        : options.device;
    std::string error;
    std::unique_ptr<AdapterLibrary> library = CreateAdapterLibrary(
        options.adapter.empty() ? AdapterChoiceFromEnvironment() : options.adapter, deviceName,
        error);
    // An adapter choice that gives no library counts as wrong usage, hence status 2 rather than
    // the 1 of a failed transfer.
    if (!library)
        throw CliError(error, 2);
    return library;
}

// Runs one transfer as the transfer dialog does; throws CliError with the program's message on
// any failure. `image` is written, or receives what was read.
void Transfer(TransferMode mode, const AdapterOptions& options, const CliContext& context,
              DataKeyImage& image) {
    const Installation installation(context);
    // Null means that no clock type is known, and the transfer then uses the standard adapter
    // kind. That is the case for a read without --clock, where there is no image yet to take a
    // type from.
    const _uhrdata* clock = nullptr;
    // An explicit --clock wins over the clock type stored in the image, also when writing.
    if (!options.clock.empty())
        clock = &Clock(installation, options.clock);
    else if (mode == TransferMode::Write)
        clock = ClockOfCode(installation, ImageClockCode(image));
    std::string deviceName;
    const std::unique_ptr<AdapterLibrary> library = OpenLibrary(options, installation, deviceName);

    CliTransferView view;
    // The sequence is given references to the library and the view, so it is declared after both:
    // locals are destroyed in reverse order, and the sequence goes first.
    TransferSequence sequence(*library, view, installation.texts,
                              {mode, deviceName, clock != nullptr && clock->adapterVariante != 0});
    // No transfer has run at this point, so the reason comes from the view's last message and the
    // initialisation status, not from an outcome. This exit lies before the log step, so no log
    // line is added.
    if (!sequence.Initialise())
        throw CliError(FailureLine(view.LastMessage(), sequence.InitialisationStatus(), *library));
    if (mode == TransferMode::Write)
        sequence.StartWrite(image);
    else
        sequence.StartRead();
    // Start hands the work to the worker. The outcome, its message and the image may be read only
    // after Wait has returned.
    sequence.Wait();
    const TransferOutcome& outcome = sequence.Outcome();
    // The log comes before the check for success, so that a transfer that started and failed gets
    // its line too, with the failure text in place of the success text.
    if (mode == TransferMode::Write && !options.log.empty()) {
        // The path is made absolute and normalised so that a line still names the right file when
        // the log is read from another folder: "a/../key.bin" under /work is logged as
        // /work/key.bin. Without a known clock, the name is derived from the image's code with an
        // empty catalogue.
        const WriteLogEntry entry{
            WriteLogTime(),
            std::filesystem::absolute(options.image).lexically_normal().string(),
            clock != nullptr ? clock->name : ClockTypeName({}, ImageClockCode(image)),
            1,
            outcome.Succeeded() ? installation.texts.GetString("PROTOKOLL", "2")
                                : FailureLine(sequence.OutcomeMessage(), outcome.status, *library),
            ImageChecksum(image)};
        std::string error;
        if (!AppendWriteLog(options.log, installation.texts.GetString("PROTOKOLL", "1"), entry,
                            &error))
            throw CliError(options.log + ": " + error);
    }
    if (!outcome.Succeeded())
        throw CliError(FailureLine(sequence.OutcomeMessage(), outcome.status, *library));
    sequence.LeaveOk();
    // Reached only after success. A failed transfer has thrown by now and leaves the caller's
    // image as it was.
    image = sequence.Image();
}

// adapter check: each step with what it found and, when it failed, what to do; as JSON with
// --json. Fails (status 1) unless a key answers.
void CheckAdapter(const AdapterOptions& options, bool json, bool writeTest,
                  const CliContext& context) {
    const Installation installation(context);
    std::string deviceName;
    const std::unique_ptr<AdapterLibrary> library = OpenLibrary(options, installation, deviceName);
    // Here --clock decides nothing but the adapter kind; without it the standard kind is checked.
    const bool adapterVariante =
        !options.clock.empty() && Clock(installation, options.clock).adapterVariante != 0;
    CliPort port;
    // All steps run before anything is printed, so the JSON form is one complete document even
    // when a step fails.
    const AdapterDiagnosis diagnosis =
        DiagnoseAdapter(*library, port, installation.texts, deviceName, adapterVariante, writeTest);
    const CVermischtes& texts = installation.texts;
    if (json) {
        nlohmann::json steps = nlohmann::json::array();
        for (const DiagnosisFinding& finding : diagnosis.steps) {
            // The enum value is used as the index, so the table of ids must keep the order of the
            // step enum.
            steps.push_back({{"step", kDiagnosisStepIds[static_cast<std::size_t>(finding.step)]},
                             {"ok", finding.ok},
                             {"found", finding.found},
                             {"advice", finding.advice}});
        }
        PrintJson({{"steps", steps}, {"ok", diagnosis.Ok()}});
    } else {
        for (const DiagnosisFinding& finding : diagnosis.steps) {
            std::printf("[%s] %s: %s\n",
                        texts.GetString("USBCHECK", finding.ok ? "33" : "34").c_str(),
                        DiagnosisStepTitle(texts, finding.step).c_str(), finding.found.c_str());
            if (!finding.advice.empty())
                std::printf("    %s\n", finding.advice.c_str());
        }
    }
    // Thrown after the findings are printed, so the user gets the full list and the failing
    // status, with the first broken step as the error.
    if (const DiagnosisFinding* failed = diagnosis.FirstFailure())
        throw CliError(DiagnosisStepTitle(texts, failed->step) + ": " + failed->found);
}

void AddAdapterOptions(CLI::App& command, AdapterOptions& options) {
    command.add_option("--adapter", options.adapter,
                       "usb or sim:PATH[,FAULT...] (default: $VORLAN_ADAPTER, else usb)");
    command.add_option("--device", options.device,
                       "the adapter's device name (default: DBS/NAME of CONFIG.INI)");
    command.add_option("--clock", options.clock,
                       "clock type whose adapter kind to use (default: the image's clock type "
                       "when writing, else the standard adapter)");
}

}  // namespace

void RegisterAdapterCommands(CLI::App& app, CliContext& context) {
    // CLI11 throws here when the key command does not exist yet.
    CLI::App* key = app.get_subcommand("key");

    // Parsing happens after this function has returned. The options therefore live in a shared
    // pointer, which the callback captures by value to keep them alive; the context is captured by
    // reference and must outlive the app.
    auto write = std::make_shared<AdapterOptions>();
    auto* writeCommand =
        key->add_subcommand("write", "write an image to the key, then read it back and compare");
    writeCommand->add_option("IMAGE", write->image, "key image")->required();
    writeCommand->add_option("--log", write->log,
                             "append a line for the write to this CSV write log");
    AddAdapterOptions(*writeCommand, *write);
    writeCommand->callback([write, &context] {
        // The image is read before the adapter is opened, so an unreadable file stops the command
        // before the key is touched.
        DataKeyImage image = ReadImage(write->image);
        Transfer(TransferMode::Write, *write, context, image);
        // Both values are constants because Transfer throws on any failure; getting here is the
        // proof of success.
        PrintJson({{"written", kTransferBytes}, {"verified", true}});
    });

    CLI::App* adapter = app.add_subcommand("adapter", "the USB adapter");
    // Exactly one subcommand is required, so "adapter" alone is a usage error.
    adapter->require_subcommand(1);
    auto check = std::make_shared<AdapterOptions>();
    auto json = std::make_shared<bool>(false);
    auto* checkCommand = adapter->add_subcommand(
        "check", "check the chain from USB to the key and say what to do where it breaks");
    AddAdapterOptions(*checkCommand, *check);
    auto writeTest = std::make_shared<bool>(false);
    checkCommand->add_flag("--json", *json, "print the findings as JSON");
    checkCommand->add_flag("--write-test", *writeTest,
                           "also read the key, write the same bytes back and read them again");
    checkCommand->callback(
        [check, json, writeTest, &context] { CheckAdapter(*check, *json, *writeTest, context); });

    auto read = std::make_shared<AdapterOptions>();
    auto* readCommand = key->add_subcommand("read", "read the key into an image file");
    readCommand->add_option("-o", read->image, "image file to write")->required();
    AddAdapterOptions(*readCommand, *read);
    readCommand->callback([read, &context] {
        // The file is written after Transfer has returned, so a failed read leaves an existing
        // file untouched.
        DataKeyImage image = EmptyImage();
        Transfer(TransferMode::Read, *read, context, image);
        WriteImage(read->image, image);
    });
}

}  // namespace vorlan::cli
