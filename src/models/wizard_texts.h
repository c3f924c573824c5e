#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "models/page_weekdays.h"
#include "models/wizard_page.h"
#include "project/entry.h"
#include "project/project_state.h"
#include "resources/texts.h"
#include "timecalc/cycles.h"

namespace vorlan {

// The texts of the new-entry wizard and the lines it composes from the answers so far. Keys
// given as numbers are keys of section NEU in STRINGS.TXT.
class WizardTexts {
  public:
    explicit WizardTexts(const CVermischtes& texts) : m_texts(texts) {}

    std::string Neu(int key) const;
    // Section DIV of TYPES.TXT.
    std::string Div(int key) const;
    // A column header as one line.
    std::string Header(const std::string& section, const std::string& key) const;
    const CVermischtes& Texts() const { return m_texts; }

    // NEXT (or FINISH on the page that completes the entry), BACK and CANCEL.
    PageButtons Buttons(bool finishes) const;
    // Key 1, then " <text>" for each of `parts`.
    std::string Caption(const std::vector<std::string>& parts) const;

    std::array<std::string, kChannels> ChannelNames() const;
    // The all-days label, then Monday to Sunday.
    std::array<std::string, WeekdayPage::kDays + 1> WeekdayLabels() const;
    std::array<std::string, OptionsPage::kBoxes> OptionLabels() const;

    // Two line breaks, key 18 and the names of the chosen channels, each of the four positions
    // but the last followed by a blank.
    std::string Summary(const std::array<std::uint8_t, kChannels>& kanal) const;
    // A line break, key 19 and key 20 (on) or key 21 (off).
    std::string StateLine(bool on) const;
    // A line break, key 24 and the names of the chosen weekdays.
    std::string DayText(const m_felder& entry) const;
    // A line break, key 22 and the impulse length as minutes and seconds.
    std::string ImpulseLine(const DateTime& impulsDauer) const;
    // A line break, key 23 and the pulse and pause of the cycle.
    std::string CycleLine(const CZyklus& zyklen, int zyklusNr) const;
    // The impulse line of an impulse entry, the cycle line of a cycle entry, else nothing.
    std::string FunctionLine(const m_felder& entry, const CZyklus& zyklen) const;
    // A line break, key 26 and the switching time.
    std::string TimeLine(const DateTime& uhrzeit) const;
    // A line break, key 27 and the first date, or the first and the last date.
    std::string DatesLine(const m_felder& entry, bool range) const;
    // What "relative to Easter" does, with the reference year and its Easter Sunday.
    std::string EasterNote(int year) const;

  private:
    const CVermischtes& m_texts;
};

}  // namespace vorlan
