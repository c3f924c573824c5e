/*
 * Interprets the MPSSE command stream a host writes and plays it on emulated I2C lines. Written
 * bytes queue up until a command is whole; running it moves the pins, directly or bit by bit, and
 * each level change becomes a START, STOP or clock event for the key. Replies wait in a queue for
 * the host's reads. USB calls, pin commands and clocked bits advance the virtual clock, against
 * which bus timing is measured. Broken rules are collected as fault texts and do not stop the run;
 * the bus rules apply only from the host's 0xAA synchronisation until the chip is closed.
 */
#include "mpsse_chip.h"

#include <algorithm>
#include <cstdio>

namespace vorlan::emulator {

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kScl = 0x01;
constexpr std::uint8_t kDataOut = 0x02;
constexpr std::uint8_t kDataIn = 0x04;
constexpr std::uint8_t kI2cPins = kScl | kDataOut | kDataIn;
constexpr std::uint8_t kMpsseMode = 0x02;

// Time of one pin-setting command of the engine; the bus-time checks below depend on it.
constexpr std::chrono::nanoseconds kPinCommandTime = 500ns;
// Fast-mode limits of the key: SCL low and high times, set-up and hold of START and STOP.
constexpr std::chrono::nanoseconds kMinClockLow = 1300ns;
// A pin command lasts 500 ns, so a 600 ns limit takes two commands, counting the one that made the
// edge (1000 ns), and the 1300 ns limit takes three (1500 ns).
constexpr std::chrono::nanoseconds kMinClockHigh = 600ns;
constexpr std::chrono::nanoseconds kMinConditionTime = 600ns;
constexpr std::chrono::nanoseconds kLatencyTimer = 16ms;

struct UsbTiming {
    std::chrono::nanoseconds turnaround;
    std::size_t packetPayload;
    std::size_t receiveBuffer;
};

// The payloads are USB packets of 64 and 512 bytes less the two status bytes FTDI chips put in
// front of each.
UsbTiming TimingOf(FtdiChip chip) {
    if (chip == FtdiChip::FT2232D)
        return {1ms, 62, 384};
    return {125us, 510, 4096};
}

bool IsHighSpeed(FtdiChip chip) {
    return chip != FtdiChip::FT2232D;
}

std::string Hex(std::uint8_t byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
    return buffer;
}

std::string Nanoseconds(std::chrono::nanoseconds duration) {
    return std::to_string(duration.count()) + " ns";
}

}  // namespace

MpsseChip::MpsseChip(EmulatedAdapter config, VirtualClock& clock)
    : m_config(std::move(config)), m_clock(clock) {
    // Without a key both members stay empty, which is why the code below tests m_frontEnd before
    // using it. The front end refers to the EEPROM in m_key, so that object must stay in place.
    // The size 4096 and page 32 match the constants in the front end and have to change with them.
    if (m_config.keyPresent) {
        m_key.emplace(Eeprom24cxx::Config{4096, 32, m_config.keyChipSelect, m_config.writeCycle});
        m_frontEnd = std::make_unique<I2cKeyFrontEnd>(*m_key, m_clock, m_config.keyFaults);
    }
}

void MpsseChip::Fault(std::string text) {
    m_faults.push_back(std::move(text));
}

// The pins outside the I2C bus, recorded at each checked START. Values are masked by direction so
// that the latch of an input pin does not make two equal states differ.
OwnLines MpsseChip::CurrentOwnLines() const {
    return {static_cast<std::uint8_t>(m_lowValue & m_lowDirection & ~kI2cPins),
            static_cast<std::uint8_t>(m_lowDirection & ~kI2cPins),
            static_cast<std::uint8_t>(m_highValue & m_highDirection), m_highDirection};
}

// Besides dropping half-received commands, a mode change resets drive-only-zero, so the host has
// to send 0x9E again afterwards. Queued replies stay until Purge.
bool MpsseChip::SetBitMode(std::uint8_t, std::uint8_t mode) {
    m_bitMode = mode;
    m_pending.clear();
    m_driveZeroOnly = 0;
    m_contendedCommands = 0;
    return true;
}

