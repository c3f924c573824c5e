// evaluate: the minute grids of a project, as recalculating the lists fills them.

#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/project_session.h"
#include "evaluation/minute_cell.h"
#include "resources/file_io.h"

namespace vorlan::cli {

namespace {

// CLI11 fills this during parsing and the callback reads it afterwards. An empty grid path means
// that no grid file is written.
struct EvaluateCommand {
    ProjectOptions options;
    std::string file;
    std::string grid;
};

// How many minutes the channel is ON, and how often its state differs from the minute before.
nlohmann::json ChannelJson(const std::vector<std::uint32_t>& grid) {
    int onMinutes = 0;
    int changes = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        onMinutes += cell::IsOn(grid[i]) ? 1 : 0;
        // The first minute has no predecessor, so a channel that starts the year ON counts no
        // change for it. The cells off, on, on, off give onMinutes 2 and changes 2.
        if (i > 0 && cell::IsOn(grid[i]) != cell::IsOn(grid[i - 1]))
            ++changes;
    }
    return {{"onMinutes", onMinutes}, {"changes", changes}};
}

// The four grids, channel 1 first, each cell as 32 bits little-endian.
std::string GridBytes(const ProjectState& state) {
    std::string bytes;
    bytes.reserve(kChannels * state.Minutenraster[0].size() * 4);
    for (const auto& grid : state.Minutenraster) {
        for (const std::uint32_t value : grid) {
            for (int shift = 0; shift < 32; shift += 8) {
                // The shift binds tighter than the mask, so this takes byte shift/8 of the value:
                // 0x00000102 is written as 02 01 00 00.
                bytes.push_back(static_cast<char>(value >> shift & 0xFF));
            }
        }
    }
    return bytes;
}

void Evaluate(const CliContext& context, const EvaluateCommand& command) {
    OpenedProject opened = OpenProject(context, command.options, command.file);
    ProjectState& state = opened.session->state;
    // The grids are read from the state below, so the evaluation has to come first.
    EvaluateProgram(state, opened.entries, opened.session->writeBoxes);
    // The file is written before the JSON is printed, so a failed write leaves standard output
    // without a result.
    if (!command.grid.empty()) {
        std::string error;
        if (!WriteFileReplacing(command.grid, GridBytes(state), &error)) {
            throw CliError(command.grid + ": " + error, 1);
        }
    }
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& grid : state.Minutenraster)
        channels.push_back(ChannelJson(grid));
    PrintJson({{"year", state.bezugsJahr},
               {"minutes", state.minutenImJahr},
               {"places", state.belegtePlaetze},
               {"channels", channels}});
}

}  // namespace

void RegisterEvaluateCommands(CLI::App& app, CliContext& context) {
    // The options bind to fields of this object, and parsing happens after this function has
    // returned. The callback's copy of the pointer keeps the object alive until then; context is
    // captured by reference and has to outlive the parse.
    auto command = std::make_shared<EvaluateCommand>();
    auto* evaluate = app.add_subcommand(
        "evaluate", "compute what every channel does in every minute of the year");
    evaluate->add_option("FILE", command->file, "project file (.cld)")->required();
    evaluate->add_option("--grid", command->grid,
                         "write the four minute grids, 32 bits little-endian per minute");
    AddProjectOptions(*evaluate, command->options);
    AddDailyAstroOption(*evaluate, command->options);
    evaluate->callback([&context, command] { Evaluate(context, *command); });
}

}  // namespace vorlan::cli
