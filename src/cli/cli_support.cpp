/*
 * Turns option texts into checked values, and values into JSON, for the commands. The coordinate,
 * date and location parsers build on ParseInt, and malformed text leaves as CliError with status
 * 2. Where an option is absent a default takes its place: the stored location, today's date, the
 * current year, the full set of channels or the program folder that is found. The helpers keep no
 * state of their own between calls.
 */
#include <charconv>
#include <iostream>

#include "cli/commands.h"
#include "project/project_file_open.h"
#include "resources/user_profile.h"
#include "timecalc/astro_location.h"
#include "timecalc/location_limits.h"
#include "timecalc/today.h"

namespace vorlan::cli {

namespace {

int ParseInt(std::string_view text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: 12x stops before the end, an empty text gives an error, and
    // so does a value too large for int. A leading minus is accepted, so callers check the sign.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw CliError("invalid " + what + ": '" + std::string(text) + "'", 2);
    }
    return value;
}

// "50:00N" -> degrees, minutes, direction character.
void ParseCoordinate(const std::string& text, const char* directions, int maxDegrees, int& degrees,
                     int& minutes, char& direction, const std::string& what) {
    // At least one minute digit and a direction letter must follow the colon. This also keeps the
    // length below from wrapping: for 50:00N, colon is 2 and 6 - 2 - 2 leaves the two characters
    // 00.
    const auto colon = text.find(':');
    if (colon == std::string::npos || text.size() < colon + 3) {
        throw CliError("invalid " + what + ": '" + text + "' (expected DD:MM and a direction)", 2);
    }
    degrees = ParseInt(std::string_view(text).substr(0, colon), what);
    minutes = ParseInt(std::string_view(text).substr(colon + 1, text.size() - colon - 2), what);
    direction = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (std::string_view(directions).find(direction) == std::string_view::npos || minutes < 0 ||
        minutes > kMaxMinutes || degrees < 0) {
        throw CliError("invalid " + what + ": '" + text + "'", 2);
    }
    if (!CoordinateInRange(degrees, minutes, maxDegrees)) {
        throw CliError(
            "invalid " + what + ": '" + text + "' (at most " + std::to_string(maxDegrees) + ":00)",
            2);
    }
}

}  // namespace

// CLI11 keeps references to these members and fills them while parsing, so options must outlive
// the parse. An absent option leaves its string empty or its optional unset, which the functions
// below test.
void AddProjectOptions(CLI::App& command, ProjectOptions& options) {
    command.add_option("--clock", options.clock, "clock type the program runs as");
    command.add_option("--year", options.year, "reference year (default: this year)");
    command.add_option("--lat", options.lat, "latitude, e.g. 50:00N");
    command.add_option("--lon", options.lon, "longitude, e.g. 8:00E");
    command.add_option("--tz", options.tz, "time zone in whole hours");
    command.add_option("--location", options.location, "LAT,LON,TZ in one option");
    command.add_option("--ref-date", options.refDate, "astro reference date YYYY-MM-DD");
    command.add_option("--channels", options.channels, "channels whose write box is checked");
}

void AddDailyAstroOption(CLI::App& command, ProjectOptions& options) {
    command.add_flag("--daily-astro", options.dailyAstro,
                     "astro entries switch at each day's own sunrise or sunset");
}

ProgramFolders CliProgramFolders(const CliContext& context) {
    return PrepareProgramFolders(context.dataDir.empty() ? FindProgramFolder(ExecutableFolder())
                                                         : context.dataDir);
}

void PrintJson(const nlohmann::json& document) {
    std::cout << document.dump() << '\n';
}

DateTime ParseIsoDate(const std::string& text) {
    // The fixed length and dash positions demand two-digit months and days: 2024-3-05 has nine
    // characters and is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        throw CliError("invalid date '" + text + "' (expected YYYY-MM-DD)", 2);
    }
    const std::string_view view(text);
    const DateTime value = DateTime::FromDate(ParseInt(view.substr(0, 4), "year"),
                                              ParseInt(view.substr(5, 2), "month"),
                                              ParseInt(view.substr(8, 2), "day"));
    if (!value.IsValid())
        throw CliError("invalid date '" + text + "'", 2);
    return value;
}

