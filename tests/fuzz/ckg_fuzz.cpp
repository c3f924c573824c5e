// Clock description files are read from the installation folder at every start.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "project/clock_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clock = vorlan::DecodeClockDescription(std::span(data, size));
    if (!clock)
        return 0;
    // Whatever was read can be written again and reads back the same.
    const auto bytes = vorlan::EncodeClockDescription(*clock);
    if (!bytes)
        std::abort();
    const auto again = vorlan::DecodeClockDescription(*bytes);
    if (!again || again->name != clock->name || again->code != clock->code ||
        again->kanalAnzahl != clock->kanalAnzahl || again->gruppe != clock->gruppe ||
        again->familie != clock->familie || again->adapterVariante != clock->adapterVariante ||
        again->periodeWiederherstellen != clock->periodeWiederherstellen) {
        std::abort();
    }
    return 0;
}
