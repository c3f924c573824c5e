/*
 * Converts between key image files and images in memory. Reading checks the size before anything
 * is copied, and writing stores exactly kTransferBytes, the smallest size the reader accepts, so a
 * written file can be read back.
 */
#include "datakey/image_file.h"

#include <algorithm>

#include "resources/file_io.h"

namespace vorlan {

namespace {

std::string SizeError(const std::string& has) {
    return "a key image has " + std::to_string(kTransferBytes) + " bytes, this file has " + has;
}

}  // namespace

std::optional<DataKeyImage> ImageFromFileBytes(std::string_view bytes, std::string& error) {
    // Both limits are inclusive. A file of 2048 bytes is accepted, but its bytes from 1667 on are
    // replaced by the fill byte.
    if (bytes.size() < kTransferBytes || bytes.size() > kImageBytes) {
        error = SizeError(std::to_string(bytes.size()));
        return std::nullopt;
    }
    DataKeyImage image = EmptyImage();
    std::copy_n(bytes.begin(), kTransferBytes, image.begin());
    return image;
}

std::optional<DataKeyImage> ReadImageFile(const std::string& path, std::string& error) {
    std::string bytes;
    switch (ReadFileBytes(path, bytes, &error, kImageBytes)) {
        case ReadStatus::Ok:
            return ImageFromFileBytes(bytes, error);
        case ReadStatus::Missing:
            error = "no such file";
            return std::nullopt;
        case ReadStatus::TooLarge:
            error = SizeError("more than " + std::to_string(kImageBytes));
            return std::nullopt;
        // Leaves the error as ReadFileBytes set it.
        case ReadStatus::Failed:
            break;
    }
    return std::nullopt;
}

bool WriteImageFile(const std::string& path, const DataKeyImage& image, std::string& error) {
    // The view borrows the image's bytes without copying them, which is enough for the call below.
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), kTransferBytes);
    return WriteFileReplacing(path, bytes, &error);
}

}  // namespace vorlan
