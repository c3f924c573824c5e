#include "datakey/key_import.h"

#include <algorithm>

namespace vorlan {

namespace {

// Equal records of different channels: only bits 6-7 of R0 besides the type take part.
bool EqualButChannel(const Record& a, const Record& b) {
    // Clears bits 4 and 5, the channel: 0x13 and 0x23 both compare as 0x03.
    constexpr std::uint8_t kMask = 0xCF;
    return (a[0] & kMask) == (b[0] & kMask) && std::equal(a.begin() + 1, a.end(), b.begin() + 1);
}

void MergeLaterChannels(const Record& record, std::size_t channel, std::size_t channels,
                        std::array<std::vector<TableRecord>, kChannels>& tables, m_felder& entry) {
    for (std::size_t later = channel + 1; later < channels; ++later) {
        for (TableRecord& candidate : tables[later]) {
            if (candidate.taken || !EqualButChannel(candidate.bytes, record))
                continue;
            candidate.taken = true;
            entry.kanal[later] = 1;
            // One match per channel is enough. If channel 0 holds a record twice and channel 1
            // once, the first entry gets both channels and the second keeps channel 0 alone.
            break;
        }
    }
}

}  // namespace

PlaceCountingSink::PlaceCountingSink(ProjectState& state, const CVermischtes& texts, UserPort& port,
                                     WriteChannels writeChannels)
    : m_state(state), m_texts(texts), m_port(port), m_writeChannels(writeChannels) {}

bool PlaceCountingSink::AddImportedEntry(const m_felder& entry) {
    int places = 0;
    for (std::size_t k = 0; k < kChannels; ++k) {
        if (entry.kanal[k] != 0 && m_writeChannels[k])
            ++places;
    }
    if (m_state.belegtePlaetze + places > m_state.maxPlaetze) {
        m_port.Beep();
        m_port.ShowMessage(m_texts.GetString("ALL", "20"), MessageIcon::Warning);
        ++m_refused;
        return false;
    }
    m_state.belegtePlaetze += places;
    m_entries.push_back(entry);
    return true;
}

std::array<std::vector<TableRecord>, kChannels> SplitByChannel(const RecordTable& table,
                                                               bool alternativeLayout) {
    std::array<std::vector<TableRecord>, kChannels> tables;
    for (int slot = FirstSlot(alternativeLayout); slot < kSlotCount; ++slot) {
        const TableRecord& record = table[static_cast<std::size_t>(slot)];
        // Records behind the end record are ignored, even if they look valid.
        if (RecordType(record.bytes) == record_type::kEnd)
            break;
        tables[static_cast<std::size_t>(RecordChannel(record.bytes))].push_back(record);
    }
    return tables;
}

bool ImportDataKey(const DataKeyImage& image, ProjectState& state,
                   const DateTime& astroReferenceDate, const CVermischtes& texts, UserPort& port,
                   ImportedEntrySink& sink) {
    RecordTable table{};
    if (!CheckAndUnpackImage(image, table, state, texts, port))
        return false;
    auto tables = SplitByChannel(table, state.TestClockTypeBit(1));
    const DecodeContext context{state.bezugsJahr, astroReferenceDate,
                                ToGeoPosition(state.location)};
    // Bounds the index into the tables; records of channels beyond the project's count are neither
    // imported nor joined.
    const auto channels = static_cast<std::size_t>(std::clamp(state.kanalAnzahl, 0, kChannels));
    for (std::size_t k = 0; k < channels; ++k) {
        for (const TableRecord& record : tables[k]) {
            if (record.taken)
                continue;
            std::optional<m_felder> entry =
                DecodeRecord(record.bytes, static_cast<int>(k), context);
            // Leaving before the merge keeps equal records in later channels unmarked, so each is
            // tried on its own.
            if (!entry)
                continue;
            // Must come before the sink call, since the sink counts places from the entry's
            // channels. A refusal does not end the import.
            MergeLaterChannels(record.bytes, k, channels, tables, *entry);
            sink.AddImportedEntry(*entry);
        }
    }
    return true;
}

}  // namespace vorlan
