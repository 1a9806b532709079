#pragma once
// A serial line in memory for the fuzz targets: each read hands out the next
// piece of the input (a read that finds no piece brings nothing, as a silent
// line does at its time-out); writes are taken and dropped.

#include "device/AbstractSerialDriver.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>

namespace fuzzsupport {

class MemorySerialDriver : public device::AbstractSerialDriver
{
public:
    MemorySerialDriver() : AbstractSerialDriver("fuzz") {}

    void addPiece(std::string bytes) { m_pieces.push_back(std::move(bytes)); }

    bool open() override { return true; }
    bool close() override { return true; }
    bool isOpen() override { return true; }
    bool setCommParameters(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return true;
    }
    bool setCommTimeouts(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override { return true; }
    bool write(const void*, std::uint32_t count, std::uint32_t& written) override
    {
        written = count;
        return true;
    }
    bool read(void* buffer, std::uint32_t count, std::uint32_t& got) override
    {
        got = 0;
        if (m_pieces.empty()) {
            ++m_silentReads;
            return false;
        }
        std::string& piece = m_pieces.front();
        got = static_cast<std::uint32_t>(std::min<std::size_t>(count, piece.size()));
        std::memcpy(buffer, piece.data(), got);
        piece.erase(0, got);
        if (piece.empty())
            m_pieces.pop_front();
        return true;
    }
    bool drainWriteBuffer() override { return true; }
    bool flushInputBuffer() override { return true; }
    bool flushOutputBuffer() override { return true; }
    bool flushIOBuffers() override { return true; }
    bool setLocalLoopback(bool) override { return true; }

    bool empty() const { return m_pieces.empty(); }
    int silentReads() const { return m_silentReads; }

private:
    std::deque<std::string> m_pieces;
    int m_silentReads = 0;
};

} // namespace fuzzsupport
