#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vorlan {

// Bytes as two upper-case hex digits each, separated by single spaces ("0A FF 12"): how the
// adapter's answers, the key dump and the traces show raw bytes.
std::string HexBytes(std::span<const std::uint8_t> bytes);

}  // namespace vorlan
