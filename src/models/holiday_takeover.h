#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "models/clock_editor.h"
#include "project/entry.h"
#include "resources/texts.h"
#include "timecalc/holiday_rules.h"

namespace vorlan {

// What the holidays of a region become in a family's project.
enum class HolidayTakeoverKind {
    None,                  // Tala: one period per channel leaves no room for holidays
    Periods,               // Mero: a period per holiday, with its state
    SpecialDaysOrPeriods,  // Quin: a special-day definition or a period per holiday
};
HolidayTakeoverKind TakeoverKindOf(const FamilyDescription& family);

// What the user chose in "Feiertage übernehmen".
struct HolidayTakeoverChoice {
    std::string region;      // "DE-BY"
    int art = art::kPeriod;  // art::kPeriod or a special day (3..12 for Sondertag 1..10)
    bool on = false;         // the state of a period
    std::array<bool, kChannels> channels{};
};

// One holiday of the takeover, as the dialog lists it before anything is created.
struct HolidayTakeoverRow {
    DateTime datum;  // in the reference year
    std::string name;
    HolidayRuleKind rule = HolidayRuleKind::Fixed;
    // A weekday rule or a one-off day: the key repeats the reference year's day and month.
    bool referenceYearOnly = false;
    bool alreadyThere = false;  // the project holds the same definition: not created again
};

struct HolidayTakeoverPlan {
    int year = 0;  // the project's reference year
    // The holidays valid for the reference year only first, then the others, each in date order.
    std::vector<HolidayTakeoverRow> rows;
    std::vector<m_felder> entries;  // what would be created
    bool channelChosen = false;
    int places = 0;  // the places those entries take
    int freePlaces = 0;

    bool Fits() const { return places <= freePlaces; }
};

// The definitions the holidays of `region` in the reference year give for `choice`: fixed
// holidays by day and month, Easter-based ones relative to Easter (`zusatz[1]`), so that the
// clock repeats them every year. No entries without a channel.
HolidayTakeoverPlan PlanHolidayTakeover(const CClockEditor& editor,
                                        const HolidayRegionChoice& region,
                                        const HolidayTakeoverChoice& choice,
                                        const std::string& language);

// Adds the plan's entries as rows, all or none: without a channel, without a new holiday, or
// when the places do not fit the user is told why and nothing changes. True when rows were added.
bool ApplyHolidayTakeover(CClockEditor& editor, const HolidayTakeoverPlan& plan);

// What the takeover dialog offers, and what a choice would create, for it to list.
struct HolidayTakeoverSetup {
    HolidayTakeoverKind kind = HolidayTakeoverKind::None;
    std::vector<HolidayRegionChoice> regions;
    HolidayTakeoverChoice start;  // the remembered region, a period, channel 1
    int channels = 0;             // of the clock
    int year = 0;                 // the reference year
    std::string language;
    std::string onText;  // the state texts of the table (EIN, AUS)
    std::string offText;
    std::function<HolidayTakeoverPlan(const HolidayTakeoverChoice&)> preview;
};

// The takeover dialog: the choice after OK, nothing after Abbrechen.
using HolidayTakeoverDialog =
    std::function<std::optional<HolidayTakeoverChoice>(const HolidayTakeoverSetup&)>;

// "Feiertage übernehmen": the dialog with the holiday files of the editor's texts, the region
// remembered in the profile, then the takeover of the choice (the region is remembered). A
// family without room for holidays gets the explanation instead. True when rows were added.
bool RunHolidayTakeover(CClockEditor& editor, const HolidayTakeoverDialog& dialog,
                        const std::string& profilePath);

// What the holiday table offers beside its list: the takeover command where the project's
// family can hold holidays, else the reason why not (empty without a project).
struct HolidayTableOffer {
    std::function<void()> takeOver;
    std::string explanation;
};
HolidayTableOffer HolidayOfferFor(int modellFamilie, const CVermischtes& texts,
                                  std::function<void()> takeOver);

// The language of the editor's texts: the name of their language folder; empty for the texts
// of the INI folder itself.
std::string TextLanguage(const CVermischtes& texts);

// The region the user chose last ("DE-BY"), when the countries still have it; else empty.
std::string StoredHolidayRegion(const std::string& profilePath,
                                const std::vector<HolidayCountry>& countries);
bool StoreHolidayRegion(const std::string& profilePath, const std::string& code);

// The texts of the takeover: keys of section FEIERTAGE of STRINGS.TXT.
namespace holiday_text {
inline constexpr int kRegion = 1;
inline constexpr int kTakeOver = 2;
inline constexpr int kAs = 3;
inline constexpr int kPeriod = 4;
inline constexpr int kSpecialDay = 5;  // "Sondertag %d"
inline constexpr int kState = 6;
inline constexpr int kChannels = 7;
inline constexpr int kChannel = 8;            // "Kanal %d"
inline constexpr int kReferenceYearOnly = 9;  // "%d": the reference year
inline constexpr int kEveryYear = 10;
inline constexpr int kPlaces = 11;      // "%d" entries, "%d" places, "%d" free
inline constexpr int kDoesNotFit = 12;  // "%d" needed, "%d" free
inline constexpr int kNoChannel = 13;
inline constexpr int kNothingNew = 14;
inline constexpr int kTalaExplanation = 15;
inline constexpr int kDefaultTable = 16;
inline constexpr int kAlreadyThere = 17;
inline constexpr int kWithEaster = 18;
inline constexpr int kCaption = 19;
inline constexpr int kNoProject = 20;
inline constexpr int kNoFiles = 21;
}  // namespace holiday_text

// A text of that section with its "%d" filled in turn by `numbers`.
std::string HolidayText(const CVermischtes& texts, int key,
                        std::initializer_list<int> numbers = {});

}  // namespace vorlan
