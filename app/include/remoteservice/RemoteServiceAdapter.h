#pragma once
// Carries the remote-protocol bytes of the remote service to the PC link's
// interpreter (g_CommandSet): received telegrams are read from its buffer,
// answers are sent through it. Without an interpreter both answer false.

#include <cstdint>

namespace remoteservice {

namespace component {
class RemoteServiceProxyProvider;
}

class RemoteServiceAdapter
{
public:
    explicit RemoteServiceAdapter(component::RemoteServiceProxyProvider* provider);
    virtual ~RemoteServiceAdapter();

    // Exactly *count bytes or nothing.
    bool write(const std::uint8_t* data, const std::int32_t* count);
    bool read(std::uint8_t* buffer, const std::int32_t* count);
    // How often the PC link was lost so far (0 without an interpreter).
    std::uint64_t linkLosses() const;

    // Remote-service mode starts and stops; nothing to do on this path.
    bool start() { return true; }
    bool stop() { return true; }

private:
    component::RemoteServiceProxyProvider* m_provider; // not owned
};

} // namespace remoteservice
