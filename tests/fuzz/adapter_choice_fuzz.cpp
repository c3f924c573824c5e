// The simulated adapter's options come from the environment and the command line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "datakey/sim/sim_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vorlan::SimOptions options;
    std::string error;
    if (!vorlan::ParseSimChoice(text, options, error) && error.empty())
        __builtin_trap();
    vorlan::SimOptions list;
    if (!vorlan::ParseSimOptionList(text, list, error) && error.empty())
        __builtin_trap();
    return 0;
}
