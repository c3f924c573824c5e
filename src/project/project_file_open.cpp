/*
 * Opens project files in two stages: reading and checking yield a LoadedProject without touching
 * the current project, and ApplyLoadedProject then moves that result into the state and the entry
 * list. The checks run from the outside in: the file itself, the clock type in its header, the
 * full layout, single entries, and last the family rules. A failed check ends the opening with an
 * empty result, so a refused file leaves the current project as it was. The load dialog's list
 * applies the same clock type test to the header alone.
 */
#include "project/project_file_open.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

#include "resources/clock_type_map.h"
#include "resources/file_failure.h"
#include "resources/file_io.h"
#include "resources/text_rules.h"
#include "resources/utf8.h"
#include "timecalc/astro.h"

namespace vorlan {

namespace {

constexpr std::size_t kSystemErrorMaxChars = 2048;

bool IsTalaFamily(int family) {
    return family == familie::kTalaAstro || family == familie::kTalaList;
}

// Cuts at the last dot only: "/a/plan.v2.cld" gives "plan.v2".
std::optional<std::string> NameFromPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    std::string name = path.substr(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

void Warn(UserPort& port, const std::string& text) {
    port.ShowMessage(text, MessageIcon::Warning);
}

// Which channels already carry a period entry while the file is read.
class PeriodChannels {
  public:
    // The clamp keeps every index inside `m_taken` and an entry's `kanal`, whatever channel count
    // comes in.
    explicit PeriodChannels(int kanalAnzahl) : m_count(std::clamp(kanalAnzahl, 0, kChannels)) {}

    bool AllTaken() const { return m_allTaken; }

    // Earlier entries win: after one on channels 1 and 2, an entry on 2 and 3 keeps only 3. An
    // entry can lose its last channel this way and still stay in the list.
    void Take(m_felder& entry) {
        for (int k = 0; k < m_count; ++k) {
            if (entry.kanal[k] != 0 && m_taken[k])
                entry.kanal[k] = 0;
        }
        for (int k = 0; k < m_count; ++k) {
            if (entry.kanal[k] != 0)
                m_taken[k] = true;
        }
        // Brought up to date only after the entry has its channels, so the entry that takes the
        // last free one is itself kept and dropping starts with the next.
        m_allTaken = std::all_of(m_taken.begin(), m_taken.begin() + m_count,
                                 [](bool taken) { return taken; });
    }

  private:
    int m_count;
    std::array<bool, kChannels> m_taken{};
    bool m_allTaken = false;
};

}  // namespace

void ApplyFamilyRules(std::vector<m_felder>& entries, const OpenSettings& settings) {
    const bool tala = IsTalaFamily(settings.modellFamilie);
    const bool astro = settings.modellFamilie == familie::kTalaAstro;
    const GeoPosition position = ToGeoPosition(settings.location);
    PeriodChannels periods(settings.kanalAnzahl);
    std::vector<m_felder> kept;
    kept.reserve(entries.size());
    for (m_felder& entry : entries) {
        // The kind is tested before the mode, so a period entry never gets astro times, whatever
        // its `modus` holds.
        if (entry.art == art::kPeriod) {
            if (tala) {
                if (periods.AllTaken())
                    continue;
                periods.Take(entry);
            }
        } else if (astro && entry.modus == modus::kAstro) {
            const SunTimes times = CAstroStuff().SunTime(
                entry.schaltzustand != 0, settings.referenceDate, entry.astroOffset, position);
            // Both times read from the file are replaced; `astroOffset` goes into the calculation
            // and stays as stored.
            entry.astroZeit = times.sonnenzeit;
            entry.uhrzeit = times.schaltzeit;
        }
        kept.push_back(entry);
    }
    entries = std::move(kept);
}

std::optional<LoadedProject> OpenProjectFile(const std::string& path, const OpenSettings& settings,
                                             const CVermischtes& texts, UserPort& port) {
    if (!PathExists(path)) {
        Warn(port, texts.GetString("SLD", "6") + "\n" + path);
        return std::nullopt;
    }
    // Taken before the read on purpose: if another program saves in between, the stamp is older
    // than the bytes and a later comparison shows a change. Taken afterwards, it could vouch for a
    // version that was never read.
    const std::optional<FileStamp> stamp = StampOfFile(path);
    std::string bytes;
    std::string error;
    const ReadStatus read = ReadFileBytes(path, bytes, &error, kProjectFileMaxBytes);
    if (read != ReadStatus::Ok) {
        const std::string reason = read == ReadStatus::TooLarge
                                       ? texts.GetString("DATEI", "403")
                                       : Utf8Prefix(error, kSystemErrorMaxChars);
        Warn(port, NotReadMessage(path, reason, texts));
        return std::nullopt;
    }
    std::optional<LoadedProject> loaded = DecodeLoadedProject(bytes, path, settings, texts, port);
    // The decoder sees only bytes, so the stamp is added here.
    if (loaded)
        loaded->dateiStand = stamp;
    return loaded;
}

std::optional<LoadedProject> DecodeLoadedProject(const std::string& bytes, const std::string& path,
                                                 const OpenSettings& settings,
                                                 const CVermischtes& texts, UserPort& port) {
    const std::string damaged = texts.GetString("SLD", "7") + "\n" + path;
    const auto clockType = DecodeProjectClockType(bytes);
    if (!clockType) {
        Warn(port, damaged);
        return std::nullopt;
    }
    // Has to come before the full decoding, which uses the running family's layout: a file of a
    // foreign type could otherwise be reported as damaged instead of as the wrong type.
    if (!AcceptsClockType(settings.clockTypeMapPath, settings.uhrTypName, *clockType)) {
        if (settings.refusedClockType != nullptr) {
            *settings.refusedClockType = *clockType;
            return std::nullopt;
        }
        Warn(port, ClockTypeRefusal(texts, path, *clockType, settings.uhrTypName));
        return std::nullopt;
    }
    auto content = DecodeProjectFile(bytes, settings.modellFamilie);
    if (!content) {
        Warn(port, damaged);
        return std::nullopt;
    }
    // Runs before the family rules because those may drop entries, and the numbers shown to the
    // user count the entries as they stand in the file.
    if (settings.entryDamage &&
        !DropDamagedEntries(content->entries, path, settings.entryDamage, texts, port)) {
        return std::nullopt;
    }
    ApplyFamilyRules(content->entries, settings);
    // `layoutFamily` is the family used for reading; the one stored in the file stays in `content`
    // and may differ.
    return LoadedProject{path, NameFromPath(path), settings.modellFamilie, std::move(*content), {}};
}

bool DropDamagedEntries(std::vector<m_felder>& entries, const std::string& path,
                        const std::function<int(const m_felder&)>& damageOf,
                        const CVermischtes& texts, UserPort& port) {
    // A file damaged all through still gives a question that fits on the screen.
    constexpr int kLinesShown = 12;
    // Marks go by file position, and nothing is removed until the user has agreed, so a No leaves
    // `entries` whole.
    std::vector<bool> damaged(entries.size(), false);
    std::string lines;
    int count = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int key = damageOf(entries[i]);
        if (key == 0)
            continue;
        damaged[i] = true;
        // The count runs on past the lines shown: with 15 damaged entries the question lists 12
        // and an ellipsis, and Ja drops all 15.
        if (++count <= kLinesShown) {
            lines += WithArguments(
                         texts.GetString("DATEI", "14"),
                         {std::to_string(i + 1), texts.GetString("DATEI", std::to_string(key))}) +
                     "\n";
        }
    }
    if (count == 0)
        return true;
    if (count > kLinesShown)
        lines += "…\n";
    const std::string question = WithArguments(texts.GetString("DATEI", "12"), {path}) + "\n" +
                                 lines + texts.GetString("DATEI", "13");
    if (!port.AskYesNoDestructive(question, MessageIcon::Warning))
        return false;
    std::size_t at = 0;
    // Needs one call per entry from front to back, so that `at` keeps step with the marks; it
    // lives outside the lambda so that copies of the predicate share it.
    std::erase_if(entries, [&](const m_felder&) { return damaged[at++]; });
    return true;
}

std::string ClockTypeRefusal(const CVermischtes& texts, const std::string& path,
                             const std::string& fileClockType, const std::string& uhrTypName) {
    const std::string refused = texts.GetString("SLD", "10");
    if (refused.empty())
        return texts.GetString("SLD", "7") + "\n" + path;
    const std::string types =
        WithArguments(texts.GetString("DATEI", "10"), {fileClockType, uhrTypName});
    // Without a text naming the two types the message ends at the path, with no empty line after
    // it.
    return refused + "\n" + path + (types.empty() ? std::string() : "\n" + types);
}

std::array<bool, kChannels> AllWriteBoxes(int kanalAnzahl) {
    std::array<bool, kChannels> boxes{};
    for (int k = 0; k < std::clamp(kanalAnzahl, 0, kChannels); ++k)
        boxes[k] = true;
    return boxes;
}

// An entry on channels 1 and 3 with box 3 unchecked takes one place; one without a checked channel
// takes none.
int PlacesOf(const m_felder& entry, const std::array<bool, kChannels>& writeBoxes) {
    int places = 0;
    for (int k = 0; k < kChannels; ++k) {
        if (entry.kanal[k] != 0 && writeBoxes[k])
            ++places;
    }
    return places;
}

void ApplyLoadedProject(const LoadedProject& loaded, ProjectState& state,
                        std::vector<m_felder>& entries,
                        const std::array<bool, kChannels>& writeBoxes, const CVermischtes& texts,
                        UserPort& port) {
    const ProjectFileContent& content = loaded.content;
    state.projektPfad = loaded.projektPfad;
    state.dateiStand = loaded.dateiStand;
    if (loaded.projektName)
        state.projektName = *loaded.projektName;
    // Copies only the ProjectData part, so the file's clock type name does not reach the state.
    state.Data() = content.Data();
    state.uhrTypCode = content.uhrTypCode;
    state.modellFamilie = content.modellFamilie;

    entries.clear();
    // Counting starts again at 0 against `maxPlaetze`, which must already be that of the running
    // clock.
    state.belegtePlaetze = 0;
    for (const m_felder& entry : content.entries) {
        const int places = PlacesOf(entry, writeBoxes);
        // An entry fits whole or not at all: with 299 of 300 places taken, one needing two is
        // refused, while a later one needing one still gets in. Each refusal brings its own beep
        // and warning.
        if (state.belegtePlaetze + places > state.maxPlaetze) {
            port.Beep();
            Warn(port, texts.GetString("ALL", "20"));
            continue;
        }
        entries.push_back(entry);
        state.belegtePlaetze += places;
    }
}

// Group "A", type "B" and project "C" give "A B<C>".
std::string DocumentTitle(const ProjectState& state) {
    return state.uhrGruppe + " " + state.uhrTypName + "<" + state.projektName + ">";
}

std::vector<ProjectListItem> ListProjectFiles(const std::string& projektOrdner,
                                              const std::string& uhrTypName,
                                              const std::string& clockTypeMapPath, int* leftOut) {
    std::vector<ProjectListItem> items;
    int others = 0;
    // The pointer closes the folder on every way out. An empty folder name lists the current
    // directory.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        ::opendir(projektOrdner.empty() ? "." : projektOrdner.c_str()), ::closedir);
    if (!dir)
        return items;
    const std::string extension = kProjectExtension;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string file = entry->d_name;
        // The length test keeps the subtraction from wrapping on short names and passes over a
        // file called just ".cld".
        if (file.size() <= extension.size() ||
            !EqualsIgnoreCase(file.substr(file.size() - extension.size()), extension)) {
            continue;
        }
        // Joined without a separator, so a folder that is not empty must end in a slash.
        const std::string path = projektOrdner + file;
        // Only the header is read, so a file cut short behind it is still listed and refused only
        // on opening.
        const std::optional<std::string> header = ReadFileStart(path, kClockNameBytes);
        const auto clockType = header ? DecodeProjectClockType(*header) : std::nullopt;
        if (!clockType || !AcceptsClockType(clockTypeMapPath, uhrTypName, *clockType)) {
            ++others;
            continue;
        }
        items.push_back({file.substr(0, file.rfind('.')), path});
    }
    // Compares bytes, so "Z" comes before "a".
    std::sort(items.begin(), items.end(),
              [](const ProjectListItem& a, const ProjectListItem& b) { return a.name < b.name; });
    if (leftOut)
        *leftOut = others;
    return items;
}

std::string LeftOutNote(const CVermischtes& texts, int leftOut) {
    if (leftOut <= 0)
        return {};
    if (leftOut == 1)
        return texts.GetString("SLD", "15");
    std::string note = texts.GetString("SLD", "16");
    // Only the first "%1" is replaced; a text without one is shown as it is.
    if (const auto mark = note.find("%1"); mark != std::string::npos)
        note.replace(mark, 2, std::to_string(leftOut));
    return note;
}

}  // namespace vorlan
