#pragma once

#include <nlohmann/json.hpp>

#include "project/entry.h"
#include "timecalc/cycles.h"

namespace vorlan::cli {

// One entry as the commands print and read it: every stored field under its own name; flags
// and numbers as the integers the file holds, times "HH:MM:SS", the impulse length "MM:SS",
// dates "YYYY-MM-DD", and null for a date-time value that is not valid.
nlohmann::json EntryJson(const m_felder& entry);

// The reverse. Every field is optional (missing ones keep the values of a new entry); unknown
// fields and values the program never stores are refused with a CliError (status 1) naming the
// field.
m_felder EntryFromJson(const nlohmann::json& json);

// The four cycles: [{"active","pulse","pause"}], active true or false, times "HH:MM:SS".
nlohmann::json CyclesJson(const CZyklus& cycles);
// Up to four cycles in slot order; slots not given stay inactive with their default times.
CZyklus CyclesFromJson(const nlohmann::json& json);

}  // namespace vorlan::cli
