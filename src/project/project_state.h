#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "project/file_stamp.h"
#include "project/project_data.h"
#include "project/sc_data.h"
#include "resources/char_map.h"
#include "resources/colours.h"
#include "timecalc/cycles.h"
#include "timecalc/location.h"

namespace vorlan {

// The editor's write-channel check boxes, channel 1 first: which channels a data-key write
// includes and which count towards the used places.
using WriteChannels = std::array<bool, kChannels>;

// Model families.
namespace familie {
inline constexpr int kTalaAstro = 1;
inline constexpr int kTalaList = 2;
inline constexpr int kMero = 3;
inline constexpr int kQuin = 4;
}  // namespace familie

// One clock description (one .ckg file).
struct _uhrdata {
    std::string name;
    std::uint16_t code = 0;  // `uhrTypCode`; bits 7..15 give `maxPlaetze`
    std::uint16_t kanalAnzahl = 0;
    std::uint16_t gruppe = 0;  // 1 or 2
    std::uint16_t familie = 0;
    std::uint8_t adapterVariante = 0;
    std::uint8_t periodeWiederherstellen = 0;

    int MaxPlaetze() const { return code >> 7; }
};

// The clock catalogue; finds a description by exact, case-sensitive name.
class CUhrenList {
  public:
    void Add(const _uhrdata& clock) { m_clocks.push_back(clock); }
    const _uhrdata* Find(const std::string& name) const;
    const std::vector<_uhrdata>& All() const { return m_clocks; }

  private:
    std::vector<_uhrdata> m_clocks;
};

// Everything the program knows about the open project and its clock, with the settings read
// at start-up. One object for the whole run; the entries themselves live in the editor. The
// project's texts, channel names and cycles are its ProjectData.
struct ProjectState : ProjectData {
    // Project identity
    std::string projektName;
    std::string projektPfad;
    std::string projektOrdner;  // always ends with '/'
    // The project file as it was when it was last opened or saved; a change since then is
    // another program's (or another instance's).
    std::optional<FileStamp> dateiStand;
    // Follows the undo history: true while the project differs from its saved state.
    bool geaendert = false;

    // Clock type
    std::string uhrTypName;
    std::string uhrGruppe;
    std::int32_t modellFamilie = 0;
    std::int32_t uhrTypCode = 0;
    std::int32_t maxPlaetze = 0;
    std::int32_t kanalAnzahl = 0;
    std::uint8_t periodeWiederherstellen = 0;
    std::uint8_t adapterVariante = 0;
    std::int32_t aktiveFamilie = 0;

    // Channels
    std::array<CSCData, kChannels> kanalListen;

    // Calendar and evaluation
    std::int32_t bezugsJahr = 0;
    std::int32_t minutenImJahr = 0;
    std::array<std::vector<std::uint32_t>, kChannels> Minutenraster;
    // The entry each minute of Minutenraster comes from: its place in the list counted from 1;
    // 0 where no entry switched (and for places past 65535).
    std::array<std::vector<std::uint16_t>, kChannels> Quellraster;
    // For each entry a source of Quellraster names (at source − 1): 1 when it is a period entry,
    // whose minutes the views draw in the period colour.
    std::vector<std::uint8_t> quelleIstZeitraum;
    std::array<std::uint8_t, kChannels> gesicherterZustand{};
    Location location;
    // Astro entries switch at each day's own sun time in the evaluation, as the clock does,
    // instead of at the reference date's `uhrzeit` on every day (the user's choice of view).
    bool taeglicheAstrozeiten = false;

    // Counters and flags
    std::int32_t belegtePlaetze = 0;
    std::uint8_t astroListeFlag = 0;
    bool loeschenAktiv = false;
    // A transfer dialog is open: until it closes, no command runs that would open another
    // dialog or change the project behind it.
    bool transferDialogOffen = false;
    std::uint8_t hinweisAstro = 1;

    // Resources and settings
    std::string programmOrdner;  // ends with '/'
    CharMap zeichenTabelle{};
    ColourTable farben;
    std::int32_t schriftGroesse = 12;
    std::int32_t schriftQuotient = 120;
    std::int32_t hScrollOffset = 0;
    std::array<std::int32_t, 9> viewLayout{50, 260, 320, 466, 526, 672, 732, 878, 68};

    // Start-up defaults of the project part: the given year, nothing changed.
    void StartUp(int currentYear);
    // belegtePlaetze 0, no name, the project data emptied (four disabled cycles).
    void ResetProject();
    // The data part of closing a project: ResetProject, the grids released, the path emptied.
    void CloseProject();
    // Bit `bit` (0 = least significant) of the low 16 bits of `uhrTypCode`.
    bool TestClockTypeBit(int bit) const;
    void SetClockType(const _uhrdata& clock, const std::string& gruppenName);
    // `aktiveFamilie` from `modellFamilie`: the family when 1..4, else 10000.
    void UpdateAktiveFamilie();
};

}  // namespace vorlan
