/*
 * Sets and clears the project state and looks up clock descriptions by name. CloseProject builds
 * on ResetProject and then drops the grids, the path and the file stamp; the clock type fields are
 * left alone by both. SetClockType does not touch aktiveFamilie, which follows a new modellFamilie
 * only once UpdateAktiveFamilie is called.
 */
#include "project/project_state.h"

#include "timecalc/date_tools.h"

namespace vorlan {

const _uhrdata* CUhrenList::Find(const std::string& name) const {
    for (const _uhrdata& clock : m_clocks) {
        if (clock.name == name)
            return &clock;
    }
    return nullptr;
}

void ProjectState::StartUp(int currentYear) {
    projektName.clear();
    projektPfad.clear();
    Data() = ProjectData{};
    bezugsJahr = currentYear;
    minutenImJahr = CMyDateTimeTools().MinutesInYear(bezugsJahr);
    astroListeFlag = 0;
}

void ProjectState::ResetProject() {
    belegtePlaetze = 0;
    projektName.clear();
    Data() = ProjectData{};
}

void ProjectState::CloseProject() {
    ResetProject();
    // Swapping with an empty temporary gives the memory back, which clear() need not do.
    for (auto& grid : Minutenraster)
        std::vector<std::uint32_t>().swap(grid);
    for (auto& sources : Quellraster)
        std::vector<std::uint16_t>().swap(sources);
    quelleIstZeitraum.clear();
    projektPfad.clear();
    dateiStand.reset();
}

bool ProjectState::TestClockTypeBit(int bit) const {
    if (bit < 0 || bit > 15)
        return false;
    // With uhrTypCode 0x0280, bit 7 gives 0x0280 >> 7 = 5, which is odd: true. Bit 8 gives 2:
    // false.
    return ((uhrTypCode & 0xFFFF) >> bit & 1) != 0;
}

void ProjectState::SetClockType(const _uhrdata& clock, const std::string& gruppenName) {
    uhrTypName = clock.name;
    uhrGruppe = gruppenName;
    modellFamilie = clock.familie;
    maxPlaetze = clock.MaxPlaetze();
    uhrTypCode = clock.code;
    kanalAnzahl = clock.kanalAnzahl;
    adapterVariante = clock.adapterVariante != 0 ? 1 : 0;
    periodeWiederherstellen = clock.periodeWiederherstellen != 0 ? 1 : 0;
}

void ProjectState::UpdateAktiveFamilie() {
    aktiveFamilie = modellFamilie >= 1 && modellFamilie <= 4 ? modellFamilie : 10000;
}

}  // namespace vorlan
