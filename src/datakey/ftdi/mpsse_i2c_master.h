#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datakey/ft_status.h"
#include "datakey/ftdi/mpsse_commands.h"
#include "datakey/ftdi/usb_link.h"

namespace vorlan {

// One step of an I2C transaction.
struct I2cOp {
    enum class Kind { Start, Write, Read, Stop };
    Kind kind = Kind::Start;
    std::uint8_t byte = 0;  // Write: the byte to send
    bool ack = true;        // Read: answer the byte with ACK (more to come) or NACK (last)

    static I2cOp StartOp() { return {Kind::Start}; }
    static I2cOp WriteOp(std::uint8_t byte) { return {Kind::Write, byte}; }
    static I2cOp ReadOp(bool ack) { return {Kind::Read, 0, ack}; }
    static I2cOp StopOp() { return {Kind::Stop}; }
};

// An I2C master on the MPSSE engine of an opened FTDI channel. Operations go out in batches,
// one USB write and one read of the replies per batch, each batch ending with "send
// immediate" so the replies do not wait for the chip's latency timer.
class MpsseI2cMaster {
  public:
    // Replies one batch may produce: they have to fit the chip's receive buffer (384 bytes on
    // the FT2232D) while the host is still writing the batch.
    static constexpr std::size_t kMaxRepliesPerBatch = 256;

    MpsseI2cMaster(UsbLink& link, UsbBus& bus, mpsse::KeptLines kept);

    // MPSSE mode, synchronisation with the engine, clock set-up (divisor 30) and idle lines.
    FtStatus Setup();
    FtStatus SetDivisor(std::uint32_t divisor, std::uint32_t& frequencyHz);
    // Idle lines; with `freeBus` first clocks out a byte a key may still be sending, then STOP.
    FtStatus PrepareBus(bool freeBus);
    // Runs the operations. `data` receives the bytes of the Read operations. When a written
    // byte is not acknowledged, `refused` receives the index of its operation, the rest of the
    // operations is skipped (from the next batch on) and a STOP ends the transaction.
    FtStatus Run(std::span<const I2cOp> ops, std::vector<std::uint8_t>& data,
                 std::optional<std::size_t>& refused);

    // The detail of the last failure.
    const std::string& LastError() const { return m_lastError; }

  private:
    FtStatus Send(std::span<const std::uint8_t> bytes);
    FtStatus Receive(std::span<std::uint8_t> replies);
    // Sends a bad opcode and expects the engine's bad-command answer for it.
    FtStatus Sync(std::span<const std::uint8_t> before, std::uint8_t probe);
    FtStatus Fail(FtStatus status, std::string detail);

    UsbLink& m_link;
    UsbBus& m_bus;
    mpsse::KeptLines m_kept;
    std::string m_lastError;
};

}  // namespace vorlan
