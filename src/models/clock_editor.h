#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datakey/datakey_image.h"
#include "models/editor_port.h"
#include "models/family.h"
#include "models/project_changes.h"
#include "models/year_grid.h"
#include "project/entry.h"
#include "project/project_file_open.h"
#include "project/project_state.h"
#include "resources/colours.h"
#include "resources/texts.h"

namespace vorlan {

// One item of the mode list (column 2 and the wizard's mode step).
struct ModeItem {
    std::string text;
    int modus = 0;
    int zyklusNr = -1;  // the cycle of a cycle item, else -1
};

// What the table draws in one cell.
struct CellView {
    std::string text;
    bool hasCheckBox = false;  // the column is a check-box column
    bool checkBoxShown = false;
    bool checked = false;
    bool enabled = true;
    ColourKey colour = ColourKey::DELMARK;  // background
};

// What the table does after a click on a cell.
enum class ClickResult {
    Nothing,    // outside the row mask, or nothing to do
    OpenCombo,  // open the in-cell combo with ComboItems(row, column)
    Edited,     // the entry changed; redraw the row
};

// The texts a column's width is measured with (the widest counts), and what is added to the
// measured width (column 1 takes 20 pixels less, column 2 50 less).
struct ColumnWidthSamples {
    std::vector<std::string> texts;
    int adjust = 0;
};

// A framed label above a group of columns (places label, group labels, write-box caption).
struct TableLabel {
    int controlId = 0;
    std::string text;
    int firstColumn = 0;
    int lastColumn = 0;
    int raise = 0;  // pixels higher than the other labels
};

// The clock model editor without widgets: the entries of the open project as table rows, the
// rules of every cell, the places, the period channels and the operations on the whole list.
// A table widget draws it through CellView/HeaderText/Labels, forwards clicks to OnCellClick,
// OnComboSelect and OnCheckBox and redraws afterwards; it never decides anything itself.
// Dialogs, messages and questions go through the EditorPort.
//
// The editor reads and updates the project state's counters (`belegtePlaetze`,
// `loeschenAktiv`) and reads its limits, channel count, cycles and location. What the user
// changes in the table is told as "the project changed" (NotifyChangesTo).
class CClockEditor {
  public:
    // `familie` must be 1..4 (use MakeEditor otherwise). `astroReferenceDate` is the day for
    // which astro times are computed; the GUI passes today.
    CClockEditor(int familie, ProjectState& state, const CVermischtes& texts, EditorPort& port,
                 const DateTime& astroReferenceDate);
    virtual ~CClockEditor() = default;
    CClockEditor(const CClockEditor&) = delete;
    CClockEditor& operator=(const CClockEditor&) = delete;

    const FamilyDescription& Family() const { return m_family; }
    ProjectState& State() { return m_state; }
    const ProjectState& State() const { return m_state; }
    const CVermischtes& Texts() const { return m_texts; }
    EditorPort& Port() { return m_port; }

    // --- Texts and columns -------------------------------------------------------------
    // Loads the kind, mode, on/off, cycle and label texts (and the cycle items). The
    // constructor does it once; call it again after a language change.
    void SetupColumns();
    int ColumnCount() const;
    ColumnInfo Column(int column) const { return m_family.Column(column); }
    // Header text with its line break as '\n'.
    std::string HeaderText(int column) const;
    // The samples a column's width is measured with; none: the header alone.
    ColumnWidthSamples WidthSamples(int column) const;
    std::vector<TableLabel> Labels() const;
    // "Freie Plätze: 292 von 301": the free places of `maxPlaetze`.
    std::string PlacesLabelText() const;

    const std::vector<std::string>& KindTexts() const { return m_kindTexts; }
    const std::vector<ModeItem>& ModeItems() const { return m_modeItems; }
    const std::string& OnText() const { return m_onText; }
    const std::string& OffText() const { return m_offText; }
    // Text of an entry's mode as column 2 shows it ("%s %d" for a cycle); empty for kind 1.
    std::string ModeText(const m_felder& entry) const;
    std::string KindText(int art) const;
    // True when the clock has cycles and the family uses them.
    bool HasCycles() const;

    // --- Rows ---------------------------------------------------------------------------
    const std::vector<m_felder>& Entries() const { return m_entries; }
    int RowCount() const { return static_cast<int>(m_masks.size()); }
    std::uint32_t RowMask(int row) const;
    bool InMask(int row, int column) const;
    CellView Cell(int row, int column) const;
    // An entry in words and times as a table row shows it: the texts of the columns its row
    // shows, and the headers of its checked weekday and option boxes, in column order.
    std::string EntryText(const m_felder& entry) const;
    // The in-cell combo list of column 1 or 2 for that row (`Quin` adjusts column 2 per row).
    std::vector<std::string> ComboItems(int row, int column) const;

