#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/entry.h"
#include "project/project_state.h"
#include "timecalc/cycles.h"

namespace vorlan {

// The project file (.cld): the clock type name in 100 bytes, three texts with a u32 length,
// four channel names of 20 bytes each with their write flag, the clock type code and the
// family, the cycle table in the families that have cycles, then 104-byte entries up to the
// end of the file. Texts are Windows-1252 in the file and UTF-8 here; fixed-width texts are
// padded with spaces. There is no signature, version or checksum.
inline constexpr std::size_t kClockNameBytes = 100;
inline constexpr std::size_t kChannelNameBytes = 20;
inline constexpr const char* kProjectExtension = ".cld";
// Far more than the largest project a clock can hold (a few hundred entries); a larger file is
// refused unread.
inline constexpr std::size_t kProjectFileMaxBytes = std::size_t{16} << 20;

// The project data's cycle table is stored only by the families with cycles.
struct ProjectFileContent : ProjectData {
    std::string uhrTypName;
    std::int32_t uhrTypCode = 0;
    std::int32_t modellFamilie = 0;
    std::vector<m_felder> entries;
};

// The families 2..4 store the cycle table; the Tala astro family has none.
bool FamilyStoresCycles(int family);

// The file bytes, laid out for `family`. A clock type name longer than 100 bytes and a channel
// name longer than 20 characters are cut to fit. Nothing when a text holds a character that
// Windows-1252 lacks; `unstorable` then names that text.
std::optional<std::string> EncodeProjectFile(const ProjectFileContent& content, int family,
                                             std::string* unstorable = nullptr);

// The clock type name of the first 100 bytes: zero bytes skipped, trailing white space removed.
// Nothing when fewer than 100 bytes are given.
std::optional<std::string> DecodeProjectClockType(std::string_view bytes);

// The whole file, read with the layout of `family` (not the family stored in the file): every
// text has its zero bytes skipped and trailing white space removed; the entries fill the rest
// of the file in whole 104-byte records. Nothing when the file ends inside the fields before
// the entries or inside an entry (a file cut short).
std::optional<ProjectFileContent> DecodeProjectFile(std::string_view bytes, int family);

}  // namespace vorlan