void MpsseChip::Close() {
    m_checking = false;
    m_pending.clear();
}

bool MpsseChip::Purge() {
    m_replies.clear();
    m_pending.clear();
    return true;
}

int MpsseChip::Write(std::span<const std::uint8_t> bytes) {
    m_clock.Advance(TimingOf(m_config.chip).turnaround);
    ++m_usbWrites;
    // Outside MPSSE mode the bytes are dropped but still reported as accepted, so the host learns
    // nothing from the result; only the fault list shows it.
    if (m_bitMode != kMpsseMode) {
        Fault("bytes written while the chip is not in MPSSE mode");
        return static_cast<int>(bytes.size());
    }
    const std::size_t repliesBefore = m_replies.size();
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    const bool flushed = Execute();
    // Works for one write. Its commands have run and the key has changed; only the replies they
    // added are cut off, while older ones stay.
    if (m_loseReplies) {
        m_replies.resize(repliesBefore);
        m_loseReplies = false;
    }
    if (m_replies.size() > TimingOf(m_config.chip).receiveBuffer)
        Fault("reply backlog of " + std::to_string(m_replies.size()) +
              " bytes exceeds the chip's receive buffer");
    // Unflushed replies wait for the 16 ms latency timer, which is what makes a forgotten 0x87
    // visible as lost time.
    m_repliesReadyAt = flushed ? m_clock.Now() : m_clock.Now() + kLatencyTimer;
    return static_cast<int>(bytes.size());
}

int MpsseChip::Read(std::span<std::uint8_t> bytes) {
    const UsbTiming timing = TimingOf(m_config.chip);
    m_clock.Advance(timing.turnaround);
    // A failed read takes nothing from the queue, so a later read still gets the replies.
    if (m_failReads > 0) {
        --m_failReads;
        return -7;  // the libusb time-out code, as libftdi passes it on
    }
    // With 70 unflushed replies on the FT2232D, 70 % 62 = 8 are held back and the first read
    // returns 62. The other 8 come once the timer has run out. Until then reads return 0, which is
    // no error, and each one moves the clock on by the turnaround, so polling gets there.
    std::size_t available = m_replies.size();
    if (m_clock.Now() < m_repliesReadyAt)
        available -= available % timing.packetPayload;  // only full packets go out early
    const std::size_t count = std::min({available, bytes.size(), timing.packetPayload});
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = m_replies.front();
        m_replies.pop_front();
    }
    return static_cast<int>(count);
}

// Which settings exist depends on the chip; Run answers the others as bad commands.
bool MpsseChip::KnownSetting(std::uint8_t opcode) const {
    switch (opcode) {
        case 0x80:
        case 0x81:
        case 0x82:
        case 0x83:
        case 0x84:
        case 0x85:
        case 0x86:
        case 0x87:
            return true;
        case 0x8A:
        case 0x8B:
        case 0x8C:
        case 0x8D:
        case 0x96:
        case 0x97:
            return IsHighSpeed(m_config.chip);
        case 0x9E:
            return m_config.chip == FtdiChip::FT232H;
        default:
            return false;
    }
}

// Three answers: no value for a command that cannot be modelled, 0 for one whose bytes have not
// all arrived, otherwise its full length. The queue must not be empty.
std::optional<std::size_t> MpsseChip::CommandLength() const {
    const std::uint8_t opcode = m_pending[0];
    const std::size_t have = m_pending.size();
    const auto need = [&](std::size_t length) -> std::size_t {
        return have >= length ? length : 0;
    };
    switch (opcode) {
        case 0x80:
        case 0x82:
        case 0x86:
        case 0x13:
        case 0x20:
            return need(3);
        case 0x22:
            return need(2);
        case 0x11:
            if (have < 3)
                return 0;
            // The length field holds the byte count less one: 0x11 0x00 0x00 is followed by one
            // data byte, 4 bytes in all.
            return need(3 + (m_pending[1] | m_pending[2] << 8) + 1);
        case 0x88:
        case 0x89:
            return std::nullopt;  // waiting on an I/O line is not modelled
        case 0x9E:
            if (m_config.chip == FtdiChip::FT232H)
                return need(3);
            [[fallthrough]];
        default:
            if (IsHighSpeed(m_config.chip) &&
                (opcode == 0x8E || opcode == 0x8F || opcode == 0x94 || opcode == 0x95 ||
                 opcode == 0x9C || opcode == 0x9D || opcode == 0x9E)) {
                return std::nullopt;
            }
            if (opcode & 0x80)
                return 1;  // a setting of one byte, or a bad command answered with FA xx
            return std::nullopt;
    }
}

