/*
 * Puts a gate in front of Write and Read of an AdapterLibrary, while the other calls go straight
 * through to the wrapped library. A test calls Close, starts a transfer on another thread, checks
 * what it needs while that thread sleeps in WaitForGate, and then calls Open to let it run on. The
 * gate flag is shared between the threads under one mutex, which is released again before the
 * wrapped library is called.
 */
#pragma once

#include <condition_variable>
#include <mutex>

#include "datakey/adapter_library.h"

namespace vorlan::test {

// Passes every call on to another library, but holds the first I2C write or read until the
// test opens the gate: a transfer that stays running as long as the test needs.
class GatedLibrary : public AdapterLibrary {
  public:
    // The wrapped library is held by reference and not owned, so it must outlive this object. The
    // gate starts open.
    explicit GatedLibrary(AdapterLibrary& inner) : m_inner(inner) {}

    // Blocks the next transfer call (after Initialise has probed).
    void Close() {
        // A transfer already past the gate runs on; calls that reach WaitForGate from now on are
        // held.
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    void Open() {
        {
            // The inner scope ends the lock before the notification, so a woken thread does not
            // run straight into a mutex that is still held.
            std::lock_guard lock(m_mutex);
            m_closed = false;
        }
        m_changed.notify_all();
    }

    FtStatus GetDeviceCount(std::uint32_t& count) override { return m_inner.GetDeviceCount(count); }
    FtStatus GetDeviceNameLocation(std::uint32_t index, std::string& name,
                                   std::uint32_t& location) override {
        return m_inner.GetDeviceNameLocation(index, name, location);
    }
    FtStatus OpenDevice(const std::string& name, std::uint32_t location,
                        AdapterHandle& handle) override {
        return m_inner.OpenDevice(name, location, handle);
    }
    FtStatus SetClock(AdapterHandle handle, std::uint32_t divisor, std::uint32_t& hz) override {
        return m_inner.SetClock(handle, divisor, hz);
    }
    FtStatus GetClock(std::uint32_t divisor, std::uint32_t& hz) override {
        return m_inner.GetClock(divisor, hz);
    }
    FtStatus PrepareBus(AdapterHandle handle, std::uint32_t mode) override {
        return m_inner.PrepareBus(handle, mode);
    }
    FtStatus Write(AdapterHandle handle, const I2cWrite& request) override {
        WaitForGate();
        return m_inner.Write(handle, request);
    }
    FtStatus Read(AdapterHandle handle, const I2cRead& request) override {
        WaitForGate();
        return m_inner.Read(handle, request);
    }
    FtStatus CloseDevice(AdapterHandle handle) override { return m_inner.CloseDevice(handle); }
    FtStatus GetErrorText(const std::string& language, FtStatus status,
                          std::string& text) override {
        return m_inner.GetErrorText(language, status, text);
    }
    FtStatus PinOpen(std::uint32_t index, AdapterHandle& handle) override {
        return m_inner.PinOpen(index, handle);
    }
    FtStatus PinSetBitMode(AdapterHandle handle, std::uint8_t mask, std::uint8_t mode) override {
        return m_inner.PinSetBitMode(handle, mask, mode);
    }
    FtStatus PinWrite(AdapterHandle handle, std::span<const std::uint8_t> bytes,
                      std::uint32_t& written) override {
        return m_inner.PinWrite(handle, bytes, written);
    }
    FtStatus PinClose(AdapterHandle handle) override { return m_inner.PinClose(handle); }

  private:
    // The predicate is tested before sleeping and after each wake-up: an open gate costs no wait,
    // and a spurious wake-up lets nothing through. Without a later Open the caller stays blocked.
    void WaitForGate() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_closed; });
    }

    AdapterLibrary& m_inner;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
};

}  // namespace vorlan::test
