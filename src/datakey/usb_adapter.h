#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "datakey/adapter_library.h"
#include "resources/user_port.h"

namespace vorlan {

// MPSSE command strings of the pin-state sequences: 0x80 sets the low data byte (value,
// direction mask), 0x82 the high one. What the lines drive on the adapter is the adapter's
// business; the program only sends these bytes.
inline constexpr std::array<std::uint8_t, 3> kIdleLinesBytes = {0x82, 0x0C, 0x0F};
inline constexpr std::array<std::uint8_t, 6> kTransferLinesBytes = {0x80, 0x38, 0x8F,
                                                                    0x82, 0x0D, 0x0F};
inline constexpr std::array<std::uint8_t, 9> kEndLinesBytes = {0x80, 0x38, 0x8F, 0x82, 0x00,
                                                               0x0F, 0x82, 0x02, 0x0F};

// The raw-pin side of the adapter: each pin-state sequence opens the device by index, switches
// it to MPSSE mode, writes its command bytes in one call and closes the device again. A
// failing step shows one message box ("Fehler FT_Open (FT_DEVICE_NOT_FOUND)", ...) and ends
// the sequence; nobody aborts because of it. Used from the transfer worker as well, so the
// user port must accept calls from any thread.
class CFTc {
  public:
    CFTc(AdapterLibrary& library, UserPort& port);

    // "FT_OK", ..., "FT_OTHER_ERROR"; "unknown error code" beyond them.
    static std::string StatusName(FtStatus code);

    // Second adapter, before the I2C device is opened. 1 on success, 0 after a message.
    int TransferLines(std::uint32_t index);
    // Second adapter, at the end of a transfer and on an adapter reset. 1 or 0.
    int EndLines(std::uint32_t index);
    // Closes the handle of the running sequence; true when the library reports success.
    bool Close();

    // Open, bit mode 2 with pin mask 0, write `bytes` (skipped when empty), close. True when
    // every step succeeded.
    bool RunPinSequence(std::uint32_t index, std::span<const std::uint8_t> bytes);

  private:
    bool Fail(const char* format, FtStatus status);

    AdapterLibrary& m_library;
    UserPort& m_port;
    AdapterHandle m_handle = kNoHandle;
};

}  // namespace vorlan
