#include "datakey/ftdi/mpsse_i2c_master.h"

#include <array>

#include "datakey/hex_bytes.h"

namespace vorlan {

namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kDefaultDivisor = 30;
constexpr std::uint32_t kMaxDivisor = 0xFFFF;
constexpr std::chrono::microseconds kReplyTimeout = 1s;
// FTDI's own advice: give the engine time to settle after switching it on.
constexpr std::chrono::microseconds kModeSettling = 50ms;
constexpr std::uint8_t kNackBit = 0x01;

}  // namespace

MpsseI2cMaster::MpsseI2cMaster(UsbLink& link, UsbBus& bus, mpsse::KeptLines kept)
    : m_link(link), m_bus(bus), m_kept(kept) {}

FtStatus MpsseI2cMaster::Fail(FtStatus status, std::string detail) {
    m_lastError = std::move(detail);
    return status;
}

// A short write counts as a failure too, because the engine would be left with an incomplete
// command string.
FtStatus MpsseI2cMaster::Send(std::span<const std::uint8_t> bytes) {
    const int written = m_link.Write(bytes);
    if (written != static_cast<int>(bytes.size()))
        return Fail(FT_IO_ERROR, "writing to the adapter failed: " + m_link.ErrorText());
    return FT_OK;
}

// One deadline covers the whole reply, however many reads it takes, and a read that returns
// nothing just tries again. An empty span returns at once.
FtStatus MpsseI2cMaster::Receive(std::span<std::uint8_t> replies) {
    const auto deadline = m_bus.Now() + kReplyTimeout;
    std::size_t received = 0;
    while (received < replies.size()) {
        const int count = m_link.Read(replies.subspan(received));
        if (count < 0) {
            m_link.Purge();
            return Fail(FT_IO_ERROR, "reading from the adapter failed: " + m_link.ErrorText());
        }
        received += static_cast<std::size_t>(count);
        if (received < replies.size() && m_bus.Now() >= deadline) {
            // Drops what has arrived so far, so it is not taken for the answer to the next batch.
            m_link.Purge();
            return Fail(FT_IO_ERROR, "the adapter sent " + std::to_string(received) + " of " +
                                         std::to_string(replies.size()) + " reply bytes");
        }
    }
    return FT_OK;
}

FtStatus MpsseI2cMaster::Sync(std::span<const std::uint8_t> before, std::uint8_t probe) {
    std::vector<std::uint8_t> bytes(before.begin(), before.end());
    bytes.push_back(probe);
    bytes.push_back(mpsse::kSendImmediate);
    if (const FtStatus status = Send(bytes); status != FT_OK)
        return status;
    std::array<std::uint8_t, 2> answer{};
    if (const FtStatus status = Receive(answer); status != FT_OK)
        return FT_NOT_SUPPORTED;
    if (answer[0] != mpsse::kBadCommandReply || answer[1] != probe) {
        m_link.Purge();
        return Fail(FT_NOT_SUPPORTED, "the adapter's MPSSE engine answered " + HexBytes(answer));
    }
    return FT_OK;
}

FtStatus MpsseI2cMaster::Setup() {
    if (m_link.Chip() == FtdiChip::NoMpsse)
        return Fail(FT_NOT_SUPPORTED, "the adapter's chip has no MPSSE engine");
    if (!m_link.SetBitMode(0x00, mpsse::kBitModeMpsse))
        return Fail(FT_IO_ERROR, "cannot switch the adapter to MPSSE mode: " + m_link.ErrorText());
    m_bus.SleepFor(kModeSettling);
    m_link.Purge();
    if (const FtStatus status = Sync({}, mpsse::kSyncProbe1); status != FT_OK)
        return status;
    // A chip that does not know a set-up command answers it as a bad command, which shows up
    // in front of the second probe's answer.
    std::vector<std::uint8_t> setup = mpsse::ClockSetup(m_link.Chip(), kDefaultDivisor);
    const std::vector<std::uint8_t> openDrain = mpsse::OpenDrainSetup(m_link.Chip());
    setup.insert(setup.end(), openDrain.begin(), openDrain.end());
    mpsse::I2cCommands idle(m_kept);
    idle.IdleFrom(m_kept);
    setup.insert(setup.end(), idle.Bytes().begin(), idle.Bytes().end());
    return Sync(setup, mpsse::kSyncProbe2);
}

