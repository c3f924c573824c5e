/*
 * Composes the button labels, captions and answer lines of the wizard pages from the program's
 * text tables. Small lookups turn a numeric key into a string, and the line builders join such
 * strings with values taken from the entry. The answer lines bring their own leading line breaks,
 * so they can be appended to one another without a separator. Nothing is cached: each call reads
 * the tables again through m_texts, a reference whose target must outlive this object.
 */
#include "models/wizard_texts.h"

#include <cstdio>
#include <string>

#include "resources/text_rules.h"
#include "timecalc/date_tools.h"

namespace vorlan {

namespace {

// Keys of the button texts.
constexpr int kNextKey = 2;
constexpr int kBackKey = 3;
constexpr int kCancelKey = 4;
constexpr int kFinishKey = 5;

std::string HeaderKey(int number) {
    return "M" + std::to_string(number);
}

}  // namespace

std::string WizardTexts::Neu(int key) const {
    return m_texts.GetString("NEU", std::to_string(key));
}

std::string WizardTexts::Div(int key) const {
    return m_texts.GetType("DIV", std::to_string(key));
}

std::string WizardTexts::Header(const std::string& section, const std::string& key) const {
    return m_texts.GetHeader(section, key, true);
}

PageButtons WizardTexts::Buttons(bool finishes) const {
    // The braces fill next, back and cancel in the order PageButtons declares them. backShown and
    // cancelShown keep their default of true, so a page without one of these buttons has to clear
    // the flag itself.
    return {Neu(finishes ? kFinishKey : kNextKey), Neu(kBackKey), Neu(kCancelKey)};
}

std::string WizardTexts::Caption(const std::vector<std::string>& parts) const {
    std::string caption = Neu(1);
    for (const std::string& part : parts)
        caption += " <" + part + ">";
    return caption;
}

std::array<std::string, kChannels> WizardTexts::ChannelNames() const {
    std::array<std::string, kChannels> names;
    for (int channel = 0; channel < kChannels; ++channel)
        names[channel] = Header("ALL", HeaderKey(16 + channel));
    return names;
}

std::array<std::string, WeekdayPage::kDays + 1> WizardTexts::WeekdayLabels() const {
    std::array<std::string, WeekdayPage::kDays + 1> labels;
    // The bound is inclusive because index 0 holds the all-days label (M8). Monday follows at
    // index 1 (M9), so code that counts weekdays from 0 reads labels[day + 1].
    for (int index = 0; index <= WeekdayPage::kDays; ++index)
        labels[index] = Header("ALL", HeaderKey(8 + index));
    return labels;
}

std::array<std::string, OptionsPage::kBoxes> WizardTexts::OptionLabels() const {
    return {Neu(30), Neu(31), Neu(32)};
}

std::string WizardTexts::Summary(const std::array<std::uint8_t, kChannels>& kanal) const {
    const auto names = ChannelNames();
    std::string chosen;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (kanal[channel] != 0)
            chosen += (chosen.empty() ? "" : ", ") + names[channel];
    }
    return "\n\n" + Neu(18) + " " + chosen;
}

std::string WizardTexts::StateLine(bool on) const {
    return "\n" + Neu(19) + " " + Neu(on ? 20 : 21);
}

std::string WizardTexts::DayText(const m_felder& entry) const {
    const auto labels = WeekdayLabels();
    std::string text = "\n" + Neu(24) + " ";
    for (int day = 0; day < WeekdayPage::kDays; ++day) {
        // alleTage wins over the single day flags and lists the whole week without a trailing
        // blank. Singly chosen days each end in a blank, the last one too.
        if (entry.alleTage != 0) {
            text += labels[day + 1];
            if (day < WeekdayPage::kDays - 1)
                text += " ";
        } else if (entry.tage[day] != 0) {
            text += labels[day + 1] + " ";
        }
    }
    return text;
}

std::string WizardTexts::ImpulseLine(const DateTime& impulsDauer) const {
    return "\n" + Neu(22) + " " + impulsDauer.Format("%M:%S");
}

std::string WizardTexts::CycleLine(const CZyklus& zyklen, int zyklusNr) const {
    return "\n" + Neu(23) + " " + zyklen.PulseText(zyklusNr) + " - " + zyklen.PauseText(zyklusNr);
}

std::string WizardTexts::FunctionLine(const m_felder& entry, const CZyklus& zyklen) const {
    // The mode alone decides. Other modes give an empty string, so the result can be appended
    // without asking first.
    if (entry.modus == modus::kImpulse)
        return ImpulseLine(entry.impulsDauer);
    if (entry.modus == modus::kCycle)
        return CycleLine(zyklen, entry.zyklusNr);
    return {};
}

std::string WizardTexts::TimeLine(const DateTime& uhrzeit) const {
    return "\n" + Neu(26) + " " + uhrzeit.Format("%H:%M");
}

std::string WizardTexts::DatesLine(const m_felder& entry, bool range) const {
    std::string line = "\n" + Neu(27) + " " + entry.datumVon.Format("%d.%m.");
    if (range)
        line += " - " + entry.datumBis.Format("%d.%m.");
    return line;
}

std::string WizardTexts::EasterNote(int year) const {
    const DayMonth easter = CMyDateTimeTools().EasterSunday(year);
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%d", easter.day, easter.month, year);
    return "\n\n" +
           WithArguments(m_texts.GetString("OSTERBEZUG", "1"), {std::to_string(year), date});
}

}  // namespace vorlan