    // Adds a new entry as a table row at `index` (-1: at the end). Its places (one per set
    // channel whose write box is checked) must fit under `maxPlaetze`; otherwise the user gets
    // the place-limit warning (beep, key 20 of ALL) and nothing is added. A period entry takes
    // its channels' period flags (Tala families). True when it was added.
    // Rows of entries already in the list are rebuilt by the editor itself (after a delete).
    bool AddEntryRow(const m_felder& entry, int index = -1);
    // Removes every row and entry; no places are in use afterwards.
    void ClearRows();
    // The rows of `entries` in place of the current ones, with the places counted afresh (the
    // undo history going back or forward).
    void RestoreEntries(const std::vector<m_felder>& entries);
    // Whether `entry` may stand beside the other entries (those with an index other than
    // `ownIndex`): no two entries of the same mode share a channel, a weekday and a state.
    // Kind 0 mode 0 entries, and lists of at most one entry, always pass.
    bool CheckConflict(const m_felder& entry, int ownIndex) const;
    // Places the entry takes: its set channels whose write box is checked.
    int PlacesOf(const m_felder& entry) const;
    int CountAllPlaces() const;
    // Channels of the clock, 0..4.
    int Channels() const;

    // --- Clicks -------------------------------------------------------------------------
    ClickResult OnCellClick(int row, int column);
    void OnComboSelect(int row, int column, int index);
    void OnCheckBox(int row, int column, bool checked);
    int Selection() const { return m_selection; }
    void SetSelection(int row);
    // Told once after each click that edited an entry, each combo choice and check box, each
    // reference date and each write box that took the asked state, as an Edit named after the
    // step (section UNDO), whether or not an entry changed in the end. Nothing is told without.
    void NotifyChangesTo(const ProjectChanges* changes) { m_changes = changes; }

    // --- Write boxes 1108..1111 ---------------------------------------------------------
    bool WriteBox(int channel) const;
    // Sets a write box and counts the places afresh. Checking a box whose channel's places no
    // longer fit under `maxPlaetze` is refused with the place-limit warning (beep, key 20 of
    // ALL): the box stays clear. True when the box has the asked state afterwards.
    bool SetWriteBox(int channel, bool checked);
    WriteChannels WriteBoxes() const;

    // --- Period channels (Tala families) ------------------------------------------------
    bool PeriodChannel(int channel) const;
    bool AllChannelsTaken() const { return m_allChannelsTaken; }

    // --- Astro (Tala astro) -------------------------------------------------------------
    const DateTime& AstroReferenceDate() const { return m_astroReferenceDate; }
    // The date picker's calendar closed on `date`: every astro entry is computed again.
    void OnReferenceDateChosen(const DateTime& date);
    // Every astro entry computed again for the reference date and the current location; true
    // when a time changed.
    bool RecomputeAstroTimes();
    // Asked before the first astro time is computed, to make sure a location was chosen; false
    // when the user declined. Without one nothing is asked.
    void SetLocationCheck(std::function<bool()> check) { m_locationCheck = std::move(check); }
    bool EnsureLocation() const { return !m_locationCheck || m_locationCheck(); }
    // A project just opened with astro entries: asks for a location when none was chosen and
    // computes their times again for it. False when the user declined; the times then use no
    // location.
    bool LocationForOpenedAstroEntries();
    // `uhrzeit` and `astroZeit` of an astro entry for the reference date and the location.
    void ComputeAstroTimes(m_felder& entry) const;

    // --- Cycles -------------------------------------------------------------------------
    void RebuildCycleItems();
    void CyclesChanged();
    void CycleTimesChanged();

