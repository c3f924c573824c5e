/*
 * Converts integers, doubles and DateTime values to and from fixed positions in a byte span. The
 * bytes are picked by shifting, so the stored order does not depend on the machine's own. The
 * date-time functions are built from the double and 32-bit ones. No function checks the span's
 * length.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "timecalc/date_time.h"

namespace vorlan {

// Little-endian reading and writing of the fields of the stored byte formats.
// Callers pass spans that are large enough for the field.

inline void PutU16(std::span<std::uint8_t> out, std::size_t offset, std::uint16_t value) {
    // 0x1234 is stored as 34 12.
    out[offset] = static_cast<std::uint8_t>(value);
    out[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutU32(std::span<std::uint8_t> out, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint16_t GetU16(std::span<const std::uint8_t> in, std::size_t offset) {
    return static_cast<std::uint16_t>(in[offset] | (in[offset + 1] << 8));
}

inline std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t offset) {
    std::uint32_t value = 0;
    // Runs from the highest byte down, so 78 56 34 12 gives 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | in[offset + i];
    return value;
}

inline void PutDouble(std::span<std::uint8_t> out, std::size_t offset, double value) {
    std::uint64_t bits;
    // memcpy takes the bit pattern unchanged; a cast to an integer would convert the number, and
    // reading through a cast pointer would be undefined.
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline double GetDouble(std::span<const std::uint8_t> in, std::size_t offset) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | in[offset + i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The 12-byte stored date-time value: the double, then the signed 32-bit status.
inline constexpr std::size_t kDateTimeBytes = 12;

inline void PutDateTime(std::span<std::uint8_t> out, std::size_t offset, const DateTime& value) {
    PutDouble(out, offset, value.Value());
    // The cast keeps the bits of a negative status: -1 is written as FF FF FF FF and GetDateTime
    // reads -1 again.
    PutU32(out, offset + 8, static_cast<std::uint32_t>(value.GetStatus()));
}

inline DateTime GetDateTime(std::span<const std::uint8_t> in, std::size_t offset) {
    return DateTime(GetDouble(in, offset), static_cast<std::int32_t>(GetU32(in, offset + 8)));
}

}  // namespace vorlan
