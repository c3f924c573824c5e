#include "datakey/ftdi/mpsse_commands.h"

namespace vorlan::mpsse {

namespace {

constexpr std::uint32_t kBaseClockHz = 12'000'000;
// Hold times of START and STOP: each 0x80 command lasts a fraction of a microsecond, so a few
// repeats keep the line states for longer than a quarter of the bus clock.
constexpr int kHoldRepeats = 4;
constexpr std::uint8_t kAck = 0x00;
constexpr std::uint8_t kNack = 0xFF;
constexpr int kStuckByteClocks = 9;

bool IsHighSpeed(FtdiChip chip) {
    return chip == FtdiChip::FT2232H || chip == FtdiChip::FT4232H || chip == FtdiChip::FT232H;
}

}  // namespace

// The divisor goes out low byte first: 30 becomes 86 1E 00.
std::vector<std::uint8_t> DivisorCommand(std::uint16_t divisor) {
    return {kClockDivisor, static_cast<std::uint8_t>(divisor & 0xFF),
            static_cast<std::uint8_t>(divisor >> 8)};
}

std::vector<std::uint8_t> ClockSetup(FtdiChip chip, std::uint16_t divisor) {
    std::vector<std::uint8_t> bytes;
    if (IsHighSpeed(chip))
        bytes = {kDivideBy5On, kAdaptiveClockOff, kThreePhaseOn};
    bytes.push_back(kLoopbackOff);
    const auto divisorBytes = DivisorCommand(divisor);
    bytes.insert(bytes.end(), divisorBytes.begin(), divisorBytes.end());
    return bytes;
}

std::vector<std::uint8_t> OpenDrainSetup(FtdiChip chip) {
    if (chip != FtdiChip::FT232H)
        return {};
    return {kDriveZeroOnly, kI2cPins, 0x00};
}

// With divisor 30 an FT2232D gives 12,000,000 / 62 = 193,548 Hz, and an H chip two thirds of that,
// 129,032 Hz. Both divisions round down.
std::uint32_t SclFrequency(FtdiChip chip, std::uint32_t divisor) {
    const std::uint32_t twoPhase = kBaseClockHz / ((1 + divisor) * 2);
    // Three-phase clocking stretches every bit by half a clock period.
    return IsHighSpeed(chip) ? twoPhase * 2 / 3 : twoPhase;
}

// Clears bits 0 to 2 so that Lines can OR in fresh SCL and SDA states; a stale 1 there could never
// be lowered again.
I2cCommands::I2cCommands(KeptLines kept) : m_kept(kept) {
    m_kept.value &= static_cast<std::uint8_t>(~kI2cPins);
    m_kept.direction &= static_cast<std::uint8_t>(~kI2cPins);
}

// With kept value and direction 0x08, SCL high and SDA driven low gives 80 09 0B. Bit 2 is never
// made an output, so SDA can be read back through it.
void I2cCommands::Lines(bool scl, bool sda, bool sdaDriven, int repeats) {
    const auto value =
        static_cast<std::uint8_t>(m_kept.value | (scl ? kScl : 0) | (sda ? kSdaOut : 0));
    const auto direction =
        static_cast<std::uint8_t>(m_kept.direction | kScl | (sdaDriven ? kSdaOut : 0));
    for (int i = 0; i < repeats; ++i)
        m_bytes.insert(m_bytes.end(), {kSetLowByte, value, direction});
}

void I2cCommands::Idle() {
    Lines(true, true, true);
}

// An SCL pin left as input counts as high because of the pull-up. If SCL was low, SDA rises first
// and SCL follows; if it was high, SDA can at most rise, which is a STOP and not a START.
void I2cCommands::IdleFrom(KeptLines previous) {
    const bool sclHigh = !(previous.direction & kScl) || (previous.value & kScl);
    if (!sclHigh)
        Lines(false, true, true, kHoldRepeats);
    Lines(true, true, true, kHoldRepeats);
}

// SDA is raised while SCL is low, so a repeated START does not produce a STOP first. The START
// itself is SDA falling while SCL is high.
void I2cCommands::Start() {
    Lines(false, true, true, kHoldRepeats);
    Lines(true, true, true, kHoldRepeats);
    Lines(true, false, true, kHoldRepeats);
    Lines(false, false, true);
}

void I2cCommands::Stop() {
    Lines(false, false, true, kHoldRepeats);
    Lines(true, false, true, kHoldRepeats);
    Lines(true, true, true, kHoldRepeats);
}

// The length fields hold the count minus one, so zeros mean one byte out and one bit in. SDA is
// released before the acknowledge bit so the key can pull it low.
void I2cCommands::WriteByte(std::uint8_t byte) {
    Lines(false, true, true);
    m_bytes.insert(m_bytes.end(), {kBytesOutFallingEdge, 0x00, 0x00, byte});
    Lines(false, false, false);
    m_bytes.insert(m_bytes.end(), {kBitsInRisingEdge, 0x00});
    ++m_replies;
}

// SDA is released before the byte is clocked in, as the key drives it then. The acknowledge bit is
// sent without a reply, so the reply count grows by one.
void I2cCommands::ReadByte(bool ack) {
    Lines(false, false, false);
    m_bytes.insert(m_bytes.end(), {kBytesInRisingEdge, 0x00, 0x00});
    ++m_replies;
    Lines(false, !ack, true);
    m_bytes.insert(m_bytes.end(), {kBitsOutFallingEdge, 0x00, ack ? kAck : kNack});
    Lines(false, false, false);
}

// Nine clocks cover eight data bits and the acknowledge slot, where released SDA reads as NACK and
// the key stops sending. It ends with SCL low, ready for Stop.
void I2cCommands::ClockOutStuckByte() {
    for (int i = 0; i < kStuckByteClocks; ++i) {
        Lines(false, false, false, kHoldRepeats);
        Lines(true, false, false, kHoldRepeats);
    }
    Lines(false, false, false, kHoldRepeats);
}

void I2cCommands::SendImmediate() {
    m_bytes.push_back(kSendImmediate);
}

void I2cCommands::Clear() {
    m_bytes.clear();
    m_replies = 0;
}

// For 80 08 0B 82 00 00 the result is value 08, direction 0B: the high-byte command is stepped
// over. An incomplete command at the end is ignored.
KeptLines LowLinesAfter(std::span<const std::uint8_t> commands, KeptLines previous) {
    for (std::size_t i = 0; i + 3 <= commands.size(); i += 3) {
        if (commands[i] == kSetLowByte)
            previous = {commands[i + 1], commands[i + 2]};
        else if (commands[i] != kSetHighByte)
            break;
    }
    return previous;
}

}  // namespace vorlan::mpsse
