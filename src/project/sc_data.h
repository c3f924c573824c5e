#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "timecalc/date_time.h"

namespace vorlan {

// The compiled form of an entry for one channel (memory only).
struct _SCData {
    std::int32_t art = 0;
    std::int32_t modus = 0;
    std::uint8_t schaltzustand = 0;
    std::int32_t zyklusNr = -1;
    DateTime uhrzeit;
    DateTime datumVon;
    DateTime datumBis;
    std::array<std::uint8_t, 7> tage{};
    DateTime impulsDauer;
    DateTime zyklusPuls;
    DateTime zyklusPause;
    DateTime astroVersatz;
    std::array<std::uint8_t, 3> zusatz{};

    friend bool operator==(const _SCData&, const _SCData&) = default;
};

// A list of compiled entries of one channel.
class CSCData {
  public:
    void RemoveAll() { m_list.clear(); }
    void AddEntry(const _SCData& record) { m_list.push_back(record); }
    void Append(const CSCData& other);

    // Repeated adjacent-exchange passes until a pass exchanges nothing. Several modes only
    // compare under conditions and are no strict weak ordering, so a library sort with the
    // same predicate would give other orders. Mode 13 needs the reference year.
    void Sort(int mode, int bezugsJahr = 0);

    std::size_t Count() const { return m_list.size(); }
    std::optional<_SCData> At(std::size_t index) const;
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

  private:
    std::vector<_SCData> m_list;
};

// True when `next` is to stand before `current` under the sort mode.
bool SortsBefore(const _SCData& next, const _SCData& current, int mode, int bezugsJahr);

}  // namespace vorlan
