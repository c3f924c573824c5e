#include "resources/configuration.h"

#include "resources/char_map_file.h"
#include "resources/colour_file.h"
#include "resources/folder_paths.h"
#include "resources/project_folder.h"
#include "resources/text_rules.h"

namespace vorlan {

Configuration LoadConfiguration(const ProgramFolders& folders) {
    Configuration config;
    config.folders = folders;
    config.iniFolder = folders.IniFolder();
    config.menuesPath = ResolveInFolder(config.iniFolder, "MENUES.TXT");
    config.configIniPath = ResolveInFolder(config.iniFolder, "CONFIG.INI");
    config.clockTypeMapPath = ResolveInFolder(config.iniFolder, "CLOCKTYPEMAP.INI");

    const CVermischtes texts(config.iniFolder);
    config.appName = texts.GetIniText(config.configIniPath, "MAIN", "CAP", false);
    config.slPath = texts.GetIniText(config.configIniPath, "PATH", "SLPATH", false);
    config.projektOrdner = ProjectFolderFromSetting(config.slPath);
    config.deviceName = texts.GetIniText(config.configIniPath, "DBS", "NAME", false);

    config.farben = ReadColourTable(texts);
    config.zeichenTabelle = ReadCharMap(ResolveInFolder(config.iniFolder, "MAPLIST.TXT"));
    return config;
}

Metrics LoadMetrics(const CVermischtes& texts, UserPort& port) {
    Metrics metrics;
    metrics.schriftGroesse = ParseLeadingInt(texts.GetType("METRIK", "FONT"));
    const auto quotient = ParseWholeInt(texts.GetType("METRIK", "FONTQUOTIENT"));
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
