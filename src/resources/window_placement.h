#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorlan {

// The placement file of the main window in the per-user data folder, named after the program
// file with ".ini" (binary despite the name).
std::string WindowPlacementPath(const std::string& programName = "vorlan");

// A u32 byte count, little-endian, then the bytes of the placement record the GUI supplies.
bool SaveWindowPlacement(const std::string& path, std::span<const std::uint8_t> record,
                         std::string* error = nullptr);

// The record, or nothing when the file cannot be read or is shorter than its count says.
std::optional<std::vector<std::uint8_t>> LoadWindowPlacement(const std::string& path);

}  // namespace vorlan
