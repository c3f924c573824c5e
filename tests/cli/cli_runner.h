/*
 * Assembles one shell command line, feeds standard input from a file in the test's folder and
 * hands back the exit status with both captured streams.
 */
#pragma once

// Runs the program of the build as a script runs it, in a test's temporary folder.

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "../resources/temp_folder.h"

namespace vorlan::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliResult RunCli(const TempFolder& folder, const std::string& arguments,
                        const std::string& input = "") {
    const std::string in = folder.Write("stdin", input);
    // `arguments` reaches the shell as it is, so callers put paths and names with blanks in single
    // quotes themselves.
    const std::string command = std::string("'") + VORLAN_DATA_DIR + "/vorlan-cli' --data '" +
                                VORLAN_DATA_DIR + "' " + arguments + " <'" + in + "' 2>'" +
                                folder / "stderr" + "'";
    CliResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.out.append(buffer, got);
    }
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after pclose has waited for the shell to end.
    result.err = TempFolder::Read(folder / "stderr");
    return result;
}

}  // namespace vorlan::test
