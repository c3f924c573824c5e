#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vorlan {

// The simulated key: a 24C32 (4096 bytes, 32-byte pages) whose memory lives in a file.
inline constexpr std::size_t kSimKeySize = 4096;
inline constexpr std::size_t kSimKeyPageSize = 32;

// Fills `memory` from the key file: a missing file is a blank key (0xFF), a shorter file
// leaves the rest blank. False with `error` when the file cannot be read or is larger than the
// key.
bool LoadKeyFile(const std::string& path, std::span<std::uint8_t> memory, std::string& error);
// Replaces the key file with `memory`.
bool SaveKeyFile(const std::string& path, std::span<const std::uint8_t> memory, std::string& error);

}  // namespace vorlan
