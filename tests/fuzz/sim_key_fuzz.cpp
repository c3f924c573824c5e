// The simulated key's file comes from outside: whatever it holds, loading it fills the key's
// memory from it or refuses it, and never reads more than the key holds.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "datakey/sim/sim_key.h"
#include "temp_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vorlan::fuzz::InputFile(data, size);
    std::array<std::uint8_t, vorlan::kSimKeySize> memory{};
    std::string error;
    const bool loaded = vorlan::LoadKeyFile(path, memory, error);
    if (loaded != (size <= memory.size()) || loaded == !error.empty())
        std::abort();
    if (loaded && (!std::equal(data, data + size, memory.begin()) ||
                   std::any_of(memory.begin() + static_cast<std::ptrdiff_t>(size), memory.end(),
                               [](std::uint8_t b) { return b != 0xFF; }))) {
        std::abort();
    }
    return 0;
}
