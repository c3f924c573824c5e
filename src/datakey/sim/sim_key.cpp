/*
 * Moves a simulated key's memory between the caller's buffer and a file. Loading lays the file's
 * bytes over a blank key; saving writes the whole buffer, so a short key file grows to the
 * buffer's size. On failure both put the path in front of the reason in `error`.
 */
#include "datakey/sim/sim_key.h"

#include <algorithm>

#include "resources/file_io.h"

namespace vorlan {

bool LoadKeyFile(const std::string& path, std::span<std::uint8_t> memory, std::string& error) {
    std::string bytes;
    // Filled before the read, so the bytes that a missing or short file does not cover stay blank;
    // a failed load therefore blanks the buffer too.
    std::fill(memory.begin(), memory.end(), std::uint8_t{0xFF});
    switch (ReadFileBytes(path, bytes, &error, memory.size())) {
        case ReadStatus::Missing:
            return true;
        case ReadStatus::Failed:
            error = "cannot read the key file " + path + ": " + error;
            return false;
        case ReadStatus::TooLarge:
            error = "the key file " + path + " is larger than the key (" +
                    std::to_string(memory.size()) + " bytes)";
            return false;
        case ReadStatus::Ok:
            break;
    }
    std::transform(bytes.begin(), bytes.end(), memory.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    return true;
}

bool SaveKeyFile(const std::string& path, std::span<const std::uint8_t> memory,
                 std::string& error) {
    const std::string bytes(memory.begin(), memory.end());
    if (WriteFileReplacing(path, bytes, &error))
        return true;
    error = "cannot write the key file " + path + ": " + error;
    return false;
}

}  // namespace vorlan