// Runs each whole command in the queue and tells whether the replies are flushed. A command cut
// off by the end of a write stays queued, but one that cannot be modelled empties the queue, since
// its length is unknown.
bool MpsseChip::Execute() {
    bool flushed = true;
    while (!m_pending.empty()) {
        const std::optional<std::size_t> length = CommandLength();
        if (!length) {
            Fault("command " + Hex(m_pending[0]) + " is not modelled");
            m_pending.clear();
            break;
        }
        if (*length == 0)
            break;  // the rest comes with the next write
        const std::vector<std::uint8_t> command(m_pending.begin(),
                                                m_pending.begin() + static_cast<long>(*length));
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(*length));
        const std::size_t repliesBefore = m_replies.size();
        Run(command);
        CheckContention();
        // A reply produced after the last 0x87 makes the batch unflushed again, so 0x87 belongs at
        // the end.
        if (command[0] == 0x87)
            flushed = true;
        else if (m_replies.size() != repliesBefore)
            flushed = false;
    }
    // Nothing runs until the next USB write: a line driven against the key stays so for that
    // long.
    if (m_contendedCommands > 0 && m_contendedCommands <= ContentionAllowed())
        Check(false, "the adapter drives SDA high against the key until its next USB write");
    return flushed;
}

int MpsseChip::ContentionAllowed() const {
    // The push-pull outputs of the chips without drive-only-zero mode cannot release SDA before
    // the command that follows the byte; the FT232H need never drive it high.
    return m_config.chip == FtdiChip::FT232H ? 0 : 1;
}

// Called after each command to count how many in a row leave SDA driven high against the key. The
// count carries over between writes.
void MpsseChip::CheckContention() {
    if (!(m_frontEnd && m_frontEnd->PullsSdaLow() && MasterDrivesSdaHigh())) {
        m_contendedCommands = 0;
        return;
    }
    // Testing for equality reports a long contention once: at the first command on the FT232H, at
    // the second on the others.
    if (++m_contendedCommands == ContentionAllowed() + 1)
        Check(false, "the adapter drives SDA high while the key pulls it low");
}

