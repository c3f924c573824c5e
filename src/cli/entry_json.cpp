/*
 * Converts entries and cycle lists to JSON and back. EntryJson and EntryFromJson use the same
 * field names and time formats, as do CyclesJson and CyclesFromJson, so a field renamed on one
 * side must be renamed on the other. Reading is strict: unknown fields, wrong types and values
 * outside their range end in a CliError with status 1, while a missing field keeps its default. An
 * invalid date or time is null in both directions.
 */
#include "cli/entry_json.h"

#include <charconv>
#include <string>

#include "cli/commands.h"

namespace vorlan::cli {

namespace {

[[noreturn]] void Refuse(const std::string& field, const std::string& why) {
    throw CliError("entry field '" + field + "': " + why, 1);
}

// Two-digit numbers separated by ':' ("06:30:00", "05:30"), each below its limit.
std::vector<int> ParseClock(const nlohmann::json& value, const std::string& field,
                            std::initializer_list<int> limits) {
    if (!value.is_string())
        Refuse(field, "expected a text");
    const std::string text = value.get<std::string>();
    std::vector<int> parts;
    std::size_t pos = 0;
    // For 06:30:00 with the limits 24, 60, 60 a part starts at pos 0, 3 and 6, and pos ends at 8,
    // the size of the text.
    for (int limit : limits) {
        int part = -1;
        const char* begin = text.data() + pos;
        const auto [end, error] =
            std::from_chars(begin, text.data() + std::min(text.size(), pos + 2), part);
        // Exactly two characters must be read, so 6:30:00 stops at the colon and is refused.
        // from_chars accepts a minus, so -5 yields a negative part and needs its own test.
        if (error != std::errc() || end != begin + 2 || part < 0 || part >= limit)
            Refuse(field, "invalid time '" + text + "'");
        parts.push_back(part);
        pos += 2;
        if (parts.size() < limits.size()) {
            if (pos >= text.size() || text[pos] != ':')
                Refuse(field, "invalid time '" + text + "'");
            ++pos;
        }
    }
    // Refuses trailing text, such as the seconds in 05:30:00 where two parts are expected.
    if (pos != text.size())
        Refuse(field, "invalid time '" + text + "'");
    return parts;
}

DateTime TimeOfDay(const nlohmann::json& value, const std::string& field) {
    if (value.is_null())
        return DateTime::Invalid();
    const auto p = ParseClock(value, field, {24, 60, 60});
    return DateTime::TimeOnDayZero(p[0], p[1], p[2]);
}

DateTime Date(const nlohmann::json& value, const std::string& field) {
    if (value.is_null())
        return DateTime::Invalid();
    if (!value.is_string())
        Refuse(field, "expected a date YYYY-MM-DD");
    try {
        return ParseIsoDate(value.get<std::string>());
    } catch (const CliError& error) {
        // Throws again with the field name in front and with status 1; ParseIsoDate alone would
        // end the command with status 2.
        Refuse(field, error.what());
    }
}

long long Number(const nlohmann::json& value, const std::string& field, long long low,
                 long long high) {
    long long number = 0;
    // JSON true and false count as 1 and 0, so flags may be written either way; 1.0 is a
    // floating-point number and is refused.
    if (value.is_boolean()) {
        number = value.get<bool>() ? 1 : 0;
    } else if (value.is_number_integer()) {
        number = value.get<long long>();
    } else {
        Refuse(field, "expected a whole number");
    }
    if (number < low || number > high) {
        Refuse(field, std::to_string(number) + " is outside " + std::to_string(low) + ".." +
                          std::to_string(high));
    }
    return number;
}

// Keeps the byte as it is, 0 to 255, rather than reducing it to 0 or 1.
std::uint8_t Flag(const nlohmann::json& value, const std::string& field) {
    return static_cast<std::uint8_t>(Number(value, field, 0, 255));
}

template <std::size_t N>
std::array<std::uint8_t, N> Flags(const nlohmann::json& value, const std::string& field) {
    // A shorter or longer list is refused, so no element is left at zero unnoticed.
    if (!value.is_array() || value.size() != N)
        Refuse(field, "expected " + std::to_string(N) + " values");
    std::array<std::uint8_t, N> flags{};
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = Flag(value[i], field);
    return flags;
}

}  // namespace

// The pulse length is written as minutes and seconds, unlike the other times; EntryFromJson reads
// it with two parts to match.
nlohmann::json EntryJson(const m_felder& e) {
    return {{"geloescht", e.geloescht},
            {"belegt", e.belegt},
            {"art", e.art},
            {"modus", e.modus},
            {"schaltzustand", e.schaltzustand},
            {"uhrzeit", TimeJson(e.uhrzeit, "%H:%M:%S")},
            {"datumVon", DateJson(e.datumVon)},
            {"datumBis", DateJson(e.datumBis)},
            {"alleTage", e.alleTage},
            {"tage", e.tage},
            {"impulsDauer", TimeJson(e.impulsDauer, "%M:%S")},
            {"zyklusNr", e.zyklusNr},
            {"kanal", e.kanal},
            {"astroOffset", e.astroOffset},
            {"astroZeit", TimeJson(e.astroZeit, "%H:%M:%S")},
            {"zusatz", e.zusatz}};
}

m_felder EntryFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        throw CliError("an entry must be a JSON object", 1);
    // Fields missing from the object keep the values that m_felder starts with, so a partial
    // object is enough.
    m_felder e;
    for (const auto& [field, value] : json.items()) {
        if (field == "geloescht") {
            e.geloescht = Flag(value, field);
        } else if (field == "belegt") {
            e.belegt = Flag(value, field);
        } else if (field == "art") {
            e.art =
                static_cast<std::int32_t>(Number(value, field, art::kWeekly, art::kLastSpecialDay));
        } else if (field == "modus") {
            e.modus =
                static_cast<std::int32_t>(Number(value, field, modus::kSwitch, modus::kNight));
        } else if (field == "schaltzustand") {
            e.schaltzustand = Flag(value, field);
        } else if (field == "uhrzeit") {
            e.uhrzeit = TimeOfDay(value, field);
        } else if (field == "datumVon") {
            e.datumVon = Date(value, field);
        } else if (field == "datumBis") {
            e.datumBis = Date(value, field);
        } else if (field == "alleTage") {
            e.alleTage = Flag(value, field);
        } else if (field == "tage") {
            e.tage = Flags<7>(value, field);
        } else if (field == "impulsDauer") {
            if (value.is_null()) {
                e.impulsDauer = DateTime::Invalid();
            } else {
                const auto p = ParseClock(value, field, {60, 60});
                // 05:30 means 0 hours, 5 minutes and 30 seconds. The base date differs from that
                // of uhrzeit and astroZeit, which TimeOfDay puts on day zero.
                e.impulsDauer = DateTime::TimeOn1980(0, p[0], p[1]);
            }
        } else if (field == "zyklusNr") {
            // -1 is accepted besides the slot numbers 0 to kSlots - 1.
            e.zyklusNr = static_cast<std::int32_t>(Number(value, field, -1, CZyklus::kSlots - 1));
        } else if (field == "kanal") {
            e.kanal = Flags<4>(value, field);
        } else if (field == "astroOffset") {
            e.astroOffset = static_cast<std::int32_t>(Number(value, field, -90, 90));
        } else if (field == "astroZeit") {
            e.astroZeit = TimeOfDay(value, field);
        } else if (field == "zusatz") {
            e.zusatz = Flags<3>(value, field);
        } else {
            Refuse(field, "unknown field");
        }
    }
    return e;
}

