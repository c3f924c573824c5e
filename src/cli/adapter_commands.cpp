// key write / key read: the data key through the USB adapter (or the simulated one), with the
// transfer sequence the GUI runs.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "cli/commands.h"
#include "cli/key_support.h"
#include "datakey/adapter_factory/adapter_factory.h"
#include "datakey/transfer_sequence.h"
#include "datakey/write_log.h"
#include "resources/configuration.h"

namespace vorlan::cli {

namespace {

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
    void ShowMessage(const std::string& text, MessageIcon) override {
        std::lock_guard lock(m_mutex);
        m_messages.push_back(text);
    }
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
    void RunOnViewThread(const std::function<void()>& call) override { call(); }
    void PostToViewThread(std::function<void()> call) override { call(); }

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
    std::replace(message.begin(), message.end(), '\n', ' ');
    if (status == FT_OK)
        return message;
    std::string detail;
    library.GetErrorText("EN", status, detail);
    return message + " (" + CFTc::StatusName(status) + ": " + detail + ")";
}

// Runs one transfer as the transfer dialog does; throws CliError with the program's message on
// any failure. `image` is written, or receives what was read.
void Transfer(TransferMode mode, const AdapterOptions& options, const CliContext& context,
              DataKeyImage& image) {
    const Installation installation(context);
    const std::string deviceName = options.device.empty()
                                       ? LoadConfiguration(installation.folders).deviceName
                                       : options.device;
    const _uhrdata* clock = nullptr;
    if (!options.clock.empty())
        clock = &Clock(installation, options.clock);
    else if (mode == TransferMode::Write)
        clock = ClockOfCode(installation, ImageClockCode(image));

    std::string error;
    const std::unique_ptr<AdapterLibrary> library = CreateAdapterLibrary(
        options.adapter.empty() ? AdapterChoiceFromEnvironment() : options.adapter, deviceName,
        error);
    if (!library)
        throw CliError(error, 2);

    CliTransferView view;
    TransferSequence sequence(*library, view, installation.texts,
                              {mode, deviceName, clock != nullptr && clock->adapterVariante != 0});
    if (!sequence.Initialise())
        throw CliError(FailureLine(view.LastMessage(), sequence.InitialisationStatus(), *library));
    if (mode == TransferMode::Write)
        sequence.StartWrite(image);
    else
        sequence.StartRead();
    sequence.Wait();
    const TransferOutcome& outcome = sequence.Outcome();
    if (mode == TransferMode::Write && !options.log.empty()) {
        const WriteLogEntry entry{
            WriteLogTime(),
            std::filesystem::absolute(options.image).lexically_normal().string(),
            clock != nullptr ? clock->name : ClockTypeName({}, ImageClockCode(image)),
            1,
            outcome.Succeeded() ? installation.texts.GetString("PROTOKOLL", "2")
                                : FailureLine(sequence.OutcomeMessage(), outcome.status, *library),
            ImageChecksum(image)};
        if (!AppendWriteLog(options.log, installation.texts.GetString("PROTOKOLL", "1"), entry,
                            &error))
            throw CliError(options.log + ": " + error);
    }
    if (!outcome.Succeeded())
        throw CliError(FailureLine(sequence.OutcomeMessage(), outcome.status, *library));
    sequence.LeaveOk();
    image = sequence.Image();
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
    CLI::App* key = app.get_subcommand("key");

    auto write = std::make_shared<AdapterOptions>();
    auto* writeCommand =
        key->add_subcommand("write", "write an image to the key, then read it back and compare");
    writeCommand->add_option("IMAGE", write->image, "key image")->required();
    writeCommand->add_option("--log", write->log,
                             "append a line for the write to this CSV write log");
    AddAdapterOptions(*writeCommand, *write);
    writeCommand->callback([write, &context] {
        DataKeyImage image = ReadImage(write->image);
        Transfer(TransferMode::Write, *write, context, image);
        PrintJson({{"written", kTransferBytes}, {"verified", true}});
    });

    auto read = std::make_shared<AdapterOptions>();
    auto* readCommand = key->add_subcommand("read", "read the key into an image file");
    readCommand->add_option("-o", read->image, "image file to write")->required();
    AddAdapterOptions(*readCommand, *read);
    readCommand->callback([read, &context] {
        DataKeyImage image = EmptyImage();
        Transfer(TransferMode::Read, *read, context, image);
        WriteImage(read->image, image);
    });
}

}  // namespace vorlan::cli
