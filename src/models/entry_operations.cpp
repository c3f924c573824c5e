/*
 * Deletes, repeats and imports rows of the clock editor. Repeating and importing both add their
 * rows through AddEntryRow, while deleting takes the row out of the lists itself and then calls
 * RebuildRows. The operations share the selected row and the count of occupied places, and
 * questions and refusals reach the user through the port.
 */
#include "models/clock_editor.h"

#include <algorithm>
#include <optional>

#include "datakey/key_import.h"

namespace vorlan {

namespace {

// Hands every entry of a data-key import to the editor as a new row.
class EditorSink : public ImportedEntrySink {
  public:
    explicit EditorSink(CClockEditor& editor) : m_editor(editor) {}
    // The result of AddEntryRow goes back to the import, which so learns when the editor did not
    // take a row.
    bool AddImportedEntry(const m_felder& entry) override { return m_editor.AddEntryRow(entry); }

  private:
    CClockEditor& m_editor;
};

// The time `hours` and `minutes` after `time` on the same day; nothing when it would lie at or
// after midnight: the day is full.
std::optional<DateTime> MoveTime(const DateTime& time, int hours, int minutes) {
    constexpr int kMinutesPerDay = 24 * 60;
    // A negative hour or minute, as an unreadable time gives, counts as 0.
    const int start = std::max(time.Hour(), 0) * 60 + std::max(time.Minute(), 0);
    const int offset = std::clamp(hours, 0, 24) * 60 + std::clamp(minutes, 0, 60);
    const int moved = start + offset;
    // 22:30 plus 1 h 30 min is 1350 + 90 = 1440 and is refused; one minute less gives 23:59. The
    // offset alone can reach 25 hours, so this test is what keeps the result within the day.
    if (moved >= kMinutesPerDay)
        return std::nullopt;
    return DateTime::TimeOnDayZero(moved / 60, moved % 60, std::max(time.Second(), 0));
}

}  // namespace

bool CClockEditor::DeleteEntry() {
    const int row = m_selection;
    if (row < 0 || row >= RowCount()) {
        m_port.ShowMessage(m_texts.GetString("ENTF", "1"), MessageIcon::Information);
        return false;
    }
    // While the question is open every cell is painted in the error colour.
    m_state.loeschenAktiv = true;
    const bool yes =
        m_port.AskYesNoDestructive(m_texts.GetString("ENTF", "2"), MessageIcon::Warning);
    // Reset before the answer is looked at, so that a No does not leave the table in the error
    // colour.
    m_state.loeschenAktiv = false;
    if (!yes)
        return false;
    const m_felder entry = m_entries[static_cast<std::size_t>(row)];
    // The places are given back from a copy of the entry, because its size in places must be known
    // and the row is gone after the erase. The count never drops below 0.
    m_state.belegtePlaetze = std::max(0, m_state.belegtePlaetze - PlacesOf(entry));
    m_entries.erase(m_entries.begin() + row);
    // This list runs parallel to `m_entries`; if only one of them lost the row, every later index
    // would point at the flag of another entry.
    m_aktivWhileCycleOff.erase(m_aktivWhileCycleOff.begin() + row);
    RebuildRows();
    return true;
}

bool CClockEditor::RefuseWhenFull() {
    if (m_state.belegtePlaetze < m_state.maxPlaetze)
        return false;
    m_port.Beep();
    m_port.ShowMessage(m_texts.GetString("ALL", "20"), MessageIcon::Warning);
    return true;
}

void CClockEditor::RepeatEntry(const std::function<void()>& copied) {
    if (RefuseWhenFull())
        return;
    // The box starts ticked for switching entries, whose copies alternate ON and OFF, and
    // unticked for impulses, whose OFF copies would never fire.
    std::optional<bool> invert;
    // Each round copies the selected row, and the selection then moves to the new copy, so offsets
    // add up: from 08:00, one hour each time gives 09:00, then 10:00. The loop asks again until
    // the user cancels, a copy is refused or the places are used up.
    while (m_state.belegtePlaetze < m_state.maxPlaetze) {
        if (m_selection < 0 || m_selection >= RowCount()) {
            m_port.ShowMessage(m_texts.GetString("ALL", "18"), MessageIcon::Information);
            return;
        }
        m_felder copy = m_entries[static_cast<std::size_t>(m_selection)];
        const char* refusal = nullptr;
        if (copy.art != art::kWeekly)
            refusal = "6";
        else if (m_family.refusesRepeatOfNightAndAstro && copy.modus == modus::kNight)
            refusal = "7";
        else if (m_family.refusesRepeatOfNightAndAstro && copy.modus == modus::kAstro)
            refusal = "8";
        if (refusal != nullptr) {
            m_port.ShowMessage(m_texts.GetString("AUTO", refusal), MessageIcon::Warning);
            return;
        }
        RepeatOffsetRequest request;
        request.captionApp = m_texts.GetIniText("CONFIG.INI", "MAIN", "CAP", true);
        request.captionMode =
            m_texts.GetType("TYP", std::to_string(m_family.ModeTextKey(copy.modus)));
        request.heading = m_texts.GetString("AUTO", "1");
        request.firstLabel = m_texts.GetString("AUTO", "4");
        request.secondLabel = m_texts.GetString("AUTO", "5");
        request.checkText = m_texts.GetString("ALL", "19");
        // The mode sets the box in the first round only; afterwards it keeps what the user last
        // chose.
        request.checked = invert.value_or(copy.modus != modus::kImpulse);
        const std::optional<RepeatOffset> offset = m_port.AskRepeatOffset(request);
        if (!offset)
            return;
        invert = offset->checked;
        // The state flips against the row just copied, not against the first one, so an ON entry
        // is followed by OFF, ON, OFF.
        if (*invert)
            copy.schaltzustand = copy.schaltzustand == 1 ? 0 : 1;
        const std::optional<DateTime> moved =
            MoveTime(copy.uhrzeit, offset->hours, offset->minutes);
        if (!moved) {
            m_port.ShowMessage(m_texts.GetString("AUTO", "600"), MessageIcon::Information);
            return;
        }
        copy.uhrzeit = *moved;
        // The whole table is searched, not just the neighbouring row, and one equal entry ends the
        // repeat.
        if (std::find(m_entries.begin(), m_entries.end(), copy) != m_entries.end()) {
            m_port.ShowMessage(m_texts.GetString("AUTO", "601"), MessageIcon::Information);
            return;
        }
        if (!AddEntryRow(copy))
            return;
        // The new row is taken to be the last one. It must be selected before the next round,
        // which would otherwise copy the old row again.
        m_selection = RowCount() - 1;
        m_port.RowsAdded();
        if (copied)
            copied();
    }
}

bool CClockEditor::ImportDataKey(const DataKeyImage& image) {
    EditorSink sink(*this);
    // The qualifier is needed: inside this method the plain name finds the member itself, not the
    // free function that reads the image.
    return vorlan::ImportDataKey(image, m_state, m_astroReferenceDate, m_texts, m_port, sink);
}

}  // namespace vorlan
