// vorlan-cli: the program's own logic for scripts, installers and tests, without a screen.

#include <exception>
#include <iostream>

#include "cli/commands.h"
#include "resources/terminal_text.h"

int main(int argc, char** argv) {
    using namespace vorlan::cli;
    CLI::App app{"vorlan-cli: switching programs of digital time switches without a screen"};
    app.require_subcommand(1);
    CliContext context;
    app.add_option("--data", context.dataDir, "program folder holding INI/, CKG/, ...");

    RegisterCalendarCommands(app, context);
    RegisterAstroCommands(app, context);
    RegisterProjectCommands(app, context);
    RegisterCopyChannelCommand(app, context);
    RegisterKeyCommands(app, context);
    RegisterEvaluateCommands(app, context);
    RegisterAdapterCommands(app, context);
    RegisterKeyCompareCommand(app, context);
    RegisterRenderCommand(app, context);
    RegisterReportCommand(app, context);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vorlan-cli: " << vorlan::TerminalSafe(error.what()) << '\n';
        return 2;
    } catch (const CliError& error) {
        // Messages carry names and texts from files: one line, nothing a terminal acts on.
        std::cerr << "vorlan-cli: " << vorlan::TerminalSafe(error.what()) << '\n';
        return error.ExitStatus();
    } catch (const std::exception& error) {
        // Whatever else goes wrong (a file system refusing a name, memory) is reported, not
        // left to abort the program.
        std::cerr << "vorlan-cli: " << vorlan::TerminalSafe(error.what()) << '\n';
        return 1;
    }
    return 0;
}
