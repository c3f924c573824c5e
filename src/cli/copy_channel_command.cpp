// project copy-channel: the program of one channel onto another, or two channels swapped, as
// "Kanal kopieren…" does it, saved as a new project file.

#include <memory>

#include "cli/commands.h"
#include "cli/editor_project.h"
#include "models/channel_copy.h"
#include "project/project_file_save.h"

namespace vorlan::cli {

namespace {

// The channels are kept as the user counts them, from 1. Both options are required, so the 0 never
// reaches the copy.
struct CopyChannelCommand {
    ProjectOptions options;
    std::string file;
    int from = 0;
    int to = 0;
    bool swap = false;
    std::string output;
};

void CopyChannelOf(const CliContext& context, const CopyChannelCommand& command) {
    const auto opened = OpenThroughEditor(context, command.options, command.file);
    // The editor and the state used below are references into the opened project, which must stay
    // alive until the result is printed.
    CClockEditor& editor = *opened->editor;
    const int channels = editor.Channels();
    // The clock type sets the upper limit, so this check has to wait until the project is open.
    // With a two-channel clock, --to 3 is refused although the parser accepts it.
    for (const int channel : {command.from, command.to}) {
        if (channel < 1 || channel > channels) {
            throw CliError("--from and --to must name channels 1 to " + std::to_string(channels) +
                               " of clock type '" + opened->session->state.uhrTypName + "'",
                           2);
        }
    }
    if (command.from == command.to)
        throw CliError("--from and --to must name two different channels", 2);
    // The editor counts channels from 0, so --from 1 --to 3 is passed on as 0 and 2. On refusal,
    // the reason lies in the editor's port, not in the one created below for saving.
    if (!CopyChannel(editor, {command.from - 1, command.to - 1, command.swap}))
        opened->port.messages.Refuse("the channel cannot be copied");

    const std::string path = AbsolutePath(command.output);
    const ProjectState& state = opened->session->state;
    // A fresh port keeps earlier messages from the editor out of it, so a refused save is
    // explained by its own message.
    CliPort port;
    if (!WriteProjectFile(path, state, editor.Entries(), opened->session->texts, port))
        port.Refuse(path + ": cannot be written");
    PrintJson(
        {{"file", path}, {"entries", editor.Entries().size()}, {"places", state.belegtePlaetze}});
}

}  // namespace

void RegisterCopyChannelCommand(CLI::App& app, CliContext& context) {
    auto command = std::make_shared<CopyChannelCommand>();
    auto* copy = app.get_subcommand("project")->add_subcommand(
        "copy-channel",
        "copy every entry of one channel onto another, or swap two channels, into a new file");
    copy->add_option("FILE", command->file, "project file (.cld)")->required();
    copy->add_option("--from", command->from, "the channel copied, 1..4")->required();
    copy->add_option("--to", command->to, "the channel it is copied onto, 1..4")->required();
    copy->add_flag("--swap", command->swap, "exchange the entries of the two channels");
    copy->add_option("-o", command->output, "project file to write")->required();
    AddProjectOptions(*copy, command->options);
    copy->callback([&context, command] { CopyChannelOf(context, *command); });
}

}  // namespace vorlan::cli
