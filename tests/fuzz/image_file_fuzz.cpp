// A key image file comes from outside: whatever it holds, reading it gives the image of its
// transferred bytes or refuses it with a reason, the same from the bytes as from the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "datakey/image_file.h"
#include "temp_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto image = vorlan::ImageFromFileBytes(bytes, error);
    const bool fits = size >= vorlan::kTransferBytes && size <= vorlan::kImageBytes;
    if (image.has_value() != fits || image.has_value() == !error.empty())
        std::abort();
    if (image) {
        const vorlan::DataKeyImage empty = vorlan::EmptyImage();
        if (!std::equal(data, data + vorlan::kTransferBytes, image->begin()) ||
            !std::equal(empty.begin() + vorlan::kTransferBytes, empty.end(),
                        image->begin() + vorlan::kTransferBytes)) {
            std::abort();
        }
    }
    std::string fileError;
    const auto read = vorlan::ReadImageFile(vorlan::fuzz::InputFile(data, size), fileError);
    if (read != image || read.has_value() == !fileError.empty())
        std::abort();
    return 0;
}