    // --- Operations on the whole list ---------------------------------------------------
    // Deletes the selected entry after the user confirms (key 2 of ENTF; `loeschenAktiv` is set
    // while the question is open, so every cell shows FEHLER). Without a selection key 1 of
    // ENTF is shown. Its places are given back and the rows rebuilt.
    bool DeleteEntry();
    // Copies the selected weekly entry again and again, each copy moved by the offset the user
    // gives and, when the check box stays checked, with the opposite state; until Cancel, a
    // refusal, the place limit, the end of the day (a copy at or past midnight: key 600 of
    // AUTO) or a copy that would equal an entry of the table (key 601 of AUTO). `copied` is
    // called after each copy, so that what shows the project follows while the user is asked.
    void RepeatEntry(const std::function<void()>& copied);
    // When no place is free: the place-limit warning (beep, key 20 of ALL) and true.
    bool RefuseWhenFull();
    // Checks a read key image and adds its entries as new rows, channel 1 first; records that
    // are equal but for their channel come back as one entry with several channels. False when
    // the image is refused.
    bool ImportDataKey(const DataKeyImage& image);
    // The year overview of the entries in use. Weeks count in `bezugsJahr`. A period that runs
    // past week 52 ends there with marker 5; one already running when week 1 begins (its first
    // day lies in the previous year's last week) starts on the Monday of week 1; a period that
    // lies entirely before week 1 or after week 52 is not shown. A period across the new year
    // gets only the marks of its ends that lie in weeks 1..52, no coloured weeks.
    void FillYearGrid(YearGrid& yearGrid) const;
    // Writes the CSV export in Windows-1252 (the file is replaced safely); a failure is shown
    // with the system's text.
    bool ExportCsv(const std::string& path);
    // The CSV export as text (UTF-8, CRLF line ends).
    std::string CsvText() const;
    // Saves the project file with the name dialog and the overwrite question as needed. The
    // window title afterwards is DocumentTitle(state) (project/project_file_open.h).
    bool SaveProject(SaveTarget target = SaveTarget::Own);
    // Reads and checks a project file with this editor's family and clock type (an empty path
    // brings up the load dialog with the files the clock type may open); nothing changes yet.
    // Nothing when the user cancelled or the file was refused (the reason shown).
    std::optional<LoadedProject> ReadProject(const std::string& path);
    // The file the last ReadProject refused for its clock type, with that type; nothing when it
    // refused none. The refusal itself is not shown: the main view offers to switch.
    struct RefusedFile {
        std::string path;
        std::string clockType;
    };
    const std::optional<RefusedFile>& LastRefusal() const { return m_refused; }
    // With the check, entries that hold values the family cannot hold are named when a file is
    // read, and dropped only when the user agrees (the program); without it they are read as
    // they stand (the command line shows a file as it is).
    void CheckEntriesOnOpen(bool check) { m_checkEntries = check; }
    // The same for the project bytes of a recovery copy, whose project came from `path`.
    std::optional<LoadedProject> ReadRecoveredProject(const std::string& bytes,
                                                      const std::string& path);
    // Makes a read project this editor's: the project state takes the file's texts, names,
    // code, family and cycles, the entries become rows counted against the place limit, the
    // cycle items are rebuilt and `yearGrid` is filled.
    void TakeProject(const LoadedProject& loaded, YearGrid& yearGrid);
    // ReadProject, then TakeProject into this editor.
    bool OpenProject(YearGrid& yearGrid, const std::string& path);

  private:
    void ShowRow(int row);
    std::string CellText(const m_felder& entry, ColumnInfo column) const;
    std::string CsvModeText(const m_felder& entry) const;
    void MakeRow(int row);
    void RebuildRows();
    std::string CycleItemText(int zyklusNr) const;
    void ChangeKind(int row, int index);
    void ChangeMode(int row, int index);
    bool ToggleState(int row);
    bool EditDateTime(int row, ColumnKind kind);
    bool EditAstroOffset(int row);
    void CheckAllDays(int row, bool checked);
    void CheckDay(int row, int day, bool checked);
    void CheckChannel(int row, int channel, bool checked);
    void CheckZusatz(int row, int option, bool checked);
    std::vector<ModeItem> RowModeItems(int row) const;
    void SetPeriodChannels(const m_felder& entry, bool taken);
    void UpdateAllChannelsTaken();
    bool HasPeriodChannel(const m_felder& entry) const;
    void Changed(int row);
    void UserEdited(int nameKey) const;
    // What opening a project file needs of this editor: its clock type, family and astro date.
    OpenSettings OpenSettingsOfEditor() const;
    // Gives a kind that needs dates the dates it lacks and tells the user which.
    void HintGivenDates(m_felder& entry);

    const FamilyDescription& m_family;
    ProjectState& m_state;
    const CVermischtes& m_texts;
    EditorPort& m_port;

    std::vector<m_felder> m_entries;
    std::vector<std::uint32_t> m_masks;
    // Per row, the Aktiv box of a cycle entry greyed while its cycle is off: given back when the
    // cycle is on again.
    std::vector<std::uint8_t> m_aktivWhileCycleOff;
    int m_selection = -1;

    std::vector<std::string> m_kindTexts;
    std::vector<ModeItem> m_modeItems;
    std::array<std::string, 7> m_typTexts;  // section TYP, keys 0..6
    std::string m_onText;
    std::string m_offText;
    std::string m_cycleText;
    std::string m_placesPrefix;
    std::string m_placesOf;  // "von"

    std::array<bool, kChannels> m_writeBoxes{true, true, true, true};
    std::array<bool, kChannels> m_periodChannels{};
    bool m_allChannelsTaken = false;
    DateTime m_astroReferenceDate;
    std::function<bool()> m_locationCheck;
    const ProjectChanges* m_changes = nullptr;
    std::optional<RefusedFile> m_refused;
    bool m_checkEntries = false;
};

// The editor of `familie`, or nullptr when the family is not 1..4.
std::unique_ptr<CClockEditor> MakeEditor(int familie, ProjectState& state,
                                         const CVermischtes& texts, EditorPort& port,
                                         const DateTime& astroReferenceDate);

// The rule of CheckConflict over any list of entries.
bool EntryFitsBeside(const m_felder& entry, const std::vector<m_felder>& entries, int ownIndex);

}  // namespace vorlan
