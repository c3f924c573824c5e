/*
 * Turns the text of a holiday file into a HolidayCountry in two steps: SplitSections cuts it into
 * sections of key and value pairs, then ParseHolidayFile reads the country section and after it
 * the holidays, whose region codes are looked up among the country's regions. The small parsers
 * return no value for text they do not accept, and ReadHoliday passes that on, so one bad field
 * drops its section while the rest still loads. Sections are views into the caller's text; what
 * reaches the result is copied into strings. LoadHolidayCountries runs this over a folder and
 * keeps one country per code.
 */
#include "timecalc/holiday_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "resources/cp1252.h"
#include "resources/file_io.h"
#include "resources/text_rules.h"

namespace vorlan {

namespace {

// Far more than any country has; they keep a damaged file from costing time or memory.
constexpr std::size_t kMaxSections = 2000;
constexpr std::size_t kMaxRegions = 64;

// Name and keys are views into the parsed text, so a Section must not outlive it. An empty name
// marks a section whose content is to be passed over.
struct Section {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> keys;

    // The first key of that name, as everywhere in the text tables.
    std::optional<std::string_view> Find(std::string_view key) const {
        for (const auto& [k, v] : keys) {
            if (EqualsIgnoreCase(k, key))
                return v;
        }
        return std::nullopt;
    }
};

// Keys ahead of the first header and lines without '=' are dropped. The first '=' splits the line,
// so a value may itself contain that sign.
std::vector<Section> SplitSections(std::string_view text) {
    std::vector<Section> sections;
    while (!text.empty()) {
        const auto feed = text.find('\n');
        const std::string_view line = Trim(text.substr(0, feed));
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // Reaching the limit ends the reading: sections found so far are kept, later ones are
            // neither read nor counted as skipped.
            if (sections.size() == kMaxSections)
                break;
            const std::string_view inner = line.substr(1);
            // Without a closing ']' find gives npos, and the whole rest of the line becomes the
            // name.
            const std::string_view name = Trim(inner.substr(0, inner.find(']')));
            const bool seen =
                std::any_of(sections.begin(), sections.end(),
                            [name](const Section& s) { return EqualsIgnoreCase(s.name, name); });
            // A second section of a name is not read, as in the other tables; it gets an empty
            // name so that its keys go nowhere.
            sections.push_back({seen ? std::string_view() : name, {}});
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || sections.empty() || sections.back().name.empty())
            continue;
        sections.back().keys.emplace_back(Trim(line.substr(0, equals)),
                                          Trim(line.substr(equals + 1)));
    }
    return sections;
}

// Unsigned decimal digits, at most `maxDigits` of them.
std::optional<int> Digits(std::string_view text, std::size_t maxDigits) {
    // The length limit also keeps `value` within int: the callers allow four digits at the most,
    // so 9999 is the largest result.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "+N" or "-N" within ±limit.
std::optional<int> SignedDays(std::string_view text, int limit) {
    if (text.size() < 2 || (text.front() != '+' && text.front() != '-'))
        return std::nullopt;
    // Digits accepts neither a blank nor a second sign, so "+ 39" and "+-3" are refused.
    const std::optional<int> value = Digits(text.substr(1), 3);
    if (!value || *value > limit)
        return std::nullopt;
    return text.front() == '-' ? -*value : *value;
}

bool StartsWithWord(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && EqualsIgnoreCase(text.substr(0, word.size()), word);
}

// "Ostern", "Ostern+39", "Ostern-2".
std::optional<int> EasterDays(std::string_view text) {
    if (!StartsWithWord(text, "Ostern"))
        return std::nullopt;
    // 6 is the length of "Ostern". "Ostern+39" leaves "+39" and gives 39; "Osternacht" leaves
    // "acht", which has no sign and is refused.
    const std::string_view rest = Trim(text.substr(6));
    if (rest.empty())
        return 0;
    return SignedDays(rest, 365);
}

struct DayMonthYear {
    int day = 0;
    int month = 0;
    std::optional<int> year;
};

// "1.11." or "31.10.2017". The day must exist in some year (29.2. does).
std::optional<DayMonthYear> ParseDate(std::string_view text) {
    // Both dots are required: "1.11." gives day 1, month 11 and an empty rest, hence no year,
    // while "1.11" is refused.
    const auto first = text.find('.');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto second = text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    DayMonthYear date;
    const auto day = Digits(text.substr(0, first), 2);
    const auto month = Digits(text.substr(first + 1, second - first - 1), 2);
    if (!day || !month || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    // February counts 29 days because the year may be open. "29.2.2023" passes here as well;
    // HolidayDefinition::DateIn then finds no such day and gives no date.
    constexpr std::array<int, 12> kLongest = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (*day > kLongest[static_cast<std::size_t>(*month - 1)])
        return std::nullopt;
    date.day = *day;
    date.month = *month;
    const std::string_view year = text.substr(second + 1);
    if (!year.empty()) {
        const auto value = Digits(year, 4);
        if (!value || *value < 1601 || *value > 2399)
            return std::nullopt;
        date.year = *value;
    }
    return date;
}

std::optional<int> WeekdayWord(std::string_view word) {
    static constexpr std::array<std::string_view, 7> kWords = {"MO", "DI", "MI", "DO",
                                                               "FR", "SA", "SO"};
    for (std::size_t w = 0; w < kWords.size(); ++w) {
        if (EqualsIgnoreCase(word, kWords[w]))
            return static_cast<int>(w);
    }
    return std::nullopt;
}

// The words of a rule, split at white space.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        text = Trim(text);
        std::size_t end = 0;
        while (end < text.size() && !IsWhiteSpace(text[end]))
            ++end;
        if (end > 0)
            words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// "SO nach 14.9. +1" gives weekday 6, after, anchor 14 September and days 1; without the fourth
// word days stays 0. The blank before the shift matters: in "14.9.+1" ParseDate would take "+1"
// for the year and refuse it.
std::optional<HolidayRule> ParseWeekdayRule(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < 3 || words.size() > 4)
        return std::nullopt;
    const auto weekday = WeekdayWord(words[0]);
    const bool after = EqualsIgnoreCase(words[1], "nach");
    if (!weekday || (!after && !EqualsIgnoreCase(words[1], "vor")))
        return std::nullopt;
    const auto anchor = ParseDate(words[2]);
    // The anchor has to exist in every year the rule is applied to, so a date with a year and 29
    // February are both refused.
    if (!anchor || anchor->year || (anchor->day == 29 && anchor->month == 2))
        return std::nullopt;
    HolidayRule rule;
    rule.kind = HolidayRuleKind::Weekday;
    rule.weekday = *weekday;
    rule.after = after;
    rule.day = anchor->day;
    rule.month = anchor->month;
    if (words.size() == 4) {
        const auto days = SignedDays(words[3], 60);
        if (!days)
            return std::nullopt;
        rule.days = *days;
    }
    return rule;
}

std::optional<HolidayRule> ParseRule(std::string_view text) {
    // The three forms do not overlap, so a failed attempt just leads to the next. For "MI vor
    // 23.11." ParseDate sees "MI vor 23" before the first dot, too long for a day, and the weekday
    // rule gets the text.
    if (const auto days = EasterDays(text)) {
        HolidayRule rule;
        rule.kind = HolidayRuleKind::Easter;
        rule.days = *days;
        return rule;
    }
    if (const auto date = ParseDate(text)) {
        HolidayRule rule;
        rule.kind = date->year ? HolidayRuleKind::Once : HolidayRuleKind::Fixed;
        rule.day = date->day;
        rule.month = date->month;
        rule.year = date->year.value_or(0);
        return rule;
    }
    return ParseWeekdayRule(text);
}

// "Ostern-3,+7".
bool ParseAvoid(std::string_view text, HolidayRule& rule) {
    // "Ostern-3,+7" gives avoidEaster -3 and avoidShift 7. The rule is changed only once both
    // parts have been read. Other kinds are refused because WeekdayDate alone applies these two
    // fields.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || rule.kind != HolidayRuleKind::Weekday)
        return false;
    const auto easter = EasterDays(Trim(text.substr(0, comma)));
    const auto shift = SignedDays(Trim(text.substr(comma + 1)), 60);
    if (!easter || !shift)
        return false;
    rule.avoidEaster = *easter;
    rule.avoidShift = *shift;
    return true;
}

// The same range as in DateIn, which gives no date outside it. Zero is excluded, so it can stand
// for "no limit" in fromYear and untilYear.
std::optional<int> Year(std::string_view text) {
    const auto year = Digits(text, 4);
    if (!year || *year < 1601 || *year > 2399)
        return std::nullopt;
    return year;
}

bool IsRegionCode(std::string_view code) {
    return !code.empty() && code.size() <= 3 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Changes ASCII letters only, which is enough because the callers check the text with IsRegionCode
// first.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The result has at least one item: an empty text gives one empty item, and a trailing comma adds
// another. ReadHoliday relies on this to refuse an empty Gilt.
std::vector<std::string_view> CommaList(std::string_view text) {
    std::vector<std::string_view> items;
    while (true) {
        const auto comma = text.find(',');
        items.push_back(Trim(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [key](std::string_view w) { return EqualsIgnoreCase(key, w); });
}

// The keys that are not one of `reserved` are names in the language of the key.
LanguageNames NamesOf(const Section& section, std::initializer_list<std::string_view> reserved) {
    // A key the section uses for something else must be listed in `reserved`, or its value turns
    // up as a name in a language called like the key. When a language is given twice, the later
    // name replaces the earlier.
    LanguageNames names;
    for (const auto& [key, value] : section.keys) {
        if (!key.empty() && !value.empty() && !IsOneOf(key, reserved))
            names.Set(std::string(key), std::string(value));
    }
    return names;
}

void ReadCountry(const Section& section, const std::vector<Section>& sections,
                 HolidayCountry& country) {
    const std::string_view code = section.Find("Code").value_or("");
    if (code.size() == 2 && IsRegionCode(code))
        country.code = Upper(code);
    // A missing or unreadable Nr becomes 9999, the largest value four digits allow, which places
    // the country at the end of the list.
    country.order = Digits(section.Find("Nr").value_or(""), 4).value_or(9999);
    country.names = NamesOf(section, {"Code", "Nr", "Regionen"});
    const std::string_view list = section.Find("Regionen").value_or("");
    if (list.empty())
        return;
    for (std::string_view item : CommaList(list)) {
        if (country.regions.size() == kMaxRegions)
            break;
        // An unusable code or a repeat is passed over and the rest of the list still counts.
        // FindRegion ignores case, so "by" after "BY" is a repeat.
        if (!IsRegionCode(item) || country.FindRegion(std::string(item)) != nullptr)
            continue;
        HolidayRegion region{Upper(item), {}};
        const std::string sectionName = "REGION " + region.code;
        for (const Section& s : sections) {
            if (EqualsIgnoreCase(s.name, sectionName))
                region.names = NamesOf(s, {});
        }
        // A region without a section or without names is shown by its code. It is filed under
        // "Deutsch" because LanguageNames::In falls back to that language.
        if (region.names.Empty())
            region.names.Set("Deutsch", region.code);
        country.regions.push_back(std::move(region));
    }
}

// All or nothing: the first field that does not read ends the attempt, and ParseHolidayFile counts
// the section as skipped.
std::optional<HolidayDefinition> ReadHoliday(const Section& section,
                                             const HolidayCountry& country) {
    HolidayDefinition holiday;
    holiday.id = std::string(section.name);
    const auto rule = ParseRule(section.Find("Regel").value_or(""));
    if (!rule)
        return std::nullopt;
    holiday.rule = *rule;
    if (const auto avoid = section.Find("Ausweichen"); avoid && !ParseAvoid(*avoid, holiday.rule))
        return std::nullopt;
    // An absent key leaves the field at 0, no limit. A key that is present but unreadable, even an
    // empty "Von=", refuses the holiday.
    for (const auto& [key, field] :
         {std::pair{"Von", &holiday.fromYear}, std::pair{"Bis", &holiday.untilYear}}) {
        if (const auto text = section.Find(key)) {
            const auto year = Year(*text);
            if (!year)
                return std::nullopt;
            *field = *year;
        }
    }
    // A missing Gilt becomes an empty text, CommaList makes one empty item of it, and no region
    // has an empty code, so the holiday is refused. One for the whole country must therefore say
    // "*".
    const std::string_view kept = section.Find("Gilt").value_or("");
    if (kept == "*") {
        holiday.wholeCountry = true;
    } else {
        for (std::string_view item : CommaList(kept)) {
            const HolidayRegion* region = country.FindRegion(std::string(item));
            if (region == nullptr)
                return std::nullopt;
            holiday.regions.push_back(region->code);
        }
    }
    holiday.names = NamesOf(section, {"Regel", "Ausweichen", "Von", "Bis", "Gilt"});
    if (holiday.names.Empty())
        return std::nullopt;
    return holiday;
}

bool IsHolidayFileName(const std::string& name) {
    // Prefix and ending take 10 and 4 characters, so more than 14 means at least one character
    // stands between them.
    return name.size() > 14 && EqualsIgnoreCase(name.substr(0, 10), "FEIERTAGE_") &&
           EqualsIgnoreCase(name.substr(name.size() - 4), ".TXT");
}

}  // namespace

HolidayCountry ParseHolidayFile(std::string_view utf8Text) {
    const std::vector<Section> sections = SplitSections(utf8Text);
    HolidayCountry country;
    // The country is read first wherever [LAND] stands in the file, because ReadHoliday needs its
    // regions. Without [LAND] the code stays empty, and LoadHolidayCountries leaves the file out.
    for (const Section& section : sections) {
        if (EqualsIgnoreCase(section.name, "LAND")) {
            ReadCountry(section, sections, country);
            break;
        }
    }
    for (const Section& section : sections) {
        // Empty names come from "[]" and from repeated sections; both count as left out.
        if (section.name.empty()) {
            ++country.skippedSections;
            continue;
        }
        // ReadCountry has already used the region sections. One whose code is not in Regionen is
        // passed over here without being counted.
        if (EqualsIgnoreCase(section.name, "LAND") || StartsWithWord(section.name, "REGION "))
            continue;
        if (auto holiday = ReadHoliday(section, country))
            country.holidays.push_back(std::move(*holiday));
        else
            ++country.skippedSections;
    }
    return country;
}

std::vector<HolidayCountry> LoadHolidayCountries(const std::string& iniFolder) {
    std::vector<std::string> files;
    std::error_code error;
    // A folder that cannot be opened sets `error` and gives an empty list; an error during the
    // walk ends it and keeps the names found so far.
    for (std::filesystem::directory_iterator it(iniFolder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsHolidayFileName(name))
            files.push_back(name);
    }
    // The order of a directory walk is unspecified. Sorting settles which of two files for one
    // country is kept, and the order of countries with equal Nr.
    std::sort(files.begin(), files.end());
    std::vector<HolidayCountry> countries;
    for (const std::string& name : files) {
        std::string bytes;
        // The name is appended directly, so `iniFolder` has to end with a separator. A file that
        // cannot be read is passed over.
        if (ReadFileBytes(iniFolder + name, bytes) != ReadStatus::Ok)
            continue;
        HolidayCountry country = ParseHolidayFile(Cp1252ToUtf8(bytes));
        // An exact comparison is enough because ReadCountry stores codes in upper case.
        const bool known =
            std::any_of(countries.begin(), countries.end(),
                        [&country](const HolidayCountry& c) { return c.code == country.code; });
        if (!country.code.empty() && !known)
            countries.push_back(std::move(country));
    }
    return countries;
}

}  // namespace vorlan