// Lists each slot, active or not, so the position in the array is the slot number and
// CyclesFromJson can restore it.
nlohmann::json CyclesJson(const CZyklus& cycles) {
    nlohmann::json list = nlohmann::json::array();
    for (int slot = 0; slot < CZyklus::kSlots; ++slot) {
        list.push_back({{"active", cycles.IsActive(slot)},
                        {"pulse", TimeJson(*cycles.Pulse(slot), "%H:%M:%S")},
                        {"pause", TimeJson(*cycles.Pause(slot), "%H:%M:%S")}});
    }
    return list;
}

CZyklus CyclesFromJson(const nlohmann::json& json) {
    CZyklus cycles;
    // null gives the cycles as constructed, and a list shorter than kSlots leaves the remaining
    // slots that way.
    if (json.is_null())
        return cycles;
    if (!json.is_array() || json.size() > CZyklus::kSlots)
        throw CliError("cycles must be a list of at most four cycles", 1);
    for (std::size_t slot = 0; slot < json.size(); ++slot) {
        const nlohmann::json& cycle = json[slot];
        if (!cycle.is_object())
            throw CliError("a cycle must be a JSON object", 1);
        const int s = static_cast<int>(slot);
        for (const auto& [field, value] : cycle.items()) {
            if (field == "active") {
                cycles.SetActive(s, Flag(value, "cycle active") != 0);
            } else if (field == "pulse" || field == "pause") {
                // null stores an invalid time, whereas a missing field leaves the slot's time
                // untouched.
                DateTime time = DateTime::Invalid();
                if (!value.is_null()) {
                    const auto p = ParseClock(value, "cycle " + field, {24, 60, 60});
                    time = DateTime::TimeOn1980(p[0], p[1], p[2]);
                }
                field == "pulse" ? cycles.SetPulse(s, time) : cycles.SetPause(s, time);
            } else {
                throw CliError("cycle field '" + field + "': unknown field", 1);
            }
        }
    }
    return cycles;
}

}  // namespace vorlan::cli
