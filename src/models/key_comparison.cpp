/*
 * Finds what differs between a data key and the project by bringing both into the same form.
 * CompareKeyWithProject encodes the project into an image as for a key write, then sends both
 * images through ReadAndEvaluate, which gives each a Side with records, entries and minute grids.
 * The helpers then compare the two sides channel by channel, and the cycles straight from the
 * images. CheckComparedKey has to accept a key first, because messages of the import are swallowed
 * here.
 */
#include "models/key_comparison.h"

#include <algorithm>
#include <set>

#include "datakey/key_import.h"
#include "datakey/name_block.h"
#include "evaluation/minute_cell.h"
#include "evaluation/schalt_to_min.h"
#include "project/channel_lists.h"

namespace vorlan {

namespace {

// The key has been checked before it is unpacked here, so nothing is left to tell.
class SilentPort : public UserPort {
  public:
    void ShowMessage(const std::string&, MessageIcon) override {}
    // A question asked during the import is answered with no, without the user seeing it.
    bool AskYesNo(const std::string&, MessageIcon) override { return false; }
    void Beep() override {}
};

// Every entry of a key, without counting places: the comparison wants the whole program.
class CollectingSink : public ImportedEntrySink {
  public:
    bool AddImportedEntry(const m_felder& entry) override {
        entries.push_back(entry);
        return true;
    }
    std::vector<m_felder> entries;
};

// One side of the comparison: an image read back as into the project, and its minute grids.
struct Side {
    // After ReadAndEvaluate this holds the image's names and cycles as well as the evaluated
    // minute grids.
    ProjectState state;
    // Kept in encoded form, so that records can be matched byte for byte.
    std::array<std::vector<TableRecord>, kChannels> records;
    std::vector<m_felder> entries;
};

std::uint16_t ReadU16(const DataKeyImage& image, std::size_t offset) {
    // The low byte comes first: the bytes 0x2C and 0x01 give 0x012C, which is 300.
    return static_cast<std::uint16_t>(image[offset] | image[offset + 1] << 8);
}

std::array<std::vector<TableRecord>, kChannels> RecordsOf(const DataKeyImage& image,
                                                          bool alternativeLayout) {
    RecordTable table{};
    // Slots before FirstSlot are not copied and keep their initial contents; the table has its
    // full size in either layout.
    for (int slot = FirstSlot(alternativeLayout); slot < kSlotCount; ++slot) {
        const auto from = image.begin() + static_cast<std::ptrdiff_t>(SlotOffset(slot));
        std::copy(from, from + kRecordBytes, table[static_cast<std::size_t>(slot)].bytes.begin());
    }
    return SplitByChannel(table, alternativeLayout);
}

// The project state without its grids, which each side fills anew.
ProjectState ScratchState(const ProjectState& project) {
    ProjectState state = project;
    for (std::size_t k = 0; k < kChannels; ++k) {
        state.Minutenraster[k].clear();
        state.Quellraster[k].clear();
    }
    return state;
}

// Reads `image` as into the project (names and cycles replaced, entries decoded) and evaluates
// the program read for the project's year, location and options.
std::optional<Side> ReadAndEvaluate(const DataKeyImage& image, ProjectState state,
                                    const DateTime& astroReferenceDate, UserPort& port) {
    Side side{std::move(state), {}, {}};
    // Set before the layout is chosen below, so that the records are split by the image's own
    // clock type and not by the project's.
    side.state.uhrTypCode = ImageClockCode(image);
    side.records = RecordsOf(image, side.state.TestClockTypeBit(1));
    SilentPort silent;
    CollectingSink sink;
    // The import talks to the silent port, while the evaluation below gets the caller's port, so
    // that its failure can still be reported.
    ImportDataKey(image, side.state, astroReferenceDate, CVermischtes{}, silent, sink);
    side.entries = std::move(sink.entries);
    // The write boxes play no part here: they were already applied when the project's image was
    // built.
    constexpr WriteChannels kAll = {true, true, true, true};
    if (!CSchaltToMin(side.state, port).Evaluate(side.entries, kAll, false))
        return std::nullopt;
    return side;
}

// The entry a record stands for on its channel; a record without one (an end record cannot
// reach here) gives an empty entry.
ComparedRecord Compared(const Record& bytes, int channel, const Side& side,
                        const DateTime& astroReferenceDate) {
    const DecodeContext context{side.state.bezugsJahr, astroReferenceDate,
                                ToGeoPosition(side.state.location)};
    return {bytes, DecodeRecord(bytes, channel, context).value_or(m_felder{})};
}

// Records of the channel on one side without an equal record on the other, each record
// matching at most one.
std::vector<ChannelRecords> CompareRecords(const Side& key, const Side& project, int channels,
                                           const DateTime& astroReferenceDate) {
    std::vector<ChannelRecords> result;
    for (int k = 0; k < channels; ++k) {
        const auto& keyRecords = key.records[static_cast<std::size_t>(k)];
        const auto& projectRecords = project.records[static_cast<std::size_t>(k)];
        // Marks project records that already have a partner, so duplicates are counted: a record
        // held twice by the key and once by the project leaves one in onlyOnKey. The position of a
        // record within its channel does not matter.
        std::vector<bool> matched(projectRecords.size(), false);
        ChannelRecords channel{k, {}, {}};
        for (const TableRecord& record : keyRecords) {
            bool found = false;
            for (std::size_t i = 0; i < projectRecords.size() && !found; ++i) {
                if (!matched[i] && projectRecords[i].bytes == record.bytes)
                    matched[i] = found = true;
            }
            if (!found)
                channel.onlyOnKey.push_back(Compared(record.bytes, k, key, astroReferenceDate));
        }
        for (std::size_t i = 0; i < projectRecords.size(); ++i) {
            if (!matched[i]) {
                channel.onlyInProject.push_back(
                    Compared(projectRecords[i].bytes, k, project, astroReferenceDate));
            }
        }
        if (!channel.onlyOnKey.empty() || !channel.onlyInProject.empty())
            result.push_back(std::move(channel));
    }
    return result;
}

// Both names come out of an image, so the project's name is compared in the form a key would hold,
// not as it was typed.
std::vector<NameDifference> CompareNames(const Side& key, const Side& project, int channels) {
    std::vector<NameDifference> result;
    for (std::size_t k = 0; k < static_cast<std::size_t>(channels); ++k) {
        if (key.state.kanalName[k] != project.state.kanalName[k]) {
            result.push_back(
                {static_cast<int>(k), key.state.kanalName[k], project.state.kanalName[k]});
        }
    }
    return result;
}

// Cycle 0 has its active flag in bit 4 of the flags byte, cycle 3 in bit 7. Each cycle takes four
// bytes of times, the pulse before the pause: for cycle 2 the pulse is at offset 8 of the block
// and the pause at offset 10.
StoredCycle CycleOf(const DataKeyImage& image, int cycle) {
    const auto k = static_cast<std::size_t>(cycle);
    return {(image[kCycleFlagsOffset] >> (4 + k) & 1) != 0,
            ReadU16(image, kCycleTimesOffset + 4 * k),
            ReadU16(image, kCycleTimesOffset + 4 * k + 2)};
}

// The clock runs the times of active cycles only; an inactive cycle differs only by being so.
std::vector<CycleDifference> CompareCycles(const DataKeyImage& key, const DataKeyImage& project) {
    std::vector<CycleDifference> result;
    for (int c = 0; c < CZyklus::kSlots; ++c) {
        const StoredCycle onKey = CycleOf(key, c);
        const StoredCycle inProject = CycleOf(project, c);
        const bool differ =
            onKey.active != inProject.active || (onKey.active && !(onKey == inProject));
        if (differ)
            result.push_back({c, onKey, inProject});
    }
    return result;
}

// Walks both grids once and joins neighbouring differing minutes into one interval while the key's
// state stays the same. If minutes 10 to 12 differ with the key on and minute 13 differs with the
// key off, the result is 10..12 and 13..13, with differ at 4. The intervals come out ascending and
// without overlap, which MinuteDiffers needs for its search.
ChannelMinutes CompareMinutes(int channel, const std::vector<std::uint32_t>& key,
                              const std::vector<std::uint32_t>& project) {
    ChannelMinutes result{channel, 0, {}};
    // The shorter grid sets the range, so neither is read past its end and an empty grid gives no
    // differences.
    const int minutes = static_cast<int>(std::min(key.size(), project.size()));
    for (int m = 0; m < minutes; ++m) {
        const bool keyOn = cell::IsOn(key[static_cast<std::size_t>(m)]);
        const bool projectOn = cell::IsOn(project[static_cast<std::size_t>(m)]);
        if (keyOn == projectOn)
            continue;
        ++result.differ;
        if (!result.intervals.empty()) {
            MinuteInterval& last = result.intervals.back();
            // Comparing keyOn is enough: the two states are opposite in a differing minute, so
            // projectOn is then equal too.
            if (last.to == m - 1 && last.keyOn == keyOn) {
                last.to = m;
                continue;
            }
        }
        result.intervals.push_back({m, m, keyOn, projectOn});
    }
    return result;
}

}  // namespace

bool KeyComparison::Identical() const {
    return ClockMatches() && names.empty() && cycles.empty() && records.empty() && minutes.empty();
}

// A record changed on one side appears in both lists and counts twice: one changed record and one
// renamed channel give 2 + 1 = 3. Differing minutes are not counted here, though Identical does
// look at them.
int KeyComparison::Differences() const {
    int count = ClockMatches() ? 0 : 1;
    count += static_cast<int>(names.size() + cycles.size());
    for (const ChannelRecords& channel : records)
        count += static_cast<int>(channel.onlyOnKey.size() + channel.onlyInProject.size());
    return count;
}

// The set merges the three sources, so a channel that differs in records, name and minutes is
// still listed once, and the result is ascending.
std::vector<int> KeyComparison::Channels() const {
    std::set<int> channels;
    for (const ChannelRecords& channel : records)
        channels.insert(channel.channel);
    for (const NameDifference& name : names)
        channels.insert(name.channel);
    for (const ChannelMinutes& channel : minutes)
        channels.insert(channel.channel);
    return {channels.begin(), channels.end()};
}

std::vector<int> KeyComparison::Days() const {
    std::set<int> days;
    for (const ChannelMinutes& channel : minutes) {
        for (const MinuteInterval& interval : channel.intervals) {
            // An interval can run past midnight: minutes 1430 to 1450 give 1430 / 1440 = 0 and
            // 1450 / 1440 = 1, so both days are entered.
            for (int day = interval.from / 1440; day <= interval.to / 1440; ++day)
                days.insert(day);
        }
    }
    return {days.begin(), days.end()};
}

// Looks for the first interval that starts after the minute; only the one before it can contain
// the minute. With 10..12 and 20..25, minute 12 steps back to 10..12 and is inside, while minute
// 15 steps back to the same interval and lies beyond its end. A minute before the first interval
// has nothing to step back to and gives false.
bool KeyComparison::MinuteDiffers(int channel, int minuteOfYear) const {
    for (const ChannelMinutes& c : minutes) {
        if (c.channel != channel)
            continue;
        const auto after = std::upper_bound(
            c.intervals.begin(), c.intervals.end(), minuteOfYear,
            [](int minute, const MinuteInterval& interval) { return minute < interval.from; });
        return after != c.intervals.begin() && std::prev(after)->to >= minuteOfYear;
    }
    return false;
}

// The image is checked against its own clock code, so a key of another clock type than the
// project's is accepted here and shows up later as a difference.
ImageFault CheckComparedKey(const DataKeyImage& key) {
    const std::uint16_t code = ImageClockCode(key);
    if (code == kBlankClockCode)
        return {ImageFault::Kind::Blank, code};
    return CheckImage(key, code);
}

std::optional<KeyComparison> CompareKeyWithProject(const DataKeyImage& key,
                                                   const ComparedProject& project, UserPort& port) {
    ProjectState written = ScratchState(project.state);
    // Compiles the entries into the copied state, which BuildImage then encodes; the caller's
    // project is only read.
    BuildChannelLists(project.entries, written);
    const DataKeyImage projectImage = BuildImage(written, project.writeChannels).image;

    std::optional<Side> keySide =
        ReadAndEvaluate(key, ScratchState(project.state), project.astroReferenceDate, port);
    if (!keySide)
        return std::nullopt;
    // The project takes the same way back from an image as the key, so whatever encoding changes
    // in an entry does not appear as a difference.
    std::optional<Side> projectSide =
        ReadAndEvaluate(projectImage, std::move(written), project.astroReferenceDate, port);
    if (!projectSide)
        return std::nullopt;

    // The count is used to index arrays of kChannels elements, so it is forced into that range.
    // Channels beyond the project's count are not compared.
    const int channels = std::clamp(project.state.kanalAnzahl, 0, kChannels);
    KeyComparison result;
    result.keyClock = ImageClockCode(key);
    result.projectClock = static_cast<std::uint16_t>(project.state.uhrTypCode);
    result.year = project.state.bezugsJahr;
    result.names = CompareNames(*keySide, *projectSide, channels);
    result.cycles = CompareCycles(key, projectImage);
    result.records = CompareRecords(*keySide, *projectSide, channels, project.astroReferenceDate);
    for (int k = 0; k < channels; ++k) {
        ChannelMinutes minutes =
            CompareMinutes(k, keySide->state.Minutenraster[static_cast<std::size_t>(k)],
                           projectSide->state.Minutenraster[static_cast<std::size_t>(k)]);
        if (minutes.differ > 0)
            result.minutes.push_back(std::move(minutes));
    }
    // What TakeOver needs is kept whole, not limited to the channels compared above.
    result.keyEntries = std::move(keySide->entries);
    result.keyNames = keySide->state.kanalName;
    result.keyNamesGesetzt = keySide->state.kanalNameGesetzt;
    result.keyZyklen.CopyFrom(keySide->state.zyklen);
    return result;
}

}  // namespace vorlan
