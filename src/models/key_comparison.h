#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "datakey/datakey_image.h"
#include "datakey/image_check.h"
#include "project/entry.h"
#include "project/project_state.h"
#include "resources/user_port.h"
#include "timecalc/cycles.h"

namespace vorlan {

// The open project as a key write would see it: its state (clock type, names, cycles, year,
// location, character map), the editor's entries and its write boxes, and the day astro times
// are computed for.
struct ComparedProject {
    const ProjectState& state;
    const std::vector<m_felder>& entries;
    WriteChannels writeChannels{};
    DateTime astroReferenceDate;
};

// One record that only one side holds, with the entry it stands for on its channel.
struct ComparedRecord {
    Record bytes = kEmptyRecord;
    m_felder entry;
};

struct ChannelRecords {
    int channel = 0;  // 0..3
    std::vector<ComparedRecord> onlyOnKey;
    std::vector<ComparedRecord> onlyInProject;
};

struct NameDifference {
    int channel = 0;
    std::string key;
    std::string project;
};

// A cycle as the cycle block stores it.
struct StoredCycle {
    bool active = false;
    int pulseSeconds = 0;
    int pauseSeconds = 0;
    friend bool operator==(const StoredCycle&, const StoredCycle&) = default;
};

struct CycleDifference {
    int cycle = 0;  // 0..3
    StoredCycle key;
    StoredCycle project;
};

// A run of minutes in which the channel's state on the key differs from the project's; `from`
// and `to` are minutes of the reference year, both inclusive.
struct MinuteInterval {
    int from = 0;
    int to = 0;
    bool keyOn = false;
    bool projectOn = false;
};

struct ChannelMinutes {
    int channel = 0;
    int differ = 0;  // minutes in all intervals
    std::vector<MinuteInterval> intervals;
};

// What differs between a data key and the open project, on the key's own resolution: the
// project's entries compiled and encoded as a key write would write them, against the key's
// records; and both programs evaluated for the project's reference year.
struct KeyComparison {
    std::uint16_t keyClock = 0;
    std::uint16_t projectClock = 0;
    int year = 0;
    std::vector<NameDifference> names;
    std::vector<CycleDifference> cycles;
    std::vector<ChannelRecords> records;  // channels with a differing record only
    std::vector<ChannelMinutes> minutes;  // channels with a differing minute only

    // The key's program as reading it into the project would give it: its entries, channel
    // names and cycles, for taking it over.
    std::vector<m_felder> keyEntries;
    std::array<std::string, kChannels> keyNames;
    std::array<std::int32_t, kChannels> keyNamesGesetzt{};
    CZyklus keyZyklen;

    bool ClockMatches() const { return keyClock == projectClock; }
    bool Identical() const;
    // Differing records, names, cycles and the clock type, each counted once.
    int Differences() const;
    // The channels (0..3) where a record, a name or a minute differs, in order.
    std::vector<int> Channels() const;
    // The days of the year (0 = 1 January) with a differing minute on any channel.
    std::vector<int> Days() const;
    // Whether the channel's state differs in that minute of the year.
    bool MinuteDiffers(int channel, int minuteOfYear) const;
};

// Whether the key can be compared at all: a blank key, or one whose record or cycle checksums
// do not hold in the layout its own clock type code gives, is refused.
ImageFault CheckComparedKey(const DataKeyImage& key);

// Compares a key that CheckComparedKey accepted with the project, which stays unchanged.
// Nothing when an evaluation could not get its memory (the user has been told through `port`).
std::optional<KeyComparison> CompareKeyWithProject(const DataKeyImage& key,
                                                   const ComparedProject& project, UserPort& port);

}  // namespace vorlan
