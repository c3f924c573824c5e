/*
 * Holds the entry list behind the editor's table and keeps what is derived from it in step: row
 * masks, remembered Aktiv boxes, period channels and the count of used places. Entries, masks and
 * remembered boxes are parallel vectors indexed by row, so whatever inserts or replaces entries
 * has to treat all three alike. Additions are checked against the place limit before the list
 * changes, while RestoreEntries takes its list as given and only recounts. Cycle and astro changes
 * rewrite the affected entries in place.
 */
#include "models/clock_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "models/undo_steps.h"
#include "project/project_file_open.h"
#include "timecalc/astro.h"

namespace vorlan {

namespace {

std::string Key(int number) {
    return std::to_string(number);
}

}  // namespace

// The result of the family lookup is dereferenced at once, so the number must already be valid.
// The lookup is qualified with the namespace because the class has a Family() of its own that
// would hide it.
CClockEditor::CClockEditor(int familie, ProjectState& state, const CVermischtes& texts,
                           EditorPort& port, const DateTime& astroReferenceDate)
    : m_family(*vorlan::Family(familie)),
      m_state(state),
      m_texts(texts),
      m_port(port),
      m_astroReferenceDate(astroReferenceDate) {
    SetupColumns();
}

void CClockEditor::SetupColumns() {
    m_kindTexts.clear();
    for (int key : m_family.kindKeys)
        m_kindTexts.push_back(m_texts.GetType("JAF", Key(key)));
    // The TYP texts come before the mode items and the cycle text, which are both taken from them.
    for (std::size_t key = 0; key < m_typTexts.size(); ++key)
        m_typTexts[key] = m_texts.GetType("TYP", Key(static_cast<int>(key)));
    m_modeItems.clear();
    for (std::size_t i = 0; i < m_family.modeKeys.size(); ++i) {
        // modeKeys and modeValues are parallel: position i gives the text key and the mode value
        // of one item. The cycle number stays at -1, which marks the item as fixed.
        m_modeItems.push_back(
            {m_typTexts[static_cast<std::size_t>(m_family.modeKeys[i])], m_family.modeValues[i]});
    }
    m_offText = m_texts.GetType("DIV", "0");
    m_onText = m_texts.GetType("DIV", "1");
    m_placesPrefix = m_texts.GetType("DIV", "2");
    m_placesOf = m_texts.GetType("DIV", "900");
    m_cycleText = m_typTexts[modus::kCycle];
    RebuildCycleItems();
}

bool CClockEditor::HasCycles() const {
    return m_family.cycles && m_state.TestClockTypeBit(4);
}

// Slots count from 0 and the text from 1, so slot 0 ends in " 1".
std::string CClockEditor::CycleItemText(int zyklusNr) const {
    char number[16];
    std::snprintf(number, sizeof number, " %d", zyklusNr + 1);
    return m_cycleText + number;
}

// The cycle items are kept apart from the fixed items by their cycle number, so that a mode
// text that happens to begin like the cycle text is never taken for one.
void CClockEditor::RebuildCycleItems() {
    // The old cycle items go before the test for cycles, so that a clock without cycles does not
    // keep any from before.
    std::erase_if(m_modeItems, [](const ModeItem& item) { return item.zyklusNr != -1; });
    if (!HasCycles())
        return;
    for (int slot = 0; slot < CZyklus::kSlots; ++slot) {
        if (m_state.zyklen.IsActive(slot))
            m_modeItems.push_back({CycleItemText(slot), modus::kCycle, slot});
    }
}

// Switches weekly cycle entries off and on with their cycle. For example, belegt 1 is remembered
// and set to 0 when the cycle goes off, and comes back as 1 when it is on again.
void CClockEditor::CyclesChanged() {
    for (std::size_t row = 0; row < m_entries.size(); ++row) {
        m_felder& entry = m_entries[row];
        if (entry.art != art::kWeekly || entry.zyklusNr == -1)
            continue;
        std::uint8_t& remembered = m_aktivWhileCycleOff[row];
        if (!m_state.zyklen.IsActive(entry.zyklusNr)) {
            // Only the first pass with the cycle off may remember the box. On a repeated call
            // belegt is already 0 and would overwrite the value to be given back.
            if (entry.geloescht == 0)
                remembered = entry.belegt;
            entry.geloescht = 1;
            entry.belegt = 0;
            m_masks[row] &= ~1u;
        } else if (entry.geloescht != 0) {
            entry.geloescht = 0;
            entry.belegt = remembered;
            remembered = 0;
            m_masks[row] |= 1u;
        }
        ShowRow(static_cast<int>(row));
    }
}

void CClockEditor::CycleTimesChanged() {
    for (std::size_t row = 0; row < m_entries.size(); ++row) {
        if (m_entries[row].zyklusNr != -1)
            ShowRow(static_cast<int>(row));
    }
}

// Qualified because the plain name would find this member, not the free function that takes the
// write boxes.
int CClockEditor::PlacesOf(const m_felder& entry) const {
    return vorlan::PlacesOf(entry, WriteBoxes());
}

int CClockEditor::CountAllPlaces() const {
    int places = 0;
    for (const m_felder& entry : m_entries)
        places += PlacesOf(entry);
    return places;
}

bool CClockEditor::AddEntryRow(const m_felder& entry, int index) {
    const int places = PlacesOf(entry);
    // Tested before anything is inserted, so a refusal leaves list and count as they were. With
    // 300 of 301 places used, an entry on two written channels would need 302 and is refused,
    // while one on a single channel just fits.
    if (m_state.belegtePlaetze + places > m_state.maxPlaetze) {
        m_port.Beep();
        m_port.ShowMessage(m_texts.GetString("ALL", "20"), MessageIcon::Warning);
        return false;
    }
    const int count = static_cast<int>(m_entries.size());
    // An index beyond either end of the list appends.
    const int position = index < 0 || index > count ? count : index;
    m_entries.insert(m_entries.begin() + position, entry);
    m_aktivWhileCycleOff.insert(m_aktivWhileCycleOff.begin() + position, 0);
    MakeRow(position);
    m_state.belegtePlaetze += places;
    return true;
}

// Expects the entry to stand in m_entries at `row` already and inserts its mask there. RowCount()
// counts masks, so the row exists for the table only from here on.
void CClockEditor::MakeRow(int row) {
    const m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    m_masks.insert(m_masks.begin() + row, m_family.RowMask(entry.art, entry.modus, Channels()));
    if (m_family.periodChannels && entry.art == art::kPeriod)
        SetPeriodChannels(entry, true);
    ShowRow(row);
}

void CClockEditor::RebuildRows() {
    // Rows read from a file have nothing to give back.
    m_aktivWhileCycleOff.resize(m_entries.size(), 0);
    // MakeRow inserts masks and only ever sets period flags. Without this reset the old masks
    // would pile up and channels of entries that are gone would stay taken. m_allChannelsTaken
    // needs its own reset because it is worked out again only when a period row is made.
    m_masks.clear();
    m_periodChannels = {};
    m_allChannelsTaken = false;
    for (std::size_t row = 0; row < m_entries.size(); ++row)
        MakeRow(static_cast<int>(row));
    m_selection = -1;
}

void CClockEditor::ClearRows() {
    m_entries.clear();
    m_aktivWhileCycleOff.clear();
    m_masks.clear();
    m_periodChannels = {};
    m_allChannelsTaken = false;
    m_selection = -1;
    m_state.belegtePlaetze = 0;
}

void CClockEditor::RestoreEntries(const std::vector<m_felder>& entries) {
    // RebuildRows drops the selection, so the row number is kept aside and put back if the new
    // list still reaches that far.
    const int selection = m_selection;
    m_entries = entries;
    RebuildRows();
    m_state.belegtePlaetze = CountAllPlaces();
    if (selection < RowCount())
        m_selection = selection;
}

// Rewrites what a row shows from its entry. An impulse of no length cannot be switched, so
// it becomes one second the moment the row is shown; entries of other modes keep their bytes.
void CClockEditor::ShowRow(int row) {
    m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    if (!m_family.impulse || entry.modus != modus::kImpulse || !entry.impulsDauer.IsValid())
        return;
    if (entry.impulsDauer.Minute() == 0 && entry.impulsDauer.Second() == 0) {
        // The whole days of the value are kept and only the time of day is replaced: 5.0 becomes 5
        // + 1/86400, which is 00:00:01 on the same day.
        const double day = std::floor(entry.impulsDauer.Value());
        entry.impulsDauer = DateTime(day + 1.0 / 86400.0, DateTime::valid);
    }
}

bool CClockEditor::CheckConflict(const m_felder& entry, int ownIndex) const {
    return EntryFitsBeside(entry, m_entries, ownIndex);
}

// Two entries clash only when mode, on/off state, at least one channel and at least one day all
// agree. Entries on {1,1,0,0} and {0,1,0,0} share channel 1 and so clash on the first common day.
// An ownIndex of -1 tests against the whole list, as for an entry not yet in it.
bool EntryFitsBeside(const m_felder& entry, const std::vector<m_felder>& entries, int ownIndex) {
    if (entry.art == art::kWeekly && entry.modus == modus::kSwitch)
        return true;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        // An entry with a channel and a day would always clash with itself.
        if (static_cast<int>(j) == ownIndex)
            continue;
        const m_felder& other = entries[j];
        if (other.modus != entry.modus || (other.schaltzustand != 0) != (entry.schaltzustand != 0))
            continue;
        bool sharedChannel = false;
        for (std::size_t k = 0; k < kChannels; ++k)
            sharedChannel = sharedChannel || (entry.kanal[k] != 0 && other.kanal[k] != 0);
        if (!sharedChannel)
            continue;
        for (std::size_t d = 0; d < entry.tage.size(); ++d) {
            if (entry.tage[d] != 0 && other.tage[d] != 0)
                return false;
        }
    }
    return true;
}

