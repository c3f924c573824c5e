/*
 * Runs short pin-state sequences on a USB adapter through the adapter library. TransferLines and
 * EndLines hand their byte tables to RunPinSequence, which opens, sets the mode, writes and
 * closes. Fail turns the first bad status into a message and a false result. The steps share one
 * handle member, so two sequences on the same object must not overlap.
 */
#include "datakey/usb_adapter.h"

#include "datakey/text_format.h"

namespace vorlan {

namespace {

constexpr std::uint8_t kMpsseMode = 2;
constexpr std::uint8_t kAllPinsInput = 0x00;

}  // namespace

CFTc::CFTc(AdapterLibrary& library, UserPort& port) : m_library(library), m_port(port) {}

std::string CFTc::StatusName(FtStatus code) {
    if (code < kFtStatusTexts.size())
        return kFtStatusTexts[code].name;
    return "unknown error code";
}

int CFTc::TransferLines(std::uint32_t index) {
    return RunPinSequence(index, kTransferLinesBytes) ? 1 : 0;
}

int CFTc::EndLines(std::uint32_t index) {
    // Three commands go out in one write: low byte 0x38, high byte 0x00, then high byte 0x02, so
    // the high lines pass through 0 before their last state.
    return RunPinSequence(index, kEndLinesBytes) ? 1 : 0;
}

bool CFTc::Close() {
    const FtStatus status = m_library.PinClose(m_handle);
    m_handle = kNoHandle;
    return status == FT_OK;
}

bool CFTc::RunPinSequence(std::uint32_t index, std::span<const std::uint8_t> bytes) {
    FtStatus status = m_library.PinOpen(index, m_handle);
    if (status != FT_OK) {
        // With the handle reset, Fail shows its message without closing a device that was not
        // opened.
        m_handle = kNoHandle;
        return Fail("Fehler FT_Open (%s)", status);
    }
    status = m_library.PinSetBitMode(m_handle, kAllPinsInput, kMpsseMode);
    if (status != FT_OK)
        return Fail("Fehler SetBitMode (%s)", status);
    if (!bytes.empty()) {
        std::uint32_t written = 0;
        status = m_library.PinWrite(m_handle, bytes, written);
        if (status != FT_OK)
            return Fail("Fehler Write (%s)", status);
    }
    Close();
    return true;
}

// A device left open here could not be opened by the next sequence, so it is closed after
// the message.
bool CFTc::Fail(const char* format, FtStatus status) {
    m_port.ShowMessage(FormatText(format, StatusName(status)), MessageIcon::None);
    if (m_handle != kNoHandle)
        Close();
    return false;
}

}  // namespace vorlan
