#pragma once

#include <cstdint>

namespace vorlan {

// One cell of a minute grid: what a channel does in one minute of the project year.
//   bits 0..3   state (only bit 0 is used: 1 = ON)
//   bits 4..7   source kind
//   bits 8..17  cycle number (left 0 when the entry has none)
//   bits 18..31 impulse length in seconds, on impulse cells only
namespace cell {

enum Kind : std::uint32_t {
    kNone = 0,
    kSwitch = 2,
    kImpulse = 3,  // also the fixed-time switching of the Tala astro family
    kCycle = 4,
    kCycleContinuation = 5,  // only until the cycle pass has expanded the cycle
    kAstro = 6,
};

inline constexpr std::uint32_t kStateMask = 0x1;
inline constexpr int kKindShift = 4;
inline constexpr std::uint32_t kKindMask = 0xF0;
inline constexpr int kCycleShift = 8;
inline constexpr std::uint32_t kCycleMask = 0x3FF00;
inline constexpr int kImpulseShift = 18;

constexpr std::uint32_t Make(bool on, std::uint32_t kind, int cycle, int impulseSeconds) {
    std::uint32_t value = (on ? 1u : 0u) | kind << kKindShift;
    if (cycle >= 0)
        value |= static_cast<std::uint32_t>(cycle) << kCycleShift & kCycleMask;
    if (impulseSeconds > 0)
        value |= static_cast<std::uint32_t>(impulseSeconds) << kImpulseShift;
    return value;
}

constexpr bool IsOn(std::uint32_t value) {
    return (value & kStateMask) != 0;
}
constexpr std::uint32_t KindOf(std::uint32_t value) {
    return (value & kKindMask) >> kKindShift;
}
constexpr int CycleOf(std::uint32_t value) {
    return static_cast<int>((value & kCycleMask) >> kCycleShift);
}
constexpr int ImpulseSecondsOf(std::uint32_t value) {
    return static_cast<int>(value >> kImpulseShift);
}

}  // namespace cell
}  // namespace vorlan
