#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorlan {

// Status of an adapter operation; 0 is success. The names are the ones the user sees in the
// adapter's error messages. Backends may return codes beyond the named ones.
using FtStatus = std::uint32_t;
inline constexpr FtStatus FT_OK = 0;
inline constexpr FtStatus FT_INVALID_HANDLE = 1;
inline constexpr FtStatus FT_DEVICE_NOT_FOUND = 2;
inline constexpr FtStatus FT_DEVICE_NOT_OPENED = 3;
inline constexpr FtStatus FT_IO_ERROR = 4;
inline constexpr FtStatus FT_INSUFFICIENT_RESOURCES = 5;
inline constexpr FtStatus FT_INVALID_PARAMETER = 6;
inline constexpr FtStatus FT_INVALID_BAUD_RATE = 7;
inline constexpr FtStatus FT_DEVICE_NOT_OPENED_FOR_ERASE = 8;
inline constexpr FtStatus FT_DEVICE_NOT_OPENED_FOR_WRITE = 9;
inline constexpr FtStatus FT_FAILED_TO_WRITE_DEVICE = 10;
inline constexpr FtStatus FT_EEPROM_READ_FAILED = 11;
inline constexpr FtStatus FT_EEPROM_WRITE_FAILED = 12;
inline constexpr FtStatus FT_EEPROM_ERASE_FAILED = 13;
inline constexpr FtStatus FT_EEPROM_NOT_PRESENT = 14;
inline constexpr FtStatus FT_EEPROM_NOT_PROGRAMMED = 15;
inline constexpr FtStatus FT_INVALID_ARGS = 16;
inline constexpr FtStatus FT_NOT_SUPPORTED = 17;
inline constexpr FtStatus FT_OTHER_ERROR = 18;

struct FtStatusText {
    const char* name;         // shown in messages
    const char* description;  // readable English, for error texts
};

// Indexed by the status code.
inline constexpr std::array<FtStatusText, 19> kFtStatusTexts = {{
    {"FT_OK", "success"},
    {"FT_INVALID_HANDLE", "the device handle is not open"},
    {"FT_DEVICE_NOT_FOUND", "no such adapter"},
    {"FT_DEVICE_NOT_OPENED", "the adapter cannot be opened"},
    {"FT_IO_ERROR", "the USB transfer with the adapter failed"},
    {"FT_INSUFFICIENT_RESOURCES", "out of resources"},
    {"FT_INVALID_PARAMETER", "invalid parameter"},
    {"FT_INVALID_BAUD_RATE", "invalid baud rate"},
    {"FT_DEVICE_NOT_OPENED_FOR_ERASE", "device not opened for erase"},
    {"FT_DEVICE_NOT_OPENED_FOR_WRITE", "device not opened for write"},
    {"FT_FAILED_TO_WRITE_DEVICE", "writing to the device failed"},
    {"FT_EEPROM_READ_FAILED", "reading the memory failed"},
    {"FT_EEPROM_WRITE_FAILED", "the key refused an address or data byte"},
    {"FT_EEPROM_ERASE_FAILED", "erasing the memory failed"},
    {"FT_EEPROM_NOT_PRESENT", "the key does not answer at its address"},
    {"FT_EEPROM_NOT_PROGRAMMED", "the memory is not programmed"},
    {"FT_INVALID_ARGS", "invalid arguments"},
    {"FT_NOT_SUPPORTED", "not supported by this adapter"},
    {"FT_OTHER_ERROR", "other error"},
}};

// Readable English text of a status, used by the backends' error texts.
std::string StatusDescription(FtStatus status);

}  // namespace vorlan
