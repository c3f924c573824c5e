/*
 * Supplies what the entry table shows: headers, width samples, group labels, cell contents and
 * combo lists. Column() tells what kind of value a column holds, and a row's bit mask in m_masks
 * tells which columns its entry uses. Cell combines both and leaves the formatting to CellText,
 * which EntryText shares for its one-line description of an entry. RowModeItems gives the order of
 * the mode list, and the selection code relies on that same order.
 */
#include "models/clock_editor.h"

#include <algorithm>
#include <cstdio>

namespace vorlan {

namespace {

bool CheckedField(const m_felder& entry, ColumnInfo column) {
    // The index counts within the column's kind, for example 0 for the first day or the first
    // channel. It is used for the days, options and channels, which are arrays in the entry.
    const auto i = static_cast<std::size_t>(column.index);
    switch (column.kind) {
        case ColumnKind::Active:
            return entry.belegt != 0;
        case ColumnKind::AllDays:
            return entry.alleTage != 0;
        case ColumnKind::Day:
            return entry.tage[i] != 0;
        case ColumnKind::Zusatz:
            return entry.zusatz[i] != 0;
        case ColumnKind::Channel:
            return entry.kanal[i] != 0;
        default:
            return false;
    }
}

std::string OffsetText(int offset) {
    char text[16];
    // The precision pads the digits and not the sign: 7 reads "07" and -5 reads "-05".
    std::snprintf(text, sizeof text, "%.2d", offset);
    return text;
}

}  // namespace

int CClockEditor::ColumnCount() const {
    return m_family.ColumnCount(Channels());
}

std::string CClockEditor::HeaderText(int column) const {
    const ColumnInfo info = Column(column);
    // Common columns use their own number plus one as key, so column 0 reads "M1". Channels start
    // at "M16" wherever their first column lies, which lets families with different extra columns
    // share the channel headers.
    if (column <= kLastCommonColumn)
        return m_texts.GetHeader("ALL", "M" + std::to_string(column + 1), false);
    if (info.kind == ColumnKind::Channel)
        return m_texts.GetHeader("ALL", "M" + std::to_string(16 + info.index), false);
    // Extra columns begin at table column 15, so column 16 reads extraColumns[1]. WidthSamples
    // uses the same offset, and both must change together with the column layout.
    const ExtraColumn& extra = m_family.extraColumns[static_cast<std::size_t>(column - 15)];
    return m_texts.GetHeader(std::string(extra.headerSection), std::string(extra.headerKey), false);
}

ColumnWidthSamples CClockEditor::WidthSamples(int column) const {
    switch (Column(column).kind) {
        case ColumnKind::Kind:
            return {m_kindTexts, -20};
        case ColumnKind::Mode: {
            ColumnWidthSamples samples{{}, -50};
            // The column's samples are the texts of the full mode list, not those of one row's
            // shortened list.
            for (const ModeItem& item : m_modeItems)
                samples.texts.push_back(item.text);
            return samples;
        }
        case ColumnKind::State:
            return {{m_onText, m_offText}, 0};
        case ColumnKind::Time:
            return {{"24:00"}, 0};
        case ColumnKind::DateFrom:
        case ColumnKind::DateTo:
            return {{"31.12"}, 0};
        default:
            break;
    }
    // Extra columns get here through the default case. The bounds keep common and channel columns
    // from indexing extraColumns. A column without a sample returns an empty result.
    if (column > kLastCommonColumn && column < m_family.firstChannelColumn) {
        const ExtraColumn& extra = m_family.extraColumns[static_cast<std::size_t>(column - 15)];
        if (!extra.widthSample.empty())
            return {{std::string(extra.widthSample)}, 0};
    }
    return {};
}

std::vector<TableLabel> CClockEditor::Labels() const {
    std::vector<TableLabel> labels;
    labels.push_back({1013, PlacesLabelText(), 0, 2, 0});
    labels.push_back({1010, m_texts.GetType("DIV", "3"), 5, 6, 0});
    labels.push_back({1011, m_texts.GetType("DIV", "4"), 7, kLastCommonColumn, 0});
    labels.push_back({1012, m_texts.GetType("DIV", std::string(m_family.thirdLabelKey)),
                      m_family.thirdLabelFirst, m_family.thirdLabelLast, m_family.astro ? 20 : 0});
    // Without channels the last column would come before the first, so the label is left out.
    if (Channels() > 0) {
        labels.push_back({1112, m_texts.GetString("ALL", "3"), m_family.firstChannelColumn,
                          m_family.firstChannelColumn + Channels() - 1, 0});
    }
    return labels;
}

std::string CClockEditor::PlacesLabelText() const {
    // Shows free places, not taken ones: with 84 places and 10 taken the numbers are 74 and 84.
    return m_placesPrefix + " " + std::to_string(m_state.maxPlaetze - m_state.belegtePlaetze) +
           " " + m_placesOf + " " + std::to_string(m_state.maxPlaetze);
}

std::string CClockEditor::KindText(int art) const {
    // A kind outside the list gives an empty text instead of an index past its end.
    if (art < 0 || art >= static_cast<int>(m_kindTexts.size()))
        return {};
    return m_kindTexts[static_cast<std::size_t>(art)];
}

std::string CClockEditor::ModeText(const m_felder& entry) const {
    // A period has no mode to show. This comes first because the entry still carries a `modus`
    // value.
    if (entry.art == art::kPeriod)
        return {};
    // Cycles are told apart by their number and not by their mode, so the text comes from the
    // cycle's own item.
    if (entry.modus == modus::kCycle)
        return CycleItemText(entry.zyklusNr);
    // The family maps the mode to a place in m_typTexts. A negative or too large key shows
    // nothing.
    const int key = m_family.ModeTextKey(entry.modus);
    if (key < 0 || key >= static_cast<int>(m_typTexts.size()))
        return {};
    return m_typTexts[static_cast<std::size_t>(key)];
}

std::uint32_t CClockEditor::RowMask(int row) const {
    // An unknown row has an empty mask, so InMask answers false for it and callers need no row
    // check of their own for that.
    if (row < 0 || row >= RowCount())
        return 0;
    return m_masks[static_cast<std::size_t>(row)];
}

bool CClockEditor::InMask(int row, int column) const {
    // Bit `column` stands for that column. The range test comes before the shift because shifting
    // by a negative count is undefined, and the mask type limits a table to 32 columns.
    return column >= 0 && column < ColumnCount() && (RowMask(row) & (1u << column)) != 0;
}

// The colour is chosen in order: the row awaiting delete confirmation, then the row's own colour
// for deleted rows, column 0 and used cells, and DELMARK for the unused rest. A row or column
// outside the table returns a default view.
CellView CClockEditor::Cell(int row, int column) const {
    CellView view;
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return view;
    const m_felder& entry = m_entries[static_cast<std::size_t>(row)];
    const ColumnInfo info = Column(column);
    const bool inMask = InMask(row, column);
    // Set before the mask is looked at, so an unused cell in a check box column still reports its
    // type, while checkBoxShown is set for used cells alone.
    view.hasCheckBox = IsCheckBoxColumn(info.kind);

    // A row switched off with its "Aktiv" box takes no part in the program and is greyed.
    const ColourKey rowColour =
        entry.belegt == 0 && entry.geloescht == 0
            ? ColourKey::INAKTIV
            : m_family.RowColour(entry.art, entry.modus, entry.geloescht != 0);
    // While a delete is being confirmed, the row it would delete stands out.
    if (m_state.loeschenAktiv && row == m_selection)
        view.colour = ColourKey::FEHLER;
    else if (entry.geloescht != 0 || column == 0 || inMask)
        view.colour = rowColour;
    else
        view.colour = ColourKey::DELMARK;

    if (!inMask) {
        // An impulse fires ON; one that would switch OFF (a copy of a repeat with the state
        // inverted) never shows in the strips, so the table says so.
        if (info.kind == ColumnKind::State && entry.modus == modus::kImpulse &&
            entry.schaltzustand == 0) {
            view.text = m_offText;
        }
        return view;
    }
    if (view.hasCheckBox) {
        view.checkBoxShown = true;
        view.checked = CheckedField(entry, info);
        // A deleted entry still shows its boxes but they are disabled, in step with OnCheckBox,
        // which ignores changes to such an entry.
        view.enabled = entry.geloescht == 0;
        return view;
    }
    view.text = CellText(entry, info);
    return view;
}

std::string CClockEditor::EntryText(const m_felder& entry) const {
    // The mask is worked out from the entry itself and not taken from m_masks, so the entry need
    // not be a row of the table. The loop ends before the first channel column, which leaves
    // channels out of the text.
    const std::uint32_t mask = m_family.RowMask(entry.art, entry.modus, Channels());
    std::string text;
    for (int column = 0; column < m_family.firstChannelColumn; ++column) {
        const ColumnInfo info = Column(column);
        if ((mask & (1u << column)) == 0 || info.kind == ColumnKind::Active)
            continue;
        // Every day said once, not seven times.
        if (info.kind == ColumnKind::Day && entry.alleTage != 0)
            continue;
        std::string part;
        // Plain columns give their value. A check box column gives its header if it is ticked and
        // nothing if it is not.
        if (!IsCheckBoxColumn(info.kind))
            part = CellText(entry, info);
        else if (CheckedField(entry, info))
            part = HeaderText(column);
        // Line breaks in a text would split the one-line description.
        std::replace(part.begin(), part.end(), '\n', ' ');
        if (part.empty())
            continue;
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

std::string CClockEditor::CellText(const m_felder& entry, ColumnInfo column) const {
    switch (column.kind) {
        case ColumnKind::Kind:
            return KindText(entry.art);
        case ColumnKind::Mode:
            return ModeText(entry);
        case ColumnKind::State:
            return entry.schaltzustand != 0 ? m_onText : m_offText;
        case ColumnKind::Time:
            // Times drop their seconds and dates their year. An edit that changes just those parts
            // looks the same in the table.
            return entry.uhrzeit.Format("%H:%M");
        case ColumnKind::DateFrom:
            return entry.datumVon.Format("%d.%m");
        case ColumnKind::DateTo:
            return entry.datumBis.Format("%d.%m");
        case ColumnKind::AstroOffset:
            return OffsetText(entry.astroOffset);
        case ColumnKind::AstroTime:
            return entry.astroZeit.Format("%H:%M");
        case ColumnKind::Impulse:
            return entry.impulsDauer.Format("%M:%S");
        case ColumnKind::CyclePulse:
            // Pulse and pause belong to the cycle, not to the entry, which holds nothing but the
            // cycle's number.
            return m_state.zyklen.PulseText(entry.zyklusNr);
        case ColumnKind::CyclePause:
            return m_state.zyklen.PauseText(entry.zyklusNr);
        default:
            return {};
    }
}

std::vector<ModeItem> CClockEditor::RowModeItems(int row) const {
    // Families without per-row lists offer the full list on every row, periods included. The row
    // is used as an index below without a check, so callers test it first.
    if (!m_family.adjustsModeListPerRow)
        return m_modeItems;
    const int art = m_entries[static_cast<std::size_t>(row)].art;
    // An empty list makes OnCellClick open no combo on a period.
    if (art == art::kPeriod)
        return {};
    std::vector<ModeItem> items = m_modeItems;
    // Only the special days have a range of their own.
    if ((art == art::kWeekly || art == art::kDate) && items.size() >= 3) {
        std::erase_if(items,
                      [](const ModeItem& item) { return item.modus == modus::kSpecialDayRange; });
    }
    return items;
}

std::vector<std::string> CClockEditor::ComboItems(int row, int column) const {
    if (row < 0 || row >= RowCount())
        return {};
    const ColumnKind kind = Column(column).kind;
    if (kind == ColumnKind::Kind)
        return m_kindTexts;
    std::vector<std::string> texts;
    if (kind == ColumnKind::Mode) {
        // The texts follow RowModeItems one to one. ChangeMode looks up the chosen index in the
        // same list, so filtering or sorting here alone would select the wrong mode.
        for (const ModeItem& item : RowModeItems(row))
            texts.push_back(item.text);
    }
    return texts;
}

}  // namespace vorlan
