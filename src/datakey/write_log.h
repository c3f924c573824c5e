#pragma once

#include <cstdint>
#include <string>

#include "datakey/image_layout.h"
#include "project/project_state.h"

namespace vorlan {

// One key written: a line of the write log, the service record of every key an installer
// programmed.
struct WriteLogEntry {
    std::string when;   // local date and time, "YYYY-MM-DD HH:MM:SS"
    std::string file;   // the project file written from (the command line: the image file)
    std::string clock;  // the clock type
    int keyNumber = 1;  // the key's number in a run of writes; 1 for a single write
    std::string result;
    std::uint32_t checksum = 0;  // ImageChecksum of the image written
};

// The write log beside the project: in the folder of its file, or in the project folder
// while it has none; empty when there is neither.
inline constexpr const char* kWriteLogName = "Schreibprotokoll.csv";
std::string WriteLogPath(const ProjectState& state);

// CRC-32 (IEEE 802.3) of the bytes that travel to the key.
std::uint32_t ImageChecksum(const DataKeyImage& image);

// The line of an entry, fields separated by ';' and quoted where they hold one, a quote or a
// line break; the checksum in eight hexadecimal digits.
std::string WriteLogLine(const WriteLogEntry& entry);

// Appends the entry's line to the log at `path`, which is made with `header` as its first line
// when it does not exist yet. False with the reason in `error` when the log cannot be written.
bool AppendWriteLog(const std::string& path, const std::string& header, const WriteLogEntry& entry,
                    std::string* error);

// The local date and time now, as the log writes it.
std::string WriteLogTime();

}  // namespace vorlan
