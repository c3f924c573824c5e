/*
 * Refuses malformed I2C requests by their shape alone. Neither overload looks at a handle, a
 * time-out or the memory address.
 */
#include "datakey/adapter_library.h"

namespace vorlan {

namespace {

constexpr std::uint8_t kReadBit = 0x01;
constexpr std::size_t kAddressedRead = 3;

}  // namespace

FtStatus CheckRequest(const I2cWrite& request) {
    if (!request.controlAck || !request.dataAck)
        return FT_INVALID_PARAMETER;
    // The test for empty comes first, because control[0] must not be read from an empty span.
    if (request.control.empty() || (request.control[0] & kReadBit))
        return FT_INVALID_PARAMETER;
    switch (request.type) {
        case I2cWriteType::NoData:
            return FT_OK;
        case I2cWriteType::Page:
            // A page of 32 data bytes passes only with pages 1 and bytesPerPage 32.
            if (request.data.empty() || request.page.pages != 1 ||
                request.page.bytesPerPage != request.data.size()) {
                return FT_INVALID_PARAMETER;
            }
            return FT_OK;
    }
    return FT_INVALID_PARAMETER;
}

FtStatus CheckRequest(const I2cRead& request) {
    if (!request.controlAck)
        return FT_INVALID_PARAMETER;
    if (request.type != I2cReadType::Block || request.buffer.empty())
        return FT_INVALID_PARAMETER;
    // One byte is the device address alone, three add the memory address; this also guarantees
    // that control[0] exists below.
    if (request.control.size() != 1 && request.control.size() != kAddressedRead)
        return FT_INVALID_PARAMETER;
    if (!(request.control[0] & kReadBit))
        return FT_INVALID_PARAMETER;
    return FT_OK;
}

}  // namespace vorlan
