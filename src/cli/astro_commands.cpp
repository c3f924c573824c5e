/*
 * Adds the subcommands sun and catalogue to the command line. Registration binds the options to a
 * shared object and stores callbacks; the work starts when CLI11 has parsed the arguments and runs
 * the callback of the chosen subcommand. One path turns a location, a date and an offset into sun
 * and switching times, the other turns the clock catalogue of the data folder into a JSON array.
 * Both end in a single JSON document on standard output.
 */
#include <memory>

#include "cli/commands.h"
#include "project/clock_catalogue.h"
#include "resources/ini_file.h"
#include "timecalc/astro.h"

namespace vorlan::cli {

namespace {

struct SunOptions {
    ProjectOptions location;  // only the location options are offered
    std::string date;
    int offset = 0;
};

// The offset dialog allows no more than an hour and a half either way.
constexpr int kMaxOffset = 90;

void PrintSunTimes(const SunOptions& options) {
    const DateTime date = ParseIsoDate(options.date);
    // Both limits are allowed: 90 passes, 91 ends the command with status 2.
    if (options.offset < -kMaxOffset || options.offset > kMaxOffset) {
        throw CliError("--offset must lie in -90..90", 2);
    }
    const GeoPosition place = ToGeoPosition(CommandLocation(options.location));
    const CAstroStuff astro;
    // The flag selects the event, false for sunrise and true for sunset; each result holds the sun
    // time and the switching time.
    const SunTimes sunrise = astro.SunTime(false, date, options.offset, place);
    const SunTimes sunset = astro.SunTime(true, date, options.offset, place);
    PrintJson({{"sunrise", TimeJson(sunrise.sonnenzeit, "%H:%M:%S")},
               {"sunset", TimeJson(sunset.sonnenzeit, "%H:%M:%S")},
               {"sunriseSwitch", TimeJson(sunrise.schaltzeit, "%H:%M:%S")},
               {"sunsetSwitch", TimeJson(sunset.schaltzeit, "%H:%M:%S")}});
}

void PrintCatalogue(const CliContext& context) {
    const ProgramFolders folders = CliProgramFolders(context);
    const std::string configIni = folders.DataFile("INI/CONFIG.INI");
    const CUhrenList catalogue = ReadClockCatalogue(folders.DataFile("CKG"));
    nlohmann::json clocks = nlohmann::json::array();
    for (const _uhrdata& clock : catalogue.All()) {
        nlohmann::json groupName = nullptr;  // a clock of another group is offered in no list
        if (clock.gruppe == 1 || clock.gruppe == 2) {
            groupName = ReadIniValue(configIni, "MAIN", clock.gruppe == 1 ? "MAN1" : "MAN2");
        }
        // The last two fields are single bits of code: 0x12 gives true for both, 0x10 for cycles
        // alone.
        clocks.push_back({{"name", clock.name},
                          {"group", clock.gruppe},
                          {"groupName", groupName},
                          {"family", clock.familie},
                          {"code", clock.code},
                          {"maxPlaetze", clock.MaxPlaetze()},
                          {"kanalAnzahl", clock.kanalAnzahl},
                          {"adapterVariante", clock.adapterVariante != 0},
                          {"periodeWiederherstellen", clock.periodeWiederherstellen != 0},
                          {"cycles", (clock.code & 0x10) != 0},
                          {"alternativeLayout", (clock.code & 0x2) != 0}});
    }
    PrintJson({{"clocks", clocks}});
}

}  // namespace

void RegisterAstroCommands(CLI::App& app, CliContext& context) {
    // The lambda's copy of the pointer keeps the options alive after this function returns; CLI11
    // writes into them during parsing, which comes later.
    auto sunOptions = std::make_shared<SunOptions>();
    auto* sun = app.add_subcommand("sun", "sunrise and sunset with their switching times");
    sun->add_option("--lat", sunOptions->location.lat, "latitude, e.g. 50:00N");
    sun->add_option("--lon", sunOptions->location.lon, "longitude, e.g. 8:00E");
    sun->add_option("--tz", sunOptions->location.tz, "time zone in whole hours");
    sun->add_option("--location", sunOptions->location.location, "LAT,LON,TZ in one option");
    sun->add_option("--date", sunOptions->date, "YYYY-MM-DD")->required();
    sun->add_option("--offset", sunOptions->offset, "astro offset in minutes, -90..90");
    sun->callback([sunOptions] { PrintSunTimes(*sunOptions); });

    auto* catalogue = app.add_subcommand("catalogue", "the clock types of CKG/");
    // The context is captured by reference, so --data is read as it stands when the callback runs;
    // the context must outlive the parse.
    catalogue->callback([&context] { PrintCatalogue(context); });
}

}  // namespace vorlan::cli
