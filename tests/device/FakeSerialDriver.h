#pragma once
// In-memory serial driver: the test queues bytes for reads, sees what was
// written, and can make reads or writes fail. With holdOutput set it keeps
// written bytes in a send queue, as a UART does until they have gone out: a
// drain sends them, an output flush discards them (discarded() tells which),
// an input flush drops what waits to be read.

#include "support/event_wait.h"
#include "device/AbstractSerialDriver.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace devicetest {

class FakeSerialDriver : public device::AbstractSerialDriver
{
public:
    using AbstractSerialDriver::AbstractSerialDriver;

    // Bytes that the next reads return, in order.
    void receive(const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_input += bytes;
        m_cv.notify_all();
    }
    std::string written() { return copyOf(m_output); }
    // Written but not yet sent (holdOutput).
    std::string unsent() { return copyOf(m_sendQueue); }
    // Written, then dropped from the send queue by a flush (holdOutput).
    std::string discarded() { return copyOf(m_discarded); }

    // Waits until a reader has taken every byte given to it and has come back
    // for more, so that what it read has been handled; false after the time-out.
    bool waitUntilReadOut(int timeoutMs = testsupport::kEventWaitMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        auto pending = [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            return !m_input.empty();
        };
        while (pending()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int calls = readCalls;
        while (readCalls == calls) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::atomic<bool> holdOutput{false};
    std::atomic<bool> failReads{false};
    std::atomic<bool> failWrites{false};
    std::atomic<int> readCalls{0};
    std::atomic<int> opens{0};

    bool open() override
    {
        ++opens;
        m_open = true;
        return true;
    }
    bool close() override
    {
        m_open = false;
        return true;
    }
    bool isOpen() override { return m_open; }
    bool setCommParameters(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return true;
    }
    bool setCommTimeouts(std::uint32_t readConstant, std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        m_readTimeoutMs = readConstant;
        return true;
    }
    // Waits up to the read time-out for bytes; a failing read returns at once.
    bool read(void* buffer, std::uint32_t count, std::uint32_t& got) override
    {
        ++readCalls;
        got = 0;
        if (failReads)
            return false;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::milliseconds(m_readTimeoutMs), [this] { return !m_input.empty(); });
        got = static_cast<std::uint32_t>(std::min<std::size_t>(count, m_input.size()));
        m_input.copy(static_cast<char*>(buffer), got);
        m_input.erase(0, got);
        return got > 0;
    }
    bool write(const void* data, std::uint32_t count, std::uint32_t& written) override
    {
        written = 0;
        if (failWrites)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        (holdOutput ? m_sendQueue : m_output).append(static_cast<const char*>(data), count);
        written = count;
        return true;
    }
    bool drainWriteBuffer() override { return emptySendQueueInto(m_output); }
    bool flushInputBuffer() override
    {
        if (holdOutput) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_input.clear();
        }
        return true;
    }
    bool flushOutputBuffer() override { return emptySendQueueInto(m_discarded); }
    bool flushIOBuffers() override { return flushInputBuffer() && flushOutputBuffer(); }
    bool setLocalLoopback(bool) override { return true; }

private:
    // The send queue's bytes go out (a drain) or are dropped (a flush).
    bool emptySendQueueInto(std::string& to)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        to += m_sendQueue;
        m_sendQueue.clear();
        return true;
    }
    std::string copyOf(const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return bytes;
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::string m_input;
    std::string m_output;
    std::string m_sendQueue;
    std::string m_discarded;
    std::atomic<bool> m_open{false};
    std::uint32_t m_readTimeoutMs = 100;
};

} // namespace devicetest
