#include "project/process_identity.h"

#include <unistd.h>

#include <charconv>
#include <optional>

#include "resources/file_io.h"

namespace vorlan {

namespace {

// Field 22 of /proc/<pid>/stat: the start time in clock ticks after boot; nothing for a
// process that has ended and waits only to be reaped (state Z or X in field 3). The command
// name before them is in brackets and may hold blanks and brackets itself, so the fields are
// counted from the last ')'.
std::optional<std::uint64_t> StartTicksOf(std::int64_t pid) {
    std::string stat;
    if (ReadFileBytes("/proc/" + std::to_string(pid) + "/stat", stat, nullptr, 4096) !=
        ReadStatus::Ok) {
        return std::nullopt;
    }
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    if (close + 2 >= stat.size() || stat[close + 2] == 'Z' || stat[close + 2] == 'X')
        return std::nullopt;
    std::size_t at = close + 1;
    // After the bracket come field 3 (the state) up to field 22.
    for (int field = 3; field < 22; ++field) {
        at = stat.find(' ', at + 1);
        if (at == std::string::npos)
            return std::nullopt;
    }
    std::uint64_t ticks = 0;
    const char* begin = stat.data() + at + 1;
    const auto [end, error] = std::from_chars(begin, stat.data() + stat.size(), ticks);
    if (error != std::errc() || end == begin)
        return std::nullopt;
    return ticks;
}

template <class Number>
std::optional<Number> NumberOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

ProcessIdentity CurrentProcess() {
    const std::int64_t pid = ::getpid();
    return {pid, StartTicksOf(pid).value_or(0)};
}

std::optional<ProcessIdentity> RunningProcess(std::int64_t pid) {
    const std::optional<std::uint64_t> ticks = pid > 0 ? StartTicksOf(pid) : std::nullopt;
    if (!ticks)
        return std::nullopt;
    return ProcessIdentity{pid, *ticks};
}

bool IsRunning(const ProcessIdentity& process) {
    if (process.pid <= 0)
        return false;
    const std::optional<std::uint64_t> ticks = StartTicksOf(process.pid);
    return ticks && *ticks == process.startTicks;
}

std::string EncodeProcess(const ProcessIdentity& process) {
    return std::to_string(process.pid) + " " + std::to_string(process.startTicks);
}

std::optional<ProcessIdentity> DecodeProcess(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const auto pid = NumberOf<std::int64_t>(text.substr(0, blank));
    const auto ticks = NumberOf<std::uint64_t>(text.substr(blank + 1));
    if (!pid || !ticks || *pid <= 0)
        return std::nullopt;
    return ProcessIdentity{*pid, *ticks};
}

}  // namespace vorlan
