// KOORDINATEN.TXT comes from the installation folder, where anyone may have edited it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "timecalc/koordinaten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vorlan::Koordinaten k =
        vorlan::ParseKoordinaten(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every country line adds one country and one city.
    if (k.staedte.size() < k.laender.size())
        std::abort();
    for (std::size_t i = 0; i < k.laender.size(); ++i) {
        for (const auto& name : k.CityNames(static_cast<int>(i))) {
            if (k.FindCity(static_cast<int>(i), name) == nullptr)
                std::abort();
        }
    }
    return 0;
}
