#pragma once

// Runs a shell command line of a test and keeps what it printed and how it ended.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace vorlan::test {

struct CliRun {
    int status;
    std::string output;  // what the command line sends to standard output
};

// The output and exit status of `command`; status -1 when it could not start or did not exit.
inline CliRun RunCommand(const std::string& command) {
    CliRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer;
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), count);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace vorlan::test
