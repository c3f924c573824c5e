#pragma once

#include <cstdint>
#include <string>

#include "resources/char_map.h"
#include "resources/colours.h"
#include "resources/program_folders.h"
#include "resources/texts.h"
#include "resources/user_port.h"
#include "resources/user_profile.h"

namespace vorlan {

// What the program reads at start-up from its folders and CONFIG.INI, COLORS.TXT and
// MAPLIST.TXT.
struct Configuration {
    ProgramFolders folders;
    std::string iniFolder;  // ends with '/'
    std::string configIniPath;
    std::string clockTypeMapPath;
    std::string appName;        // MAIN/CAP
    std::string slPath;         // the project folder the user chose; empty when none was
    std::string projektOrdner;  // ends with '/'
    std::string deviceName;     // DBS/NAME, the adapter's product description
    ColourTable farben;
    CharMap zeichenTabelle{};
};

// In the start-up order: paths, application name, project folder (with device name), colours,
// character map. The project folder is the one kept in the user's profile (see
// UserProjectFolder). Missing files give empty texts, black colours and a zero map; nothing
// fails.
Configuration LoadConfiguration(const ProgramFolders& folders, UserProfile profile = UserProfile());

// The text tables of the configuration's active language.
CVermischtes LanguageTexts(const Configuration& config);

// Section METRIK of TYPES.TXT.
struct Metrics {
    std::int32_t schriftGroesse = 12;
    std::int32_t schriftQuotient = 120;
    std::int32_t hScrollOffset = 0;
};

// FONT and HSCROLLOFFSET are taken as read (empty gives 0). FONTQUOTIENT is taken only when it
// is a positive integer; otherwise 120 stays and keys 1..3 of section CONF, one per line, are
// shown as an error.
Metrics LoadMetrics(const CVermischtes& texts, UserPort& port);

}  // namespace vorlan
