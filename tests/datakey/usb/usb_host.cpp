// Runs a program over emulated FTDI adapters: makes umockdev's testbed, plugs the adapters the
// options describe, runs PROGRAM with umockdev's preload library and answers its USB requests
// until it ends.
//
//   vorlan-usb-host [ADAPTER OPTIONS] [--adapter] ... -- PROGRAM [ARGS...]
//
// Each --adapter starts the description of another adapter (the first one needs none):
//   --chip FT2232D|FT2232H|FT4232H|FT232H   --name TEXT   --no-key   --cs N
//   --write-cycle-ms N   --refused-page N   --weak-byte ADDRESS   --unplug-after N
//   --driver (ftdi_sio bound)   --no-strings   --locked (no access to the device file)
//
// Exit status: the program's; 3 when the program succeeded but the emulator saw a bus fault
// (which is then printed to standard error).

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "usb_testbed.h"

namespace {

using vorlan::FtdiChip;
using vorlan::emulator::FtdiUsbDevice;
using vorlan::emulator::MpsseChip;
using vorlan::emulator::UsbAdapterConfig;
using vorlan::emulator::UsbTestbed;

[[noreturn]] void Usage(const char* problem) {
    std::fprintf(stderr, "vorlan-usb-host: %s\n", problem);
    std::exit(2);
}

FtdiChip ChipNamed(const std::string& name) {
    for (const auto& [text, chip] : {std::pair{"FT2232D", FtdiChip::FT2232D},
                                     {"FT2232H", FtdiChip::FT2232H},
                                     {"FT4232H", FtdiChip::FT4232H},
                                     {"FT232H", FtdiChip::FT232H}}) {
        if (name == text)
            return chip;
    }
    Usage("unknown chip");
}

struct Parsed {
    std::vector<UsbAdapterConfig> adapters;
    char** program = nullptr;
    bool locked = false;
};

Parsed Parse(int argc, char** argv) {
    Parsed parsed;
    parsed.adapters.emplace_back();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--") {
            parsed.program = argv + i + 1;
            break;
        }
        UsbAdapterConfig& config = parsed.adapters.back();
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Usage("an option lacks its value");
            return argv[++i];
        };
        if (option == "--adapter")
            parsed.adapters.emplace_back();
        else if (option == "--chip")
            config.adapter.chip = ChipNamed(value());
        else if (option == "--name")
            config.adapter.description = value();
        else if (option == "--no-key")
            config.adapter.keyPresent = false;
        else if (option == "--cs")
            config.adapter.keyChipSelect = static_cast<std::uint8_t>(std::stoi(value()));
        else if (option == "--write-cycle-ms")
            config.adapter.writeCycle = std::chrono::milliseconds(std::stoi(value()));
        else if (option == "--refused-page")
            config.adapter.keyFaults.refusedPage = std::stoul(value());
        else if (option == "--weak-byte")
            config.adapter.keyFaults.weakByte = std::stoul(value());
        else if (option == "--unplug-after")
            config.unplugAfterTransfers = std::stoi(value());
        else if (option == "--driver")
            config.kernelDriverBound = true;
        else if (option == "--no-strings")
            config.stringsReadable = false;
        else if (option == "--locked")
            config.nodeAccessible = false, parsed.locked = true;
        else
            Usage("unknown option");
    }
    if (parsed.program == nullptr || parsed.program[0] == nullptr)
        Usage("no program given after --");
    return parsed;
}

// The program runs with the preload library and, for a locked device file, without root's
// right to ignore file modes, as a user without the udev rule.
int RunProgram(char** program, bool locked) {
    const pid_t child = fork();
    if (child < 0)
        return 127;
    if (child == 0) {
        const char* preload = std::getenv("LD_PRELOAD");
        const std::string preloads =
            std::string(preload && *preload ? std::string(preload) + ":" : "") +
            "libumockdev-preload.so.0";
        setenv("LD_PRELOAD", preloads.c_str(), 1);
        if (locked) {
            prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        }
        execvp(program[0], program);
        std::perror("vorlan-usb-host: cannot run the program");
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace

int main(int argc, char** argv) {
    const Parsed parsed = Parse(argc, argv);
    std::vector<FtdiUsbDevice*> devices;
    for (const UsbAdapterConfig& config : parsed.adapters)
        devices.push_back(&UsbTestbed::Instance().Plug(config));
    const int status = RunProgram(parsed.program, parsed.locked);
    bool faulty = false;
    for (FtdiUsbDevice* device : devices) {
        device->Inspect([&](MpsseChip& chip) {
            for (const std::string& fault : chip.Faults()) {
                std::fprintf(stderr, "vorlan-usb-host: bus fault: %s\n", fault.c_str());
                faulty = true;
            }
        });
    }
    return status == 0 && faulty ? 3 : status;
}
