// Recovery copies are read at every start from the user's state folder, where anything may lie
// after a crash in the middle of a write, a full disk or another program's files. Reading one
// must refuse it or take it whole, never crash or read beyond its end.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/recovery_copy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlan;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto copy = DecodeRecoveryCopy(bytes);
    if (!copy)
        return 0;
    // What was read is written again as the same copy.
    if (DecodeRecoveryCopy(EncodeRecoveryCopy(*copy)) != copy)
        std::abort();
    return 0;
}
