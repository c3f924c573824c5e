// report: the customer report of a project as a PDF file, as the program exports it.

#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/editor_project.h"
#include "cli/gui_start.h"
#include "models/report_contents.h"
#include "resources/user_profile.h"
#include "timecalc/koordinaten.h"
#include "timecalc/location_choice.h"
#include "timecalc/today.h"
#include "views/report_painter.h"

namespace vorlan::cli {

namespace {

struct ReportCommand {
    ProjectOptions options;
    std::string file;
    std::string output;
    int week = 1;
    std::string language;
};

// The text folder of a language: the active texts by default, else those of Deutsch or English.
std::string LanguageFolder(const std::string& iniFolder, const std::string& language) {
    if (language.empty())
        return iniFolder;
    // The option check lets only "de" and "en" through, so anything but "de" means English here.
    // The names are appended directly, so `iniFolder` must end with a separator.
    return iniFolder + (language == "de" ? "Deutsch/" : "English/");
}

void Report(const CliContext& context, const ReportCommand& command) {
    const auto project = OpenThroughEditor(context, command.options, command.file);
    Session& session = *project->session;
    ProjectState& state = session.state;
    // The limit follows from the project's reference year, so the week can be checked only after
    // opening.
    const int weeks = ViewWeekCount(state.bezugsJahr);
    if (command.week < 1 || command.week > weeks)
        throw CliError("--week must lie between 1 and " + std::to_string(weeks), 2);
    state.farben = session.config.farben;
    // The stored location's city, from the coordinates file beside the text tables.
    ReportOccasion occasion{Today(), {}, command.week};
    // A location given on the command line leaves the city empty at this point, since the stored
    // city would not belong to it.
    if (!ParseLocationOptions(command.options)) {
        occasion.city = StoredCityName(LoadKoordinaten(session.texts.FilePath("KOORDINATEN.TXT")),
                                       UserProfile());
    }
    // The order counts. The coordinates file above is looked up under the active text folder; the
    // city name and the steps after it then work with the texts of the chosen language.
    session.texts.SetIniFolder(LanguageFolder(session.config.iniFolder, command.language));
    occasion.city = CityName(session.texts, occasion.city);
    project->editor->SetupColumns();
    // The report draws its strips from the grids computed here, so this precedes
    // MakeReportContents.
    EvaluateProgram(state, project->editor->Entries(), project->editor->WriteBoxes());

    const ReportContents contents = MakeReportContents(*project->editor, occasion);

    const auto gui = StartGui();
    std::string error;
    // Zero pages signals failure, and `error` then holds the reason for the message.
    const int pages = WriteReportPdf(contents, session.texts, state.farben, command.output, &error);
    if (pages == 0)
        throw CliError(command.output + ": cannot be written (" + error + ")", 1);
    PrintJson({{"pages", pages}, {"entries", contents.rows.size()}});
}

}  // namespace

void RegisterReportCommand(CLI::App& app, CliContext& context) {
    auto command = std::make_shared<ReportCommand>();
    auto* report = app.add_subcommand(
        "report", "write the customer report of a project (texts, entries, strips) as a PDF file");
    report->add_option("FILE", command->file, "project file (.cld)")->required();
    report->add_option("-o", command->output, "PDF file to write")->required();
    // The upper limit is not tested by the parser; Report compares the value with the weeks the
    // year really has.
    report->add_option("--week", command->week, "the week shown below the year, 1..52 (default 1)");
    report
        ->add_option("--language", command->language,
                     "de or en (default: the language the program shows)")
        ->check(CLI::IsMember({"de", "en"}));
    AddProjectOptions(*report, command->options);
    report->callback([&context, command] { Report(context, *command); });
}

}  // namespace vorlan::cli
