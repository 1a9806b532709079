#pragma once
// The remote service: a passive component that opens the remote-protocol
// service on the port "SerialHesk3Port" and carries the protocol's bytes
// over the PC link (RemoteServiceAdapter, from the system's start on; before
// it writes and reads answer false). Its operations run in the caller's
// thread and take no lock of their own.

#include "coreex/CPassiveComponent.h"

#include <cstdint>
#include <memory>

namespace remoteservice {
class RemoteServiceAdapter;
}

namespace remoteservice::component {

class RemoteServiceProxyProvider;

class RemoteServiceDelegate : public coreex::CPassiveComponent
{
public:
    static constexpr const char* kPortKey = "SerialHesk3Port";

    explicit RemoteServiceDelegate(RemoteServiceProxyProvider* provider);
    ~RemoteServiceDelegate() override;

    // Makes the adapter.
    void systemStartedImpl(bool& ok) override;
    // Closes the remote-protocol service.
    void systemShutdownInProgressImpl(bool& ok) override;

    // Opens the remote-protocol service on the configured port; ok is true
    // in every case (a failed open is logged).
    void startServiceImpl(bool& ok);
    // The byte path of the remote-protocol port driver: exactly length bytes
    // or nothing. Virtual so that a stand-in for the PC link can carry them.
    virtual void writeDataImpl(const std::uint8_t* data, std::uint32_t length, bool& ok);
    virtual void readDataImpl(std::uint8_t* buffer, std::uint32_t length, bool& ok);
    // How often the PC link under the port was lost so far (0 before the
    // system has started).
    void linkLossesImpl(std::uint64_t& losses);

    bool isStarted() const { return m_started; }

private:
    RemoteServiceProxyProvider* m_provider; // not owned
    bool m_started = false;
    std::shared_ptr<RemoteServiceAdapter> m_adapter;
};

} // namespace remoteservice::component