// The engine does not reply to this command, so success means the bytes were written.
// `frequencyHz` is left alone on failure.
FtStatus MpsseI2cMaster::SetDivisor(std::uint32_t divisor, std::uint32_t& frequencyHz) {
    if (divisor > kMaxDivisor)
        return Fail(FT_INVALID_PARAMETER, "clock divisor out of range");
    const FtStatus status = Send(mpsse::DivisorCommand(static_cast<std::uint16_t>(divisor)));
    if (status == FT_OK)
        frequencyHz = mpsse::SclFrequency(m_link.Chip(), divisor);
    return status;
}

// None of these commands produces a reply, so there is nothing to receive.
FtStatus MpsseI2cMaster::PrepareBus(bool freeBus) {
    mpsse::I2cCommands commands(m_kept);
    if (freeBus) {
        commands.ClockOutStuckByte();
        commands.Stop();
    }
    commands.Idle();
    return Send(commands.Bytes());
}

// FT_OK alone does not mean that the key took the bytes: a missing acknowledge is reported through
// `refused`, with FT_OK if the closing STOP could be sent. New bytes are appended to `data`, which
// is not cleared.
FtStatus MpsseI2cMaster::Run(std::span<const I2cOp> ops, std::vector<std::uint8_t>& data,
                             std::optional<std::size_t>& refused) {
    refused.reset();
    mpsse::I2cCommands commands(m_kept);
    std::vector<std::uint8_t> replies;
    std::size_t batchStart = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        switch (ops[i].kind) {
            case I2cOp::Kind::Start:
                commands.Start();
                break;
            case I2cOp::Kind::Write:
                commands.WriteByte(ops[i].byte);
                break;
            case I2cOp::Kind::Read:
                commands.ReadByte(ops[i].ack);
                break;
            case I2cOp::Kind::Stop:
                commands.Stop();
                break;
        }
        const bool last = i + 1 == ops.size();
        // A batch ends at the last operation or at 256 replies. For START, an address byte, 300
        // reads and STOP, the first batch is operations 0 to 256 (1 + 255 replies) and the second
        // starts at 257 with 45 reads.
        if (!last && commands.Replies() < kMaxRepliesPerBatch)
            continue;

        commands.SendImmediate();
        if (const FtStatus status = Send(commands.Bytes()); status != FT_OK)
            return status;
        replies.resize(commands.Replies());
        if (const FtStatus status = Receive(replies); status != FT_OK)
            return status;
        auto reply = replies.begin();
        // Replies come in operation order, one for a Write or Read and none for a Start or Stop,
        // so one iterator stays aligned with the operations.
        for (std::size_t j = batchStart; j <= i; ++j) {
            if (ops[j].kind == I2cOp::Kind::Write) {
                // The reply is consumed before `refused` is tested, which keeps the alignment
                // after a refusal. The first refused index is the one kept, and later reads in the
                // same batch still add to `data`.
                if ((*reply++ & kNackBit) && !refused)
                    refused = j;
            } else if (ops[j].kind == I2cOp::Kind::Read) {
                data.push_back(*reply++);
            }
        }
        commands.Clear();
        batchStart = i + 1;
        if (refused) {
            // A batch that ended in Stop has already released the bus; otherwise the transaction
            // is still open and needs its STOP here.
            if (ops[i].kind != I2cOp::Kind::Stop) {
                commands.Stop();
                commands.Idle();
                return Send(commands.Bytes());
            }
            return FT_OK;
        }
    }
    return FT_OK;
}

}  // namespace vorlan