// Reads the parameters without checking their number; Execute passes only commands that
// CommandLength found complete.
void MpsseChip::Run(std::span<const std::uint8_t> command) {
    const std::uint8_t opcode = command[0];
    // A bad command is answered with 0xFA and its opcode. Hosts send 0xAA on purpose to find their
    // place in the reply stream.
    if ((opcode & 0x80) && !KnownSetting(opcode)) {
        if (opcode == 0xAA)
            m_checking = true;  // the I2C master synchronises: its bus rules apply from here
        m_replies.push_back(0xFA);
        m_replies.push_back(opcode);
        return;
    }
    bool in = false;
    switch (opcode) {
        case 0x80:
            SetLowByte(command[1], command[2]);
            // Time passes after the change, so a level has already lasted 500 ns when the next
            // command runs.
            m_clock.Advance(kPinCommandTime);
            break;
        case 0x82:
            m_highValue = command[1];
            m_highDirection = command[2];
            m_clock.Advance(kPinCommandTime);
            break;
        // SCL and the data input are reported as line levels, so the host can see the key pulling
        // SDA low; the other bits show what the chip itself drives.
        case 0x81:
            m_replies.push_back(static_cast<std::uint8_t>((m_lowValue & m_lowDirection & ~kDataIn) |
                                                          (Scl() ? kScl : 0) |
                                                          (DataIn() ? kDataIn : 0)));
            break;
        case 0x83:
            m_replies.push_back(m_highValue);
            break;
        case 0x84:
            m_loopback = true;
            break;
        case 0x85:
            m_loopback = false;
            break;
        case 0x86:
            m_divisor = command[1] | command[2] << 8;
            break;
        case 0x87:
            break;
        case 0x8A:
            m_divideBy5 = false;
            break;
        case 0x8B:
            m_divideBy5 = true;
            break;
        case 0x8C:
            m_threePhase = true;
            break;
        case 0x8D:
            m_threePhase = false;
            break;
        case 0x96:
            Fault("adaptive clocking is not modelled");
            break;
        case 0x97:
            break;
        case 0x9E:
            m_driveZeroOnly = command[1];
            break;
        case 0x11: {
            const std::size_t count = (command[1] | command[2] << 8) + 1u;
            for (std::size_t i = 0; i < count; ++i) {
                for (int bit = 7; bit >= 0; --bit)
                    ClockBit((command[3 + i] >> bit) & 1, in);
            }
            break;
        }
        // Sends the top bits of one byte, the count again given less one: a count byte of 0 sends
        // bit 7 alone, as for an acknowledge.
        case 0x13: {
            const int count = command[1] + 1;
            for (int i = 0; i < count; ++i)
                ClockBit((command[2] >> (7 - i)) & 1, in);
            break;
        }
        // Reading leaves the data output as it was, so the host must have released SDA first or it
        // reads its own zeros.
        case 0x20: {
            const std::size_t count = (command[1] | command[2] << 8) + 1u;
            for (std::size_t i = 0; i < count; ++i) {
                std::uint8_t byte = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    ClockBit(std::nullopt, in);
                    byte = static_cast<std::uint8_t>(byte << 1 | (in ? 1 : 0));
                }
                m_replies.push_back(byte);
            }
            break;
        }
        // Bits are shifted in from the right, so a single acknowledge bit arrives as 0 when the
        // key pulled SDA low and as 1 when it did not.
        case 0x22: {
            std::uint8_t bits = 0;
            for (int i = 0; i <= command[1]; ++i) {
                ClockBit(std::nullopt, in);
                bits = static_cast<std::uint8_t>(bits << 1 | (in ? 1 : 0));
            }
            m_replies.push_back(bits);
            break;
        }
        default:
            Fault("command " + Hex(opcode) + " is not modelled");
            break;
    }
}

