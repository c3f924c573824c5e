// render: a calendar view painted into a PNG by the same code that paints it on screen.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/editor_project.h"
#include "cli/gui_start.h"
#include "views/day_strip.h"
#include "views/hour_dialog.h"
#include "views/week_strip.h"
#include "views/year_strip.h"

namespace vorlan::cli {

namespace {

// Filled by the option parser; the initial values here are the defaults for options that are not
// given.
struct RenderCommand {
    ProjectOptions options;
    std::string view;
    std::string file;
    std::string output;
    int week = 1;
    int day = 0;
    int hour = 0;
    std::string date;
    std::string hide;
    bool whole = false;
};

// Channels 1..4 as digits; anything else is wrong usage.
std::array<bool, kChannels> HiddenChannels(const std::string& digits) {
    // Digits become indices from 0: "24" sets hidden[1] and hidden[3]. An empty string hides
    // nothing and a repeated digit changes nothing. The range test also keeps the index inside the
    // array.
    std::array<bool, kChannels> hidden{};
    for (const char c : digits) {
        if (c < '1' || c > '4')
            throw CliError("--hide takes channel digits 1 to 4, not '" + digits + "'", 2);
        hidden[static_cast<std::size_t>(c - '1')] = true;
    }
    return hidden;
}

// The view's window with its switches set: the one the GUI shows, and the chart inside it.
struct ViewWindow {
    std::unique_ptr<QWidget> widget;
    // Belongs to `widget` and must not be used once that is destroyed.
    StripChart* chart = nullptr;
};

template <class Strip>
ViewWindow StripWindow(std::unique_ptr<Strip> strip, const std::array<bool, kChannels>& hidden) {
    for (int k = 0; k < kChannels; ++k) {
        if (hidden[static_cast<std::size_t>(k)])
            strip->SetChannelShown(k, false);
    }
    // Fetched before the move, because `strip` is null afterwards. The move hands over ownership
    // and leaves the object where it is, so the pointer stays valid.
    StripChart* chart = &strip->Chart();
    return {std::move(strip), chart};
}

ViewWindow MakeView(const RenderCommand& command, EditorProject& project, ViewSelection& selection,
                    const std::array<bool, kChannels>& hidden) {
    ProjectState& state = project.session->state;
    const CVermischtes& texts = project.session->texts;
    if (command.view == "year") {
        auto strip = std::make_unique<YearStrip>(state, selection, texts);
        // The year view alone gets its grid from the editor. It is filled first, and Refresh runs
        // last, once both the grid and the channel switches are set.
        project.editor->FillYearGrid(strip->Grid());
        auto window = StripWindow(std::move(strip), hidden);
        static_cast<YearStrip&>(*window.widget).Refresh();
        return window;
    }
    if (command.view == "week")
        return StripWindow(std::make_unique<WeekStrip>(state, selection, texts), hidden);
    if (command.view == "day")
        return StripWindow(std::make_unique<DayStrip>(state, selection, texts), hidden);
    // The option check admits four views, so "hour" is what remains here. A new view name needs
    // its own branch above, or it would open this dialog.
    auto dialog = std::make_unique<HourDialog>(
        state, texts, DayOfViewWeek(state.bezugsJahr, selection.week, selection.day), command.hour);
    for (int k = 0; k < kChannels; ++k) {
        if (hidden[static_cast<std::size_t>(k)])
            dialog->SetChannelShown(k, false);
    }
    StripChart* chart = &dialog->Chart();
    return {std::move(dialog), chart};
}

QImage ChartImage(const StripChart& chart) {
    const StripGeometry& g = chart.Geometry();
    // The pixels of a new QImage are uninitialised, so PaintChart has to cover the full width and
    // height.
    QImage image(g.Width(), g.Height(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintChart(painter, g, chart.Content());
    return image;
}

// Both limits are allowed values. Status 2 is the one used for wrong usage.
void CheckRange(const char* option, int value, int low, int high) {
    if (value < low || value > high) {
        throw CliError(std::string(option) + " must lie between " + std::to_string(low) + " and " +
                           std::to_string(high),
                       2);
    }
}

// The week and day to show: those that hold --date, which must be a day of the reference
// year, or --week and --day.
ViewSelection SelectionOf(const RenderCommand& command, int year) {
    if (command.date.empty()) {
        // Checked here and not beside --day and --hour, because the number of weeks depends on the
        // reference year, which is known only once the project is open.
        CheckRange("--week", command.week, 1, ViewWeekCount(year));
        return {command.week, command.day};
    }
    const DateTime date = ParseIsoDate(command.date);
    if (!InReferenceYear(date, year)) {
        throw CliError(
            "--date " + command.date + " is no day of the reference year " + std::to_string(year),
            2);
    }
    return SelectionOfDate(date, year);
}

// The week view's seven days, Monday first, and which of them lie in the reference year.
void AddWeekDays(nlohmann::json& out, const ViewSelection& selection, int year) {
    // A week at either end of the year can hold days of the neighbouring year. The two arrays run
    // in parallel: inYear[i] tells whether days[i] lies in the reference year.
    nlohmann::json days = nlohmann::json::array();
    nlohmann::json inYear = nlohmann::json::array();
    for (int day = 0; day < kWeekDays; ++day) {
        const DateTime date = DayOfViewWeek(year, selection.week, day);
        days.push_back(DateJson(date));
        inYear.push_back(InReferenceYear(date, year));
    }
    out["days"] = days;
    out["inYear"] = inYear;
}

void Render(const CliContext& context, const RenderCommand& command) {
    // Checks that need no project come first, so wrong usage is reported before a file is opened.
    CheckRange("--day", command.day, 0, kWeekDays - 1);
    CheckRange("--hour", command.hour, 0, 23);
    const std::array<bool, kChannels> hidden = HiddenChannels(command.hide);

    const auto project = OpenThroughEditor(context, command.options, command.file);
    ProjectState& state = project->session->state;
    const int year = state.bezugsJahr;
    ViewSelection selection = SelectionOf(command, year);
    state.farben = project->session->config.farben;
    // Computes the minute grids in `state` that the view is built on, so it must run before
    // MakeView.
    EvaluateProgram(state, project->editor->Entries(), project->editor->WriteBoxes());

    // Qt needs its application object before a widget is made and until the last one is gone.
    // Declared before `view`, `gui` is destroyed after it.
    const auto gui = StartGui();
    const ViewWindow view = MakeView(command, *project, selection, hidden);
    // With --whole the widget is painted with everything in it; otherwise only the chart is
    // painted, at the size its geometry gives.
    const QImage image = command.whole ? view.widget->grab().toImage() : ChartImage(*view.chart);
    if (!image.save(QString::fromStdString(command.output), "PNG"))
        throw CliError(command.output + ": cannot be written", 1);

    const StripGeometry& g = view.chart->Geometry();
    // The parentheses matter: they make the list of pairs one JSON object, where plain braces may
    // wrap it in an array. The sizes describe the chart even with --whole. "week" is the calendar
    // week, which is computed from the view week and need not equal it.
    nlohmann::json out(
        {{"view", command.view},
         {"width", g.Width()},
         {"height", g.Height()},
         {"columnWidth", g.ColumnWidth()},
         {"stepWidth", g.StepWidth()},
         {"halfRow", g.HalfRow()},
         {"rows", g.Rows()},
         {"columns", g.Columns()},
         {"steps", g.Steps()},
         {"year", year},
         {"week", CalendarWeekOfViewWeek(year, selection.week)},
         {"day", selection.day},
         {"hour", command.hour},
         {"date", command.view == "year"
                      ? nlohmann::json(nullptr)
                      : DateJson(DayOfViewWeek(year, selection.week, selection.day))}});
    if (command.view == "week" && !command.date.empty())
        AddWeekDays(out, selection, year);
    PrintJson(out);
}

}  // namespace

void RegisterRenderCommand(CLI::App& app, CliContext& context) {
    // The callback runs during parsing, after this function has returned. The shared pointer it
    // holds keeps the option values alive, while `context` is captured by reference and must
    // outlive the parse.
    auto command = std::make_shared<RenderCommand>();
    auto* render =
        app.add_subcommand("render", "paint a calendar view of a project into a PNG file");
    render->add_option("VIEW", command->view, "year, week, day or hour")
        ->required()
        ->check(CLI::IsMember({"year", "week", "day", "hour"}));
    render->add_option("FILE", command->file, "project file (.cld)")->required();
    render->add_option("-o", command->output, "PNG file to write")->required();
    auto* week = render->add_option("--week", command->week,
                                    "week 1..52, or 53 in a year that has it (default 1)");
    auto* day =
        render->add_option("--day", command->day, "day of the week, 0 = Monday .. 6 (default 0)");
    render->add_option("--hour", command->hour, "hour 0..23 (default 0)");
    auto* date =
        render->add_option("--date", command->date,
                           "YYYY-MM-DD: the week and day that hold this day of the reference year");
    // --date already fixes both week and day, so giving it together with either is a usage error.
    date->excludes(week)->excludes(day);
    render->add_option("--hide", command->hide, "channels switched off, e.g. 24");
    render->add_flag("--whole", command->whole,
                     "the whole view with titles, switches and legend instead of the chart");
    AddProjectOptions(*render, command->options);
    AddDailyAstroOption(*render, command->options);
    render->callback([&context, command] { Render(context, *command); });
}

}  // namespace vorlan::cli
