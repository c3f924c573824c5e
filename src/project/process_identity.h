#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// A running program as the lock of an open project and a recovery copy name it: its process
// number and the moment it started, so that a later process that happens to get the same
// number is not taken for it.
struct ProcessIdentity {
    std::int64_t pid = 0;
    std::uint64_t startTicks = 0;

    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

ProcessIdentity CurrentProcess();
// The process running as `pid`; nothing when none does.
std::optional<ProcessIdentity> RunningProcess(std::int64_t pid);

// True while the process named runs.
bool IsRunning(const ProcessIdentity& process);

// "pid startTicks", and back; nothing for anything else.
std::string EncodeProcess(const ProcessIdentity& process);
std::optional<ProcessIdentity> DecodeProcess(std::string_view text);

}  // namespace vorlan
