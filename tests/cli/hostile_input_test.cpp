// Every command that reads a file, given what a mistaken or hostile user might hand it: it
// refuses with status 1 or 2 and one clean line on standard error, never hangs, and leaves no
// file behind. How fast a refusal is does not matter here (a busy machine or a sanitizer build
// is slow); a run that takes longer than kHangBound has hung.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "../resources/temp_folder.h"
#include "resources/utf8.h"

extern char** environ;

namespace vorlan {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kHangBound = std::chrono::seconds(10);

struct Outcome {
    int status = -1;  // -1: killed after the time limit, or a signal
    std::string out;
    std::string err;
    Clock::duration took{};
};

// Runs the program with exactly these arguments (no shell); standard input comes from
// `input`, or is closed when `input` is empty.
Outcome RunProgram(const std::vector<std::string>& arguments, const std::string& input,
                   const test::TempFolder& captures) {
    std::vector<std::string> words = {std::string(VORLAN_DATA_DIR) + "/vorlan-cli", "--data",
                                      VORLAN_DATA_DIR};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input.empty())
        posix_spawn_file_actions_addclose(&actions, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    const std::string out = captures / "out";
    const std::string err = captures / "err";
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    Outcome run;
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() - start > kHangBound) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.took = Clock::now() - start;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = test::TempFolder::Read(out);
    run.err = test::TempFolder::Read(err);
    return run;
}

// One line, and nothing in it that a terminal would act on.
bool IsOneCleanLine(const std::string& text) {
    if (text.empty() || text.back() != '\n')
        return false;
    const std::string line = text.substr(0, text.size() - 1);
    std::u32string characters;
    if (!DecodeUtf8Strict(line, characters))
        return false;
    for (const char32_t c : characters) {
        if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F))
            return false;
    }
    return true;
}

std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        paths.insert(entry.path().string());
    return paths;
}

// Bytes that start like an attack on the terminal and go on at random.
std::string HostileBytes() {
    std::string bytes =
        "\x1b]0;owned\x07\x1b[31m\x9b"
        "2J\r";
    std::mt19937 random(18);
    while (bytes.size() < 5000)
        bytes.push_back(static_cast<char>(random() & 0xFF));
    return bytes;
}

struct Command {
    const char* name;
    // The arguments for the hostile file `input`, with `out` where an output would go.
    std::vector<std::string> (*arguments)(const std::string& input, const std::string& out);
    bool inputOnStandardInput;
};

const Command kCommands[] = {
    {"project show",
     [](const std::string& in, const std::string&) {
         return std::vector<std::string>{"project", "show", in};
     },
     false},
    {"project csv",
     [](const std::string& in, const std::string& out) {
         return std::vector<std::string>{"project", "csv", in, "-o", out};
     },
     false},
    {"project create",
     [](const std::string&, const std::string& out) {
         return std::vector<std::string>{"project", "create", "--clock", "Quin 4", out};
     },
     true},
    {"evaluate",
     [](const std::string& in, const std::string&) {
         return std::vector<std::string>{"evaluate", in};
     },
     false},
    {"key build",
     [](const std::string& in, const std::string& out) {
         return std::vector<std::string>{"key", "build", in, "-o", out};
     },
     false},
    {"key show",
     [](const std::string& in, const std::string&) {
         return std::vector<std::string>{"key", "show", in};
     },
     false},
    {"key dump",
     [](const std::string& in, const std::string&) {
         return std::vector<std::string>{"key", "dump", in};
     },
     false},
    {"key write",
     [](const std::string& in, const std::string& out) {
         return std::vector<std::string>{"key", "write", in, "--adapter", "sim:" + out};
     },
     false},
    {"key read",
     [](const std::string& in, const std::string& out) {
         return std::vector<std::string>{"key", "read", "-o", out, "--adapter", "sim:" + in};
     },
     false},
};

TEST(HostileInput, EveryCommandRefusesCleanlyAndNeverHangs) {
    test::TempFolder folder;
    test::TempFolder captures;
    std::filesystem::create_directory(folder / "dir");
    // A file far larger than any the program reads, starting as a project of a known clock.
    const std::string big = folder.Write("big.cld", "Quin 4" + std::string(94, ' '));
    std::filesystem::resize_file(big, std::uintmax_t{64} << 20);
    const std::string random = folder.Write("random.cld", HostileBytes());
    const std::string named =
        folder.Write("bad\x1b]0;owned\x07\x1b[31m\r\n\xc2\x9b.cld", HostileBytes());
    struct Input {
        const char* what;
        std::string path;
    };
    const Input inputs[] = {
        {"missing file", folder / "missing.cld"},
        {"directory", folder / "dir"},
        {"device", "/dev/zero"},
        {"oversized file", big},
        {"random bytes", random},
        {"name with control characters", named},
        {"empty name", ""},
    };
    const std::string out = folder / "out";
    const std::set<std::string> before = Listing(folder.Path());

    for (const Command& command : kCommands) {
        for (const Input& input : inputs) {
            // A simulated key whose file is missing is a blank key, and reading it succeeds;
            // standard input cannot be missing, only closed.
            const bool missing = std::string(input.what) == "missing file";
            if (missing && std::string(command.name) == "key read")
                continue;
            const std::string where = std::string(command.name) + " x " + input.what;
            const std::string stdinPath =
                command.inputOnStandardInput && !missing ? input.path : "";
            const Outcome run = RunProgram(command.arguments(input.path, out), stdinPath, captures);
            EXPECT_TRUE(run.status == 1 || run.status == 2) << where << ": " << run.status;
            EXPECT_TRUE(IsOneCleanLine(run.err)) << where << ": " << run.err;
            EXPECT_EQ(run.err.rfind("vorlan-cli: ", 0), 0u) << where << ": " << run.err;
            EXPECT_EQ(run.out, "") << where;
            EXPECT_LT(run.took, kHangBound) << where << " hung";
            EXPECT_EQ(Listing(folder.Path()), before) << where;
        }
    }
}

// Texts from a file are shown escaped, never as the bytes that would act on the terminal.
TEST(HostileInput, FileTextsAreEscapedInMessages) {
    test::TempFolder folder;
    test::TempFolder captures;
    const std::string project =
        folder.Write("title.cld", "\x1b]0;owned\x07\x1b[31mX" + std::string(85, ' '));
    const Outcome run = RunProgram({"project", "show", project}, "", captures);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vorlan-cli: unknown clock type '\\x1b]0;owned\\x07\\x1b[31mX'\n");
}

}  // namespace
}  // namespace vorlan
