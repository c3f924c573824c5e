/*
 * Builds and appends the lines of a semicolon-separated log of written keys. WriteLogPath picks
 * the place, WriteLogTime and ImageChecksum supply two of the values, WriteLogLine turns an entry
 * into text, and AppendWriteLog puts that text at the end of the file. The functions share no
 * mutable state, so a caller fills the entry first and appends it last.
 */
#include "datakey/write_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include "datakey/text_format.h"
#include "resources/file_io.h"

namespace vorlan {

namespace {

// Doubles inner quotes and wraps the text only when needed: a;b becomes "a;b" in quotes, while
// plain text passes unchanged.
std::string Field(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// Writes all of `bytes`, retrying short writes.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // The call may take fewer bytes than offered, so each round continues at done; an
        // interrupted call is repeated, and any other error or a zero result gives up.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::string WriteLogPath(const ProjectState& state) {
    if (!state.projektPfad.empty()) {
        const std::filesystem::path folder = std::filesystem::path(state.projektPfad).parent_path();
        return (folder / kWriteLogName).string();
    }
    if (state.projektOrdner.empty())
        return {};
    // No separator is inserted here, so projektOrdner has to end with one already.
    return state.projektOrdner + kWriteLogName;
}

std::uint32_t ImageChecksum(const DataKeyImage& image) {
    static constexpr std::array<std::uint32_t, 256> kTable = CrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    // Only the first kTransferBytes bytes count; a change behind them leaves the checksum as it
    // was.
    for (std::size_t i = 0; i < kTransferBytes; ++i)
        crc = kTable[(crc ^ image[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string WriteLogLine(const WriteLogEntry& entry) {
    return Field(entry.when) + ';' + Field(entry.file) + ';' + Field(entry.clock) + ';' +
           std::to_string(entry.keyNumber) + ';' + Field(entry.result) + ';' +
           FormatText("%08X", entry.checksum);
}

bool AppendWriteLog(const std::string& path, const std::string& header, const WriteLogEntry& entry,
                    std::string* error) {
    // One write per line, appended: a second program writing the same log at the same time
    // cannot split a line of this one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error != nullptr)
            *error = SystemErrorText(errno);
        return false;
    }
    // Size 0 covers both a file just created and an existing empty one; either gets the header in
    // the same buffer as its first line.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    std::string bytes = size == 0 ? header + "\r\n" : std::string();
    bytes += WriteLogLine(entry) + "\r\n";
    const bool written = WriteAll(fd, bytes);
    // Saved before close, which may overwrite errno; when only close fails, its own errno is
    // reported.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (error != nullptr)
            *error = SystemErrorText(written ? errno : writeError);
        return false;
    }
    return true;
}

std::string WriteLogTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace vorlan
