#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/entry.h"
#include "project/file_stamp.h"
#include "project/project_file.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "resources/user_port.h"
#include "timecalc/date_time.h"
#include "timecalc/location.h"

namespace vorlan {

// What opening a project needs to know of the running program.
struct OpenSettings {
    std::string uhrTypName;  // the clock type the program runs as
    int modellFamilie = 0;   // the family of the editor; decides the file layout
    int kanalAnzahl = 0;     // channels of the clock
    std::string clockTypeMapPath;
    Location location;       // for the astro times of the Tala astro family
    DateTime referenceDate;  // the editor's astro reference date
    // When given, the clock type of a file the running one may not open is put here instead
    // of being shown, so that the caller can offer to switch to it.
    std::string* refusedClockType = nullptr;
    // The key of section DATEI that names what of an entry is out of the range its family can
    // hold; 0 for a sound entry. Without it entries are not checked.
    std::function<int(const m_felder&)> entryDamage;
};

struct LoadedProject {
    std::string projektPfad;
    // The file name without folder and extension; nothing when the path names no folder, in
    // which case the project keeps its name.
    std::optional<std::string> projektName;
    int layoutFamily = 0;  // the family whose layout was read
    ProjectFileContent content;
    std::optional<FileStamp> dateiStand;  // the file as it was read
};

// Reads a project file as the program opens one: the file must exist and be readable, the
// clock type in its header must be the running one or one the clock type map lets it open,
// and the file may not be cut short (inside a field or an entry). Every refusal is shown as a
// warning (keys 6 and 10 of section SLD, key 7 with the path for a damaged file, or the
// system's text of a failed read). The entries come
// back after the family rules (ApplyFamilyRules).
std::optional<LoadedProject> OpenProjectFile(const std::string& path, const OpenSettings& settings,
                                             const CVermischtes& texts, UserPort& port);

// Entries a damaged file holds out of range are named (key 12 of DATEI with the path, a line
// "Eintrag N: ..." (key 14) for each, counted from 1 in file order, and the question of key 13)
// and the user decides: Ja drops them, Nein (the default) opens nothing. True when the entries
// left may be opened.
bool DropDamagedEntries(std::vector<m_felder>& entries, const std::string& path,
                        const std::function<int(const m_felder&)>& damageOf,
                        const CVermischtes& texts, UserPort& port);

// The checks and the reading of OpenProjectFile on the bytes of a project file, which `path`
// names in the messages.
std::optional<LoadedProject> DecodeLoadedProject(const std::string& bytes, const std::string& path,
                                                 const OpenSettings& settings,
                                                 const CVermischtes& texts, UserPort& port);

// The warning for a file of a clock type the running one may not open: key 10 of SLD, the path,
// and key 10 of DATEI naming both types (key 7 of SLD with the path when key 10 is empty).
std::string ClockTypeRefusal(const CVermischtes& texts, const std::string& path,
                             const std::string& fileClockType, const std::string& uhrTypName);

// In both Tala families a channel carries at most one period entry: a period entry loses the
// channels that already have one, and once every channel of the clock has one, further period
// entries are dropped. In the Tala astro family every astro entry gets its sun time and
// switching time computed again for the reference date and the location.
void ApplyFamilyRules(std::vector<m_felder>& entries, const OpenSettings& settings);

// The write boxes of the channels the clock has, all checked.
std::array<bool, kChannels> AllWriteBoxes(int kanalAnzahl);

// Places an entry takes: one per channel it uses whose write box is checked.
int PlacesOf(const m_felder& entry, const std::array<bool, kChannels>& writeBoxes);

// Makes the loaded project the current one: path, name, the project data (an empty cycle table
// when the file has none), code and family from the file (the clock type name stays).
// The entries replace `entries` in file order, each counted against `maxPlaetze`; one that no
// longer fits is refused with a beep and the warning of key 20 of section ALL, and loading goes
// on.
void ApplyLoadedProject(const LoadedProject& loaded, ProjectState& state,
                        std::vector<m_felder>& entries,
                        const std::array<bool, kChannels>& writeBoxes, const CVermischtes& texts,
                        UserPort& port);

// The document title after saving or opening: group, clock type and "<name>".
std::string DocumentTitle(const ProjectState& state);

// A project file the running clock type may open, for the load dialog.
struct ProjectListItem {
    std::string name;  // file name without folder and extension
    std::string path;
};

// The .cld files of the folder (extension in any case) whose clock type is the running one or
// one the clock type map lists for it, by file name. The other .cld files (unreadable, damaged
// or of another clock type) are left out and counted in `leftOut`.
std::vector<ProjectListItem> ListProjectFiles(const std::string& projektOrdner,
                                              const std::string& uhrTypName,
                                              const std::string& clockTypeMapPath,
                                              int* leftOut = nullptr);

// The note under the load dialog's list on the files it left out: empty for none, key 15 of
// SLD for one, key 16 with "%1" replaced by the count for more.
std::string LeftOutNote(const CVermischtes& texts, int leftOut);

}  // namespace vorlan
