#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "datakey/ftdi/usb_link.h"

namespace vorlan::mpsse {

// MPSSE opcodes used by the I2C master.
inline constexpr std::uint8_t kSetLowByte = 0x80;
inline constexpr std::uint8_t kSetHighByte = 0x82;
inline constexpr std::uint8_t kLoopbackOff = 0x85;
inline constexpr std::uint8_t kClockDivisor = 0x86;
inline constexpr std::uint8_t kSendImmediate = 0x87;
inline constexpr std::uint8_t kDivideBy5On = 0x8B;
inline constexpr std::uint8_t kThreePhaseOn = 0x8C;
inline constexpr std::uint8_t kAdaptiveClockOff = 0x97;
inline constexpr std::uint8_t kDriveZeroOnly = 0x9E;
inline constexpr std::uint8_t kBytesOutFallingEdge = 0x11;
inline constexpr std::uint8_t kBitsOutFallingEdge = 0x13;
inline constexpr std::uint8_t kBytesInRisingEdge = 0x20;
inline constexpr std::uint8_t kBitsInRisingEdge = 0x22;
inline constexpr std::uint8_t kBadCommandReply = 0xFA;
// Deliberately invalid opcodes: the engine answers each with kBadCommandReply and the opcode.
inline constexpr std::uint8_t kSyncProbe1 = 0xAA;
inline constexpr std::uint8_t kSyncProbe2 = 0xAB;

inline constexpr std::uint8_t kBitModeMpsse = 0x02;

// Adapter pins, low data byte (ADBUS):
//   bit 0  SCL      output, driven high and low by the master
//   bit 1  SDA out  output while the master drives SDA; input (released) while the key
//                   drives it, since the chip's outputs are push-pull
//   bit 2  SDA in   input, tied to bit 1 on the adapter; read by the data-in commands
//   On the FT232H SCL and SDA are switched to drive-only-zero (open drain): a 1 on them leaves
//   the line to its pull-up, so the adapter never drives SDA high against the key at an
//   acknowledge. The other chips lack that mode; their master releases SDA out in the command
//   right after the byte, which keeps the clash as short as the engine allows.
//   bits 3..7 and the whole high byte (ACBUS) are the adapter's own lines. The pin-state
//   sequences set them before and after a transfer; the I2C master keeps bits 3..7 at the
//   levels and directions last set and never touches the high byte.
inline constexpr std::uint8_t kScl = 0x01;
inline constexpr std::uint8_t kSdaOut = 0x02;
inline constexpr std::uint8_t kI2cPins = 0x07;

// The low byte as the last pin-state sequence left it: the I2C master keeps bits 3..7 and
// starts from its SCL and SDA levels. All inputs (both lines pulled high) when no sequence ran.
struct KeptLines {
    std::uint8_t value = 0;
    std::uint8_t direction = 0;
};

// Set-up of the engine's clock after MPSSE mode is entered: H chips are switched to the 12 MHz
// base of the FT2232D (so a divisor means the same bus clock on every adapter), adaptive
// clocking off and three-phase clocking on (data held through the falling clock edge, as I2C
// needs); then loopback off and the divisor.
std::vector<std::uint8_t> ClockSetup(FtdiChip chip, std::uint16_t divisor);
std::vector<std::uint8_t> DivisorCommand(std::uint16_t divisor);
// Drive-only-zero on the I2C pins where the chip has it (FT232H); nothing elsewhere.
std::vector<std::uint8_t> OpenDrainSetup(FtdiChip chip);
// The SCL frequency in Hz that a divisor gives on the chip after ClockSetup.
std::uint32_t SclFrequency(FtdiChip chip, std::uint32_t divisor);

// Builds the command bytes of I2C bus operations and counts the reply bytes they produce.
class I2cCommands {
  public:
    explicit I2cCommands(KeptLines kept);

    // Both lines high, driven.
    void Idle();
    // From the lines `previous` left to idle, changing one line at a time so that the key
    // sees no START.
    void IdleFrom(KeptLines previous);
    // START, also usable as a repeated START (SCL may be low).
    void Start();
    void Stop();
    // Shifts out one byte and clocks in the acknowledge: one reply byte, bit 0 = 0 for ACK.
    void WriteByte(std::uint8_t byte);
    // Clocks in one byte (one reply byte) and answers with ACK or NACK.
    void ReadByte(bool ack);
    // Nine clock pulses with SDA released, for a key holding SDA low in the middle of a byte.
    void ClockOutStuckByte();
    void SendImmediate();

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::size_t Replies() const { return m_replies; }
    void Clear();

  private:
    void Lines(bool scl, bool sda, bool sdaDriven, int repeats = 1);

    KeptLines m_kept;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_replies = 0;
};

// The low-byte lines a pin-state command string leaves set: the last 0x80 command's value and
// direction, or `previous` when it has none. Reads the string as three-byte 0x80/0x82 commands
// and stops at anything else.
KeptLines LowLinesAfter(std::span<const std::uint8_t> commands, KeptLines previous);

}  // namespace vorlan::mpsse