// Touches only the channels the entry has set; flags of other channels stay as they are.
void CClockEditor::SetPeriodChannels(const m_felder& entry, bool taken) {
    for (int k = 0; k < Channels(); ++k) {
        if (entry.kanal[static_cast<std::size_t>(k)] != 0)
            m_periodChannels[static_cast<std::size_t>(k)] = taken;
    }
    UpdateAllChannelsTaken();
}

void CClockEditor::UpdateAllChannelsTaken() {
    // Starting from the channel count keeps a clock without channels from being reported as fully
    // taken.
    bool all = Channels() > 0;
    for (int k = 0; k < Channels(); ++k)
        all = all && m_periodChannels[static_cast<std::size_t>(k)];
    m_allChannelsTaken = all;
}

bool CClockEditor::HasPeriodChannel(const m_felder& entry) const {
    for (int k = 0; k < Channels(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (entry.kanal[i] != 0 && m_periodChannels[i])
            return true;
    }
    return false;
}

bool CClockEditor::PeriodChannel(int channel) const {
    return channel >= 0 && channel < kChannels &&
           m_periodChannels[static_cast<std::size_t>(channel)];
}

int CClockEditor::Channels() const {
    // The clamp keeps every loop over Channels() inside the arrays of kChannels elements, whatever
    // count the state holds.
    return std::clamp(m_state.kanalAnzahl, 0, kChannels);
}

bool CClockEditor::WriteBox(int channel) const {
    // All four boxes start out checked, so the channel count has to be tested too. On a clock with
    // two channels WriteBoxes() gives {true, true, false, false}, and the other two take no place.
    return channel >= 0 && channel < Channels() && m_writeBoxes[static_cast<std::size_t>(channel)];
}

// The places count follows the write boxes: a channel that is not written takes no place.
bool CClockEditor::SetWriteBox(int channel, bool checked) {
    if (channel < 0 || channel >= Channels())
        return false;
    bool& box = m_writeBoxes[static_cast<std::size_t>(channel)];
    const bool before = box;
    // Set before counting because CountAllPlaces reads the boxes. If the limit refuses the change,
    // the box is cleared again and belegtePlaetze is still untouched.
    box = checked;
    const int places = CountAllPlaces();
    // Only a newly checked box can be refused; clearing one goes through even when the count is
    // above the limit.
    if (checked && !before && places > m_state.maxPlaetze) {
        box = false;
        m_port.Beep();
        m_port.ShowMessage(m_texts.GetString("ALL", "20"), MessageIcon::Warning);
        return false;
    }
    m_state.belegtePlaetze = places;
    UserEdited(undo_text::kEditEntry);
    return true;
}

WriteChannels CClockEditor::WriteBoxes() const {
    WriteChannels boxes{};
    for (int k = 0; k < kChannels; ++k)
        boxes[static_cast<std::size_t>(k)] = WriteBox(k);
    return boxes;
}

void CClockEditor::SetSelection(int row) {
    m_selection = row >= 0 && row < RowCount() ? row : -1;
}

void CClockEditor::ComputeAstroTimes(m_felder& entry) const {
    const SunTimes times =
        CAstroStuff().SunTime(entry.schaltzustand != 0, m_astroReferenceDate, entry.astroOffset,
                              ToGeoPosition(m_state.location));
    entry.uhrzeit = times.schaltzeit;
    entry.astroZeit = times.sonnenzeit;
}

void CClockEditor::OnReferenceDateChosen(const DateTime& date) {
    // Has to be stored first, since ComputeAstroTimes reads the date from the member.
    m_astroReferenceDate = date;
    RecomputeAstroTimes();
    UserEdited(undo_text::kAstroTimes);
}

bool CClockEditor::LocationForOpenedAstroEntries() {
    const bool astroEntries =
        m_family.astro && std::any_of(m_entries.begin(), m_entries.end(), [](const m_felder& e) {
            return e.art != art::kPeriod && e.modus == modus::kAstro;
        });
    if (!astroEntries)
        return true;
    // Declining returns before the recomputation, so the entries keep the times they came with.
    if (!EnsureLocation())
        return false;
    RecomputeAstroTimes();
    return true;
}

bool CClockEditor::RecomputeAstroTimes() {
    if (!m_family.astro)
        return false;
    bool changed = false;
    for (std::size_t row = 0; row < m_entries.size(); ++row) {
        m_felder& entry = m_entries[row];
        // A period entry is passed over whatever its modus holds.
        if (entry.art != art::kPeriod && entry.modus == modus::kAstro) {
            const DateTime uhrzeit = entry.uhrzeit;
            const DateTime astroZeit = entry.astroZeit;
            // Computed outside the condition below, so that entries after the first changed one
            // are still brought up to date.
            ComputeAstroTimes(entry);
            changed = changed || entry.uhrzeit != uhrzeit || entry.astroZeit != astroZeit;
            ShowRow(static_cast<int>(row));
        }
    }
    return changed;
}

std::unique_ptr<CClockEditor> MakeEditor(int familie, ProjectState& state,
                                         const CVermischtes& texts, EditorPort& port,
                                         const DateTime& astroReferenceDate) {
    // The constructor dereferences the family description without a test, so the range is checked
    // here.
    if (familie < familie::kTalaAstro || familie > familie::kQuin)
        return nullptr;
    return std::make_unique<CClockEditor>(familie, state, texts, port, astroReferenceDate);
}

}  // namespace vorlan
