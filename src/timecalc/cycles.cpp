/*
 * Keeps four cycles in a fixed array and hands them out as values, as text or as raw 28-byte
 * slots. Every access by slot number passes InRange before it touches the array. The raw form goes
 * through the date-time functions of the byte codec.
 */
#include "timecalc/cycles.h"

#include "timecalc/byte_codec.h"

namespace vorlan {

CZyklus::CZyklus() {
    for (Cycle& cycle : m_slots) {
        cycle.aktiv = 0;
        cycle.puls = DateTime::TimeOn1980(0, 0, 1);
        cycle.pause = DateTime::TimeOn1980(0, 0, 1);
    }
}

bool CZyklus::IsActive(int slot) const {
    // The range test must stand first, since && then skips the array access for a bad slot.
    return InRange(slot) && m_slots[slot].aktiv != 0;
}

bool CZyklus::SetActive(int slot, bool active) {
    if (!InRange(slot))
        return false;
    m_slots[slot].aktiv = active ? 1 : 0;
    return true;
}

std::optional<DateTime> CZyklus::Pulse(int slot) const {
    if (!InRange(slot))
        return std::nullopt;
    return m_slots[slot].puls;
}

std::optional<DateTime> CZyklus::Pause(int slot) const {
    if (!InRange(slot))
        return std::nullopt;
    return m_slots[slot].pause;
}

bool CZyklus::SetPulse(int slot, const DateTime& value) {
    if (!InRange(slot))
        return false;
    m_slots[slot].puls = value;
    return true;
}

bool CZyklus::SetPause(int slot, const DateTime& value) {
    if (!InRange(slot))
        return false;
    m_slots[slot].pause = value;
    return true;
}

std::string CZyklus::PulseText(int slot) const {
    return InRange(slot) ? m_slots[slot].puls.Format("%H:%M:%S") : std::string();
}

std::string CZyklus::PauseText(int slot) const {
    return InRange(slot) ? m_slots[slot].pause.Format("%H:%M:%S") : std::string();
}

std::optional<CZyklus::SlotBytes> CZyklus::Slot(int slot) const {
    if (!InRange(slot))
        return std::nullopt;
    // Zeroed first, so padding bytes 1 to 3 are always 0. The pulse fills bytes 4 to 15 and the
    // pause 16 to 27.
    SlotBytes bytes{};
    bytes[0] = m_slots[slot].aktiv;
    PutDateTime(bytes, 4, m_slots[slot].puls);
    PutDateTime(bytes, 16, m_slots[slot].pause);
    return bytes;
}

bool CZyklus::SetSlot(int slot, std::span<const std::uint8_t, kSlotBytes> bytes) {
    if (!InRange(slot))
        return false;
    // Kept as read, not reduced to 0 or 1: a 2 counts as active and is written back as 2, yet
    // compares unequal to a cycle holding 1.
    m_slots[slot].aktiv = bytes[0];
    m_slots[slot].puls = GetDateTime(bytes, 4);
    m_slots[slot].pause = GetDateTime(bytes, 16);
    return true;
}

}  // namespace vorlan
