#pragma once
// Stands in for the PC link behind the remote service: a receive buffer that
// is read in whole counts only, and a record of the pieces written.

#include "remoteservice/component/RemoteServiceDelegate.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class PcLinkStandIn : public remoteservice::component::RemoteServiceDelegate
{
public:
    PcLinkStandIn() : RemoteServiceDelegate(nullptr) {}

    // A telegram from the PC replaces whatever was buffered.
    void receive(const std::string& telegram)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_buffer = telegram;
        m_position = 0;
    }
    // Refuses the write of the piece with this index (from 0); -1: none.
    void refusePiece(int index)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_refused = index;
    }
    std::vector<std::string> pieces() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pieces;
    }
    int reads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reads;
    }

    void writeDataImpl(const std::uint8_t* data, std::uint32_t length, bool& ok) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ok = data != nullptr && length > 0 && static_cast<int>(m_pieces.size()) != m_refused;
        if (ok)
            m_pieces.emplace_back(reinterpret_cast<const char*>(data), length);
    }
    void readDataImpl(std::uint8_t* buffer, std::uint32_t length, bool& ok) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_reads;
        ok = buffer != nullptr && length > 0 && m_buffer.size() - m_position >= length;
        if (ok) {
            std::memcpy(buffer, m_buffer.data() + m_position, length);
            m_position += length;
        }
    }

private:
    mutable std::mutex m_mutex;
    std::string m_buffer;
    std::size_t m_position = 0;
    std::vector<std::string> m_pieces;
    int m_refused = -1;
    int m_reads = 0;
};

} // namespace testsupport