nlohmann::json DateJson(const DateTime& value) {
    if (!value.IsValid())
        return nullptr;
    return value.Format("%Y-%m-%d");
}

nlohmann::json TimeJson(const DateTime& value, const char* format) {
    if (!value.IsValid())
        return nullptr;
    return value.Format(format);
}

std::optional<Location> ParseLocationOptions(const ProjectOptions& options) {
    std::string lat = options.lat, lon = options.lon;
    std::optional<int> tz = options.tz;
    // --location replaces all three single options, even if they are given as well.
    if (!options.location.empty()) {
        const auto first = options.location.find(',');
        // For 50:00N,8:00E,1 the commas are at 6 and 12, so the longitude is the 5 characters from
        // 7. Without a comma first + 1 wraps to 0, the second search fails too and the check
        // refuses the text.
        const auto second = options.location.find(',', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            throw CliError("invalid --location '" + options.location + "' (expected LAT,LON,TZ)",
                           2);
        }
        lat = options.location.substr(0, first);
        lon = options.location.substr(first + 1, second - first - 1);
        tz = ParseInt(std::string_view(options.location).substr(second + 1), "time zone");
    }
    // A time zone alone is not enough: it gets past this return, and the next check refuses it
    // because both coordinates are empty.
    if (lat.empty() && lon.empty() && !tz)
        return std::nullopt;
    if (lat.empty() || lon.empty())
        throw CliError("--lat and --lon go together", 2);
    Location location;
    ParseCoordinate(lat, "NS", kMaxLatitudeDegrees, location.LatHour, location.LatMin,
                    location.LatDir, "latitude");
    ParseCoordinate(lon, "EW", kMaxLongitudeDegrees, location.LongHour, location.LongMin,
                    location.LongDir, "longitude");
    // Without a time zone the given coordinates get 0, not the stored zone.
    location.TZ = tz.value_or(0);
    if (!TimeZoneInRange(location.TZ)) {
        throw CliError("invalid time zone " + std::to_string(location.TZ) + " (" +
                           std::to_string(kMinTimeZone) + ".." + std::to_string(kMaxTimeZone) + ")",
                       2);
    }
    return location;
}

Location CommandLocation(const ProjectOptions& options) {
    if (const std::optional<Location> given = ParseLocationOptions(options))
        return *given;
    Location stored;
    ReadStoredLocation(UserProfile(), stored);
    return stored;
}

WriteChannels ParseWriteChannels(const std::string& text, int kanalAnzahl) {
    if (text.empty())
        return AllWriteBoxes(kanalAnzahl);
    // Starts with no box checked. For a clock with 4 channels, 124 sets the indexes 0, 1 and 3; a
    // 0, a 5, a letter or a second 1 is refused. kanalAnzahl must not exceed the size of
    // WriteChannels, as it is the bound of the index.
    WriteChannels boxes{};
    for (char c : text) {
        const int channel = c - '0';
        if (channel < 1 || channel > kanalAnzahl || boxes[channel - 1]) {
            throw CliError("invalid --channels '" + text + "' (digits 1.." +
                               std::to_string(kanalAnzahl) + ", each once)",
                           2);
        }
        boxes[channel - 1] = true;
    }
    return boxes;
}

int ReferenceYear(const ProjectOptions& options) {
    // Tests whether the option was given, not its value, so --year 0 goes on to the range check
    // and is refused.
    if (!options.year)
        return Today().Year();
    if (*options.year < 100 || *options.year > 9999)
        throw CliError("invalid --year " + std::to_string(*options.year), 2);
    return *options.year;
}

DateTime ReferenceDate(const ProjectOptions& options) {
    return options.refDate.empty() ? Today() : ParseIsoDate(options.refDate);
}

}  // namespace vorlan::cli
