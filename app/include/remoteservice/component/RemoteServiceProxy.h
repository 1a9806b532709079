#pragma once
// Proxy of the remote service: every operation calls the component in the
// caller's thread; results come back through the ok flag.

#include "coreex/CPassiveProxy.h"

#include <cstdint>

namespace remoteservice::component {

class RemoteServiceDelegate;

class RemoteServiceProxy : public coreex::CPassiveProxy
{
public:
    explicit RemoteServiceProxy(RemoteServiceDelegate* delegate);

    void startService(bool& ok);
    void writeData(const std::uint8_t* const& data, const std::uint32_t& length, bool& ok);
    void readData(std::uint8_t* const& buffer, const std::uint32_t& length, bool& ok);
    void getLinkLosses(std::uint64_t& losses);

private:
    RemoteServiceDelegate* m_delegate; // not owned
};

} // namespace remoteservice::component
