#pragma once

// A process that ran and has ended, as a killed instance of the program leaves it behind.

#include <sys/wait.h>
#include <unistd.h>

#include "project/process_identity.h"

namespace vorlan::test {

// A child that waits until its identity has been read, then ends; `reap` false leaves it a
// zombie until the caller waits for it (its pid in `child`).
inline ProcessIdentity EndedProcess(bool reap = true, pid_t* child = nullptr) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[1]);
        char byte;
        [[maybe_unused]] const auto got = ::read(fds[0], &byte, 1);
        ::_exit(0);
    }
    ::close(fds[0]);
    const ProcessIdentity identity = RunningProcess(pid).value_or(ProcessIdentity{pid, 1});
    ::close(fds[1]);
    if (reap)
        ::waitpid(pid, nullptr, 0);
    if (child != nullptr)
        *child = pid;
    return identity;
}

}  // namespace vorlan::test