// At 12 MHz a divisor of 14 gives 15 * 1000000000 / 12000000 = 1250 ns. Back-to-back bits then
// keep SCL low for 1250 ns, under the 1300 ns limit, while three-phase clocking makes that 2500
// ns. The division drops fractions.
std::chrono::nanoseconds MpsseChip::HalfPeriod() const {
    const long long base = (IsHighSpeed(m_config.chip) && !m_divideBy5) ? 60'000'000 : 12'000'000;
    return std::chrono::nanoseconds((1 + m_divisor) * 1'000'000'000LL / base);
}

// A line that nobody drives counts as high, as with a pull-up.
bool MpsseChip::Scl() const {
    return !(m_lowDirection & kScl) || (m_lowValue & kScl);
}

bool MpsseChip::MasterDrivesSdaHigh() const {
    const auto drivesHigh = [&](std::uint8_t pin) {
        return (m_lowDirection & pin) && (m_lowValue & pin) && !(m_driveZeroOnly & pin);
    };
    return drivesHigh(kDataOut) || drivesHigh(kDataIn);
}

// Any low wins, even against an output driven high; such a conflict is reported separately through
// MasterDrivesSdaHigh.
bool MpsseChip::Sda() const {
    bool level = true;
    if (m_lowDirection & kDataOut)
        level = level && (m_lowValue & kDataOut);
    if (m_lowDirection & kDataIn)
        level = level && (m_lowValue & kDataIn);
    if (m_frontEnd && m_frontEnd->PullsSdaLow())
        level = false;
    return level;
}

// Loopback returns the chip's own output latch, so the key is not seen.
bool MpsseChip::DataIn() const {
    if (m_loopback)
        return (m_lowValue & kDataOut) != 0;
    return Sda();
}

void MpsseChip::SetLowByte(std::uint8_t value, std::uint8_t direction) {
    const bool sclBefore = Scl();
    const bool sdaBefore = Sda();
    // Lines changing in one step are taken in the worse order for a START: SDA first.
    ChangeLines(static_cast<std::uint8_t>((value & ~kScl) | (m_lowValue & kScl)),
                static_cast<std::uint8_t>((direction & ~kScl) | (m_lowDirection & kScl)));
    // Taken before the second step, because a falling SCL may make the key move SDA, and that is
    // not the host's change. Going from both lines high to both low therefore gives a START, then
    // the clock fall, and a fault.
    const bool sdaChanged = Sda() != sdaBefore;
    ChangeLines(value, direction);
    if (m_checking && sdaChanged && Scl() != sclBefore)
        Fault("SCL and SDA changed in one step");
}

void MpsseChip::ChangeLines(std::uint8_t value, std::uint8_t direction) {
    const auto now = m_clock.Now();
    const bool sclBefore = Scl();
    const bool sdaBefore = Sda();
    m_lowValue = value;
    m_lowDirection = direction;
    const bool scl = Scl();
    const bool sda = Sda();

    // An SDA edge counts as STOP or START only while SCL is high; with SCL low it is just data
    // being set up.
    if (sda != sdaBefore) {
        if (scl) {
            CheckTime(now - m_lastSclChange, kMinConditionTime, "SDA changed after SCL rose");
            if (m_frontEnd) {
                if (sda) {
                    m_frontEnd->OnStop();
                } else {
                    if (m_checking)
                        m_ownLinesAtStarts.insert(CurrentOwnLines());
                    m_frontEnd->OnStart();
                }
            }
        }
        m_lastSdaChange = now;
    }
    if (scl == sclBefore)
        return;
    if (scl) {
        CheckTime(now - m_lastSclChange, kMinClockLow, "SCL low");
        // The level is sampled on this rise, so a conflict here matters even when the count per
        // command would still allow it.
        Check(!(m_frontEnd && m_frontEnd->PullsSdaLow() && MasterDrivesSdaHigh()),
              "the adapter drives SDA high while the key pulls it low");
        if (m_frontEnd)
            m_frontEnd->OnClockRise(Sda());
    } else {
        CheckTime(now - m_lastSclChange, kMinClockHigh, "SCL high");
        // SDA moved during this high phase, so SCL must also stay high long enough after that
        // move.
        if (m_lastSdaChange > m_lastSclChange)
            CheckTime(now - m_lastSdaChange, kMinConditionTime, "START held");
        if (m_frontEnd)
            m_frontEnd->OnClockFall();
    }
    // Updated last, since the checks above measure from the previous edge.
    m_lastSclChange = now;
}

void MpsseChip::Check(bool condition, const char* fault) {
    if (m_checking && !condition)
        Fault(fault);
}

void MpsseChip::CheckTime(std::chrono::nanoseconds time, std::chrono::nanoseconds minimum,
                          const char* what) {
    if (m_checking && time < minimum)
        Fault(std::string(what) + " for " + Nanoseconds(time) + ", below " + Nanoseconds(minimum));
}

// One bit: set the data while SCL is low, wait, raise SCL, sample, wait, lower SCL. Sampling has
// to come before the fall, where the key moves on to its next bit. SCL ends low, which is the
// state the next clocked bit expects.
void MpsseChip::ClockBit(std::optional<bool> out, bool& in) {
    Check(!(Scl() && (m_lowDirection & kScl)), "a clocked command started with SCL high");
    const std::chrono::nanoseconds half = HalfPeriod();
    if (out) {
        SetLowByte(static_cast<std::uint8_t>(*out ? m_lowValue | kDataOut : m_lowValue & ~kDataOut),
                   m_lowDirection);
    }
    // Three-phase clocking holds the data for an extra half period around the falling edge.
    m_clock.Advance(m_threePhase ? 2 * half : half);
    SetLowByte(m_lowValue | kScl, m_lowDirection);
    in = DataIn();
    m_clock.Advance(half);
    SetLowByte(static_cast<std::uint8_t>(m_lowValue & ~kScl), m_lowDirection);
}

}  // namespace vorlan::emulator
