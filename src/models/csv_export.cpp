/*
 * Writes the editor's entries as CSV text: a header line, then one line for each entry in the
 * order of m_entries. CsvText appends fields to a CsvLine by position, so a value that does not
 * apply is added as an empty field to keep the later ones under their headers. The entry's kind
 * and mode and the traits in m_family decide which fields are filled, and CsvModeText words the
 * mode. The editor is not changed, and the caller gets the finished text.
 */
#include <cstdio>

#include "models/clock_editor.h"

namespace vorlan {

namespace {

// Fields of one line; every field but the last of a four-channel line ends with ';'.
class CsvLine {
  public:
    void Add(const std::string& field) { m_fields.push_back(field); }
    void Mark(bool set) { Add(set ? "X" : ""); }
    void Empty(int count) {
        for (int i = 0; i < count; ++i)
            Add("");
    }
    // The fields "X" and "" give "X;" with four channels and "X;;" otherwise, each followed by CR
    // LF.
    std::string Text(bool fourChannels) const {
        std::string text;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            text += m_fields[i];
            if (!fourChannels || i + 1 < m_fields.size())
                text += ';';
        }
        return text + "\r\n";
    }

  private:
    std::vector<std::string> m_fields;
};

}  // namespace

std::string CClockEditor::CsvText() const {
    const int channels = Channels();
    const bool fourChannels = channels == kChannels;
    CsvLine header;
    // M1 to M15 head the fields each family has: seven from the active mark to the end date, then
    // eight for the days.
    for (int m = 1; m <= 15; ++m)
        header.Add(m_texts.GetHeader("ALL", "M" + std::to_string(m), true));
    // These headers have to match the fields added between the days and the channels below: two in
    // the astro family, three otherwise, and the zusatz options where zusatzInCsv is set.
    for (const HeaderKey& key : m_family.csvExtraHeaders)
        header.Add(m_texts.GetHeader(std::string(key.section), std::string(key.key), true));
    for (int k = 0; k < channels; ++k)
        header.Add(m_texts.GetHeader("ALL", "M" + std::to_string(16 + k), true));
    std::string text = header.Text(fourChannels);

    for (const m_felder& entry : m_entries) {
        const bool period = entry.art == art::kPeriod;
        // Outside the astro family state, time, dates and days are filled only where the
        // entry's kind and mode use them.
        const bool astro = m_family.astro;
        const bool range = entry.modus == modus::kSpecialDayRange;
        const bool dateBound = entry.art == art::kDate;
        const bool showState = astro || period || entry.modus == modus::kSwitch;
        const bool showTime = !period && (astro || !range);
        const bool showFrom = period || (!astro && (dateBound || range));
        const bool showTo = period || (!astro && range);
        // A date entry in switch mode outside the astro family, for example, fills state, time and
        // start date and leaves the end date and the days empty.
        const bool showDays = !period && (astro || (!dateBound && !range));

        CsvLine line;
        line.Mark(entry.belegt != 0);
        line.Add(m_texts.GetType("JAF", std::to_string(m_family.KindTextKey(entry.art))));
        line.Add(period ? std::string() : CsvModeText(entry));
        line.Add(showState ? (entry.schaltzustand != 0 ? m_onText : m_offText) : std::string());
        line.Add(showTime ? entry.uhrzeit.Format("%H:%M") : std::string());
        line.Add(showFrom ? entry.datumVon.Format("%d.%m") : std::string());
        line.Add(showTo ? entry.datumBis.Format("%d.%m") : std::string());
        // Each branch has to fill the same eight fields, the all-days mark and the days. An
        // all-days entry gets eight marks whatever tage holds; otherwise the all-days field stays
        // empty.
        if (!showDays) {
            line.Empty(8);
        } else if (entry.alleTage != 0) {
            for (int d = 0; d < 8; ++d)
                line.Mark(true);
        } else {
            line.Add("");
            for (std::uint8_t day : entry.tage)
                line.Mark(day != 0);
        }
        if (astro) {
            if (entry.modus == modus::kAstro) {
                line.Add(std::to_string(entry.astroOffset));
                line.Add(entry.astroZeit.Format("%H:%M"));
            } else {
                line.Empty(2);
            }
        } else {
            const bool cycle = entry.modus == modus::kCycle;
            line.Add(entry.modus == modus::kImpulse ? entry.impulsDauer.Format("%M:%S")
                                                    : std::string());
            line.Add(cycle ? m_state.zyklen.PulseText(entry.zyklusNr) : std::string());
            line.Add(cycle ? m_state.zyklen.PauseText(entry.zyklusNr) : std::string());
        }
        if (m_family.zusatzInCsv) {
            for (std::uint8_t option : entry.zusatz)
                line.Mark(option != 0);
        }
        for (int k = 0; k < channels; ++k)
            line.Mark(entry.kanal[static_cast<std::size_t>(k)] != 0);
        text += line.Text(fourChannels);
    }
    return text;
}

// The mode as the export names it: the TYP text of the mode, a cycle with its number.
std::string CClockEditor::CsvModeText(const m_felder& entry) const {
    const std::string text =
        m_texts.GetType("TYP", std::to_string(m_family.ModeTextKey(entry.modus)));
    if (entry.modus != modus::kCycle)
        return text;
    // zyklusNr counts from 0 and the export from 1, so cycle 0 is written as 1.
    return text + " " + std::to_string(entry.zyklusNr + 1);
}

}  // namespace vorlan
