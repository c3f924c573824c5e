#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datakey/image_layout.h"

namespace vorlan {

// The image a key image file holds: the file has the transferred bytes, or more of the image
// up to all of it, and only the transferred bytes are taken; the rest stays as an empty image
// has it. Nothing, with `error` saying why, for any other size.
std::optional<DataKeyImage> ImageFromFileBytes(std::string_view bytes, std::string& error);

// Reads a key image file; never more than a whole image and one byte of it. Nothing, with
// `error` saying why, when it cannot be read or is no key image.
std::optional<DataKeyImage> ReadImageFile(const std::string& path, std::string& error);

// Replaces the file with the transferred bytes of the image; false with `error` on failure.
bool WriteImageFile(const std::string& path, const DataKeyImage& image, std::string& error);

}  // namespace vorlan
