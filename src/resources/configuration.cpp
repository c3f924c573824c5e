/*
 * Assembles the start-up configuration step by step, each step using paths set by the ones before.
 * Metrics are loaded separately, from texts the caller supplies, because that step may have to
 * show a message through the port.
 */
#include "resources/configuration.h"

#include "resources/char_map_file.h"
#include "resources/colour_file.h"
#include "resources/folder_paths.h"
#include "resources/project_folder.h"
#include "resources/text_rules.h"
#include "resources/user_settings.h"

namespace vorlan {

Configuration LoadConfiguration(const ProgramFolders& folders, UserProfile profile) {
    Configuration config;
    config.folders = folders;
    config.iniFolder = folders.IniFolder();
    config.configIniPath = ResolveInFolder(config.iniFolder, "CONFIG.INI");
    config.clockTypeMapPath = ResolveInFolder(config.iniFolder, "CLOCKTYPEMAP.INI");

    // LanguageTexts reads iniFolder and folders from the half-filled config, so both must be set
    // by now.
    const CVermischtes texts = LanguageTexts(config);
    config.appName = texts.GetIniText(config.configIniPath, "MAIN", "CAP", false);
    config.slPath = UserProjectFolder(folders, profile);
    // Derived from slPath, which therefore has to be filled first.
    config.projektOrdner = ProjectFolderFromSetting(config.slPath);
    config.deviceName = texts.GetIniText(config.configIniPath, "DBS", "NAME", false);

    config.farben = ReadColourTable(texts);
    config.zeichenTabelle = ReadCharMap(ResolveInFolder(config.iniFolder, "MAPLIST.TXT"));
    return config;
}

// Builds a new object on each call from the folders the configuration holds at that moment.
CVermischtes LanguageTexts(const Configuration& config) {
    return CVermischtes(config.iniFolder, config.folders.LanguageIniFolder());
}

Metrics LoadMetrics(const CVermischtes& texts, UserPort& port) {
    Metrics metrics;
    metrics.schriftGroesse = ParseLeadingInt(texts.GetType("METRIK", "FONT"));
    const auto quotient = ParseWholeInt(texts.GetType("METRIK", "FONTQUOTIENT"));
    // A quotient that is no whole number, or is 0 or negative, is reported and the default of
    // Metrics stays; loading then goes on with the scroll offset.
    if (quotient && *quotient > 0) {
        metrics.schriftQuotient = *quotient;
    } else {
        port.ShowMessage(texts.GetString("CONF", "1") + "\n" + texts.GetString("CONF", "2") + "\n" +
                             texts.GetString("CONF", "3"),
                         MessageIcon::Error);
    }
    metrics.hScrollOffset = ParseLeadingInt(texts.GetType("METRIK", "HSCROLLOFFSET"));
    return metrics;
}

}  // namespace vorlan
