/*
 * Stands in for the adapter in tests: each operation turns its arguments into one line of text,
 * and Record appends that line to the log and picks the status to return. Where an operation sets
 * an output argument, it does so even when the status is a failure. A test fills names and the
 * status maps first and compares the log afterwards. Nothing here locks, so with a worker thread
 * the log is read after that thread has finished.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "datakey/adapter_library.h"
#include "datakey/hex_bytes.h"

namespace vorlan::test {

// An adapter library that writes every call into a log as one readable line and answers with
// the statuses a test sets per operation name (FT_OK otherwise).
class RecordingLibrary : public AdapterLibrary {
  public:
    std::vector<std::string> log;
    // The key is the first word of the log line, such as "Write" or "PinOpen", without arguments.
    std::map<std::string, FtStatus> statuses;
    std::vector<std::string> names = {"Adapter"};
    // Status of the Write call with this 0-based number (page writes), FT_OK for the others.
    std::map<int, FtStatus> writeStatuses;

    FtStatus GetDeviceCount(std::uint32_t& count) override {
        count = static_cast<std::uint32_t>(names.size());
        return Record("GetDeviceCount");
    }
    FtStatus GetDeviceNameLocation(std::uint32_t index, std::string& name,
                                   std::uint32_t& location) override {
        // An index past the end leaves the caller's name as it was, yet the location is still set
        // and the status is FT_OK by default.
        if (index < names.size())
            name = names[index];
        location = 100 + index;
        return Record("GetDeviceNameLocation " + std::to_string(index));
    }
    FtStatus OpenDevice(const std::string& name, std::uint32_t location,
                        AdapterHandle& handle) override {
        // A later "h7" in the log shows that the handle from here was passed on; a call made
        // without opening shows another one, such as h0.
        handle = 7;
        return Record("OpenDevice " + name + " " + std::to_string(location));
    }
    FtStatus SetClock(AdapterHandle, std::uint32_t divisor, std::uint32_t& hz) override {
        hz = 1000;
        return Record("SetClock " + std::to_string(divisor));
    }
    FtStatus GetClock(std::uint32_t divisor, std::uint32_t& hz) override {
        hz = 500;
        return Record("GetClock " + std::to_string(divisor));
    }
    FtStatus PrepareBus(AdapterHandle, std::uint32_t mode) override {
        return Record("PrepareBus " + std::to_string(mode));
    }
    FtStatus Write(AdapterHandle handle, const I2cWrite& request) override {
        // Only the number of data bytes is logged, not the bytes. The page part reads pages x
        // bytes per page, so "page=0x0" means no paging and is not a hex number.
        std::string line = "Write h" + std::to_string(handle) + " [" + HexBytes(request.control) +
                           "] to=" + std::to_string(request.controlAckTimeoutMs) +
                           " type=" + std::to_string(static_cast<int>(request.type)) +
                           " n=" + std::to_string(request.data.size()) +
                           " page=" + std::to_string(request.page.pages) + "x" +
                           std::to_string(request.page.bytesPerPage);
        const FtStatus status = Record(line);
        // Every Write call takes a number, a probe of the key included, and clearing the log does
        // not restart the count. An entry found here wins over the status set for "Write".
        const auto found = writeStatuses.find(m_writes++);
        return found == writeStatuses.end() ? status : found->second;
    }
    FtStatus Read(AdapterHandle handle, const I2cRead& request) override {
        // The buffer is not filled, so the caller keeps what it held before.
        return Record("Read h" + std::to_string(handle) + " [" + HexBytes(request.control) +
                      "] to=" + std::to_string(request.controlAckTimeoutMs) +
                      " n=" + std::to_string(request.buffer.size()));
    }
    FtStatus CloseDevice(AdapterHandle handle) override {
        return Record("CloseDevice h" + std::to_string(handle));
    }
    FtStatus GetErrorText(const std::string& language, FtStatus status,
                          std::string& text) override {
        text = "text of " + std::to_string(status);
        return Record("GetErrorText " + language);
    }
    FtStatus PinOpen(std::uint32_t index, AdapterHandle& handle) override {
        handle = 3;
        return Record("PinOpen " + std::to_string(index));
    }
    FtStatus PinSetBitMode(AdapterHandle, std::uint8_t mask, std::uint8_t mode) override {
        return Record("PinSetBitMode " + HexBytes(std::vector<std::uint8_t>{mask, mode}));
    }
    FtStatus PinWrite(AdapterHandle, std::span<const std::uint8_t> bytes,
                      std::uint32_t& written) override {
        written = static_cast<std::uint32_t>(bytes.size());
        return Record("PinWrite " + HexBytes(bytes));
    }
    FtStatus PinClose(AdapterHandle) override { return Record("PinClose"); }

  private:
    FtStatus Record(const std::string& line) {
        log.push_back(line);
        // Without a space, as in "PinClose", find returns npos and substr takes the whole line as
        // the name.
        const auto space = line.find(' ');
        const auto found = statuses.find(line.substr(0, space));
        return found == statuses.end() ? FT_OK : found->second;
    }

    int m_writes = 0;
};

}  // namespace vorlan::test
