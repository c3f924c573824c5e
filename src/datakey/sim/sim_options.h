#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// What the simulated adapter simulates, and the faults it injects. Written as
// "PATH[,OPTION...]" after "sim:" in an adapter choice, or as "OPTION[,OPTION...]" in the
// environment variable VORLAN_SIM_FAULTS. Options:
//   no-adapter          no adapter is connected
//   two-adapters        two adapters carry the device name
//   no-key              no key is plugged in: nothing acknowledges its address
//   nack-page=N         the key refuses the page write at memory address N x 32
//   corrupt-write=A     the byte stored at memory address A has bit 0 flipped
//   corrupt-read=A      every other block read returns the byte at A with bit 0 flipped, as a
//                       noisy line would
//   name=TEXT           the adapters' device name (default: the name the program looks for)
//   cs=N                the key answers only chip select N (0..7; default: any)
//   bus-khz=N           every transfer takes the time of an I2C bus at N kHz (1..1000): nine
//                       clocks for each byte, and the key's 5 ms write cycle after each page
//   removable           the key can be taken out and put in: while the key file is missing no
//                       key is plugged in (instead of a blank one); a key file that appears is
//                       the key put in
// Numbers are decimal or 0x-prefixed hexadecimal.
struct SimOptions {
    std::string eepromPath;
    std::string deviceName;
    std::optional<std::uint8_t> chipSelect;
    bool noAdapter = false;
    bool twoAdapters = false;
    bool noKey = false;
    bool removable = false;
    std::optional<std::uint32_t> nackPage;
    std::optional<std::uint32_t> corruptWrite;
    std::optional<std::uint32_t> corruptRead;
    std::optional<std::uint32_t> busKhz;
};

// The maximum write cycle of the keys' EEPROMs, which the bus time includes after each page.
inline constexpr int kSimWriteCycleMicroseconds = 5000;
inline constexpr std::uint32_t kSimMaxBusKhz = 1000;

inline constexpr const char* kSimFaultsVariable = "VORLAN_SIM_FAULTS";

// Parses "PATH[,OPTION...]" into `options`. False with a readable `error` on bad input.
bool ParseSimChoice(std::string_view text, SimOptions& options, std::string& error);
// Parses "OPTION[,OPTION...]" into `options` (an empty text is fine).
bool ParseSimOptionList(std::string_view text, SimOptions& options, std::string& error);

}  // namespace vorlan
