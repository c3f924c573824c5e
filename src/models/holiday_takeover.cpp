/*
 * Turns the holidays of a region into entries of the open project. RunHolidayTakeover gathers what
 * the dialog offers and gives it a preview built on PlanHolidayTakeover, which only reads the
 * editor. After OK the plan is made afresh from the final choice, and ApplyHolidayTakeover adds
 * its entries or tells the user why it does not. The remaining functions supply the texts, the
 * language, the remembered region and the offer beside the holiday table.
 */
#include "models/holiday_takeover.h"

#include <algorithm>

#include "resources/user_profile.h"
#include "timecalc/holiday_file.h"

namespace vorlan {

namespace {

bool IsSpecialDay(int a) {
    return a >= art::kFirstSpecialDay && a <= art::kLastSpecialDay;
}

// Builds the entry for one holiday. Both dates are the same day, so the range covers that day
// alone, and `zyklusNr` is -1 because no cycle belongs to it.
m_felder Definition(const HolidayTakeoverChoice& choice, const DateTime& datum, bool easter) {
    m_felder entry;
    entry.belegt = 1;
    entry.art = choice.art;
    // A special day is a day kind, not a switching: the clock keeps it as "on".
    entry.modus = IsSpecialDay(choice.art) ? modus::kSpecialDayRange : modus::kSwitch;
    entry.schaltzustand = IsSpecialDay(choice.art) || choice.on ? 1 : 0;
    entry.datumVon = datum;
    entry.datumBis = datum;
    entry.zyklusNr = -1;
    for (std::size_t k = 0; k < kChannels; ++k)
        entry.kanal[k] = choice.channels[k] ? 1 : 0;
    entry.zusatz[1] = easter ? 1 : 0;
    return entry;
}

// `a` is the row already in the project and must take part to count. Years are ignored, so 25.12.
// of one year matches 25.12. of another; `zusatz` is compared, so an Easter-based entry does not
// match a fixed one on the same day.
bool SameDefinition(const m_felder& a, const m_felder& b) {
    return a.TakesPart() && a.art == b.art && a.modus == b.modus &&
           a.schaltzustand == b.schaltzustand && a.kanal == b.kanal && a.zusatz == b.zusatz &&
           a.datumVon.Day() == b.datumVon.Day() && a.datumVon.Month() == b.datumVon.Month() &&
           a.datumBis.Day() == b.datumBis.Day() && a.datumBis.Month() == b.datumBis.Month();
}

// Only the channels the clock has are looked at: for a clock with two channels, a tick at the
// third does not count as a choice.
bool AnyChannel(const HolidayTakeoverChoice& choice, int channels) {
    for (int k = 0; k < channels && k < kChannels; ++k) {
        if (choice.channels[static_cast<std::size_t>(k)])
            return true;
    }
    return false;
}

bool ArtFits(HolidayTakeoverKind kind, int a) {
    switch (kind) {
        case HolidayTakeoverKind::None:
            return false;
        case HolidayTakeoverKind::Periods:
            return a == art::kPeriod;
        case HolidayTakeoverKind::SpecialDaysOrPeriods:
            return a == art::kPeriod || IsSpecialDay(a);
    }
    // Reached only by a value outside the enumeration; nothing fits it.
    return false;
}

}  // namespace

// One period per channel rules the takeover out even if the family has special days, so this test
// comes first.
HolidayTakeoverKind TakeoverKindOf(const FamilyDescription& family) {
    if (family.periodChannels)
        return HolidayTakeoverKind::None;
    return family.specialDays ? HolidayTakeoverKind::SpecialDaysOrPeriods
                              : HolidayTakeoverKind::Periods;
}

std::string HolidayText(const CVermischtes& texts, int key, std::initializer_list<int> numbers) {
    // The texts come from a file anyone may edit: each "%d" is filled in turn, nothing else
    // of the text is read as a format.
    const std::string text = texts.GetString("FEIERTAGE", std::to_string(key));
    std::string filled;
    auto number = numbers.begin();
    // With the number 5, "%d / %d" becomes "5 / %d": a placeholder without a number stays as text,
    // and surplus numbers are dropped. Inserted digits go to `filled` and are not searched again.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "%d") == 0 && number != numbers.end()) {
            filled += std::to_string(*number++);
            // Together with the step of the loop this skips both characters of "%d".
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

HolidayTakeoverPlan PlanHolidayTakeover(const CClockEditor& editor,
                                        const HolidayRegionChoice& region,
                                        const HolidayTakeoverChoice& choice,
                                        const std::string& language) {
    HolidayTakeoverPlan plan;
    const ProjectState& state = editor.State();
    plan.year = state.bezugsJahr;
    plan.freePlaces = std::max(0, state.maxPlaetze - state.belegtePlaetze);
    plan.channelChosen = AnyChannel(choice, editor.Channels());
    // Without a channel, or with a kind the family cannot hold, the rows are still listed for the
    // dialog, but no entry is planned.
    const bool creates = plan.channelChosen && ArtFits(TakeoverKindOf(editor.Family()), choice.art);
    std::vector<HolidayTakeoverRow> regular;
    std::vector<m_felder> regularEntries;
    for (const HolidayDate& day : HolidaysOf(region, plan.year)) {
        HolidayTakeoverRow row;
        row.datum = day.datum;
        row.name = day.holiday->names.In(language);
        row.rule = day.holiday->rule.kind;
        row.referenceYearOnly =
            row.rule == HolidayRuleKind::Weekday || row.rule == HolidayRuleKind::Once;
        const m_felder entry = Definition(choice, day.datum, row.rule == HolidayRuleKind::Easter);
        const auto& existing = editor.Entries();
        row.alreadyThere =
            std::any_of(existing.begin(), existing.end(),
                        [&entry](const m_felder& e) { return SameDefinition(e, entry); });
        const bool create = creates && !row.alreadyThere;
        // Holidays valid for the reference year only go straight into the plan; the others wait
        // and are appended after the loop. Each group thus keeps the order in which HolidaysOf
        // returns the days, and rows and entries follow the same grouping.
        if (row.referenceYearOnly) {
            plan.rows.push_back(row);
            if (create)
                plan.entries.push_back(entry);
        } else {
            regular.push_back(row);
            if (create)
                regularEntries.push_back(entry);
        }
    }
    plan.rows.insert(plan.rows.end(), regular.begin(), regular.end());
    plan.entries.insert(plan.entries.end(), regularEntries.begin(), regularEntries.end());
    // Places are summed per entry instead of counting entries, since the limit of the project is
    // in places.
    for (const m_felder& entry : plan.entries)
        plan.places += editor.PlacesOf(entry);
    return plan;
}

bool ApplyHolidayTakeover(CClockEditor& editor, const HolidayTakeoverPlan& plan) {
    const CVermischtes& texts = editor.Texts();
    EditorPort& port = editor.Port();
    // An empty plan has two causes, and the missing channel is named first, as without one nothing
    // could be planned.
    if (plan.entries.empty()) {
        port.ShowMessage(HolidayText(texts, plan.channelChosen ? holiday_text::kNothingNew
                                                               : holiday_text::kNoChannel),
                         MessageIcon::Information);
        return false;
    }
    // This must stand before the first row is added: with 12 places needed and 10 free, nothing is
    // created instead of a part of the holidays.
    if (!plan.Fits()) {
        port.Beep();
        port.ShowMessage(
            HolidayText(texts, holiday_text::kDoesNotFit, {plan.places, plan.freePlaces}),
            MessageIcon::Warning);
        return false;
    }
    for (const m_felder& entry : plan.entries)
        editor.AddEntryRow(entry);
    return true;
}

// Fills at most one of the two members: the command, or the explanation where the family has no
// room. An unknown family number, as without a project, leaves both empty.
HolidayTableOffer HolidayOfferFor(int modellFamilie, const CVermischtes& texts,
                                  std::function<void()> takeOver) {
    const FamilyDescription* family = Family(modellFamilie);
    if (family == nullptr)
        return {};
    if (TakeoverKindOf(*family) == HolidayTakeoverKind::None)
        return {{}, HolidayText(texts, holiday_text::kTalaExplanation)};
    return {std::move(takeOver), {}};
}

std::string TextLanguage(const CVermischtes& texts) {
    std::string folder = texts.LanguageFolder();
    // Trailing slashes go first, otherwise the name after the last slash would be empty:
    // "texts/en/" gives "en". A folder without a slash is returned whole, because `npos` + 1 is 0.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder.empty() ? std::string() : folder.substr(folder.rfind('/') + 1);
}

std::string StoredHolidayRegion(const std::string& profilePath,
                                const std::vector<HolidayCountry>& countries) {
    const std::string code = UserProfile(profilePath).ReadText(profile_key::HolidayRegion);
    // The stored code is looked up again, since the holiday files may have changed since it was
    // written; a region they no longer hold gives an empty string.
    const std::optional<HolidayRegionChoice> choice = FindRegionChoice(countries, code);
    return choice ? choice->Code() : std::string();
}

bool StoreHolidayRegion(const std::string& profilePath, const std::string& code) {
    UserProfile profile(profilePath);
    return profile.WriteText(profile_key::HolidayRegion, code);
}

bool RunHolidayTakeover(CClockEditor& editor, const HolidayTakeoverDialog& dialog,
                        const std::string& profilePath) {
    const CVermischtes& texts = editor.Texts();
    HolidayTakeoverSetup setup;
    setup.kind = TakeoverKindOf(editor.Family());
    if (setup.kind == HolidayTakeoverKind::None) {
        editor.Port().ShowMessage(HolidayText(texts, holiday_text::kTalaExplanation),
                                  MessageIcon::Information);
        return false;
    }
    const std::vector<HolidayCountry> countries = LoadHolidayCountries(texts.IniFolder());
    setup.regions = AllRegionChoices(countries);
    if (setup.regions.empty()) {
        editor.Port().ShowMessage(HolidayText(texts, holiday_text::kNoFiles), MessageIcon::Warning);
        return false;
    }
    setup.language = TextLanguage(texts);
    setup.onText = editor.OnText();
    setup.offText = editor.OffText();
    setup.channels = editor.Channels();
    setup.year = editor.State().bezugsJahr;
    setup.start.region = StoredHolidayRegion(profilePath, countries);
    // `front()` relies on the check for an empty list above.
    if (setup.start.region.empty())
        setup.start.region = setup.regions.front().Code();
    setup.start.channels[0] = setup.channels > 0;
    // An unknown region code becomes an empty choice, which the test for a null country after the
    // dialog catches.
    const auto regionOf = [&countries](const HolidayTakeoverChoice& choice) {
        return FindRegionChoice(countries, choice.region).value_or(HolidayRegionChoice{});
    };
    // The lambda holds references to `setup`, `editor` and `regionOf`, locals and parameters of
    // this call, so a dialog must not keep the preview beyond its return.
    setup.preview = [&](const HolidayTakeoverChoice& choice) {
        return PlanHolidayTakeover(editor, regionOf(choice), choice, setup.language);
    };
    const std::optional<HolidayTakeoverChoice> choice = dialog(setup);
    if (!choice)
        return false;
    const HolidayRegionChoice region = regionOf(*choice);
    if (region.country == nullptr)
        return false;
    // The region is remembered before the takeover, so it stays the preset next time even when no
    // row is added.
    StoreHolidayRegion(profilePath, region.Code());
    return ApplyHolidayTakeover(editor,
                                PlanHolidayTakeover(editor, region, *choice, setup.language));
}

}  // namespace vorlan
