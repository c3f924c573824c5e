#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "project/project_state.h"

namespace vorlan {

// A clock description file (*.ckg): the clock name in 100 bytes up to the first zero byte,
// then code, channel count, group, the adapter flag, family and the period flag. The 16-bit
// values are little-endian and combined with kCkgMask; the two flags are single bytes.
inline constexpr std::size_t kCkgSize = 110;
inline constexpr std::size_t kCkgNameSize = 100;
// Belongs to the format of the files the installation delivers; change it and every .ckg
// must be generated anew.
inline constexpr std::uint16_t kCkgMask = 0x5AC3;

// Most records a data key holds: every slot, or the slots behind block 1 when the clock uses
// the alternative layout (bit 1 of the code).
inline constexpr int kMaxRecordsStandard = 301;
inline constexpr int kMaxRecordsAlternative = 204;
int RecordCapacity(std::uint16_t code);

using CkgBytes = std::array<std::uint8_t, kCkgSize>;

// Nothing when the name does not fit into the 100 bytes in Windows-1252 (a name of exactly 100
// bytes has no terminating zero byte, which the reader accepts).
std::optional<CkgBytes> EncodeClockDescription(const _uhrdata& clock);

// Nothing when fewer than kCkgSize bytes are given; bytes beyond them are ignored. The two
// flags read as 0 or 1; the 16-bit values are taken as they are.
std::optional<_uhrdata> DecodeClockDescription(std::span<const std::uint8_t> bytes);

// Every *.ckg file of the folder (the extension in any case), in the order of their file
// names. Files that cannot be read or are too short are skipped; a missing folder gives an
// empty list.
CUhrenList ReadClockCatalogue(const std::string& ckgFolder);

}  // namespace vorlan
