#pragma once
// The remote-protocol service: a passive component that opens the remote
// protocol on a serial port and answers the PC's requests through its
// plug-in. Until the protocol layer is in place no port can be opened:
// open answers false.

#include "coreex/CPassiveComponent.h"

#include <string>

namespace hesk3::component {

class HeskServiceProxyProvider;

class HeskServiceDelegate : public coreex::CPassiveComponent
{
public:
    explicit HeskServiceDelegate(HeskServiceProxyProvider* provider);

    void openImpl(const std::string& nodeName, bool& ok);
    void closeImpl();

private:
    HeskServiceProxyProvider* m_provider; // not owned
};

} // namespace hesk3::component
